// Linked into the programs of the sanitize preset. The graphics driver keeps some memory for good, which would count
// as leaked, by nobody that a suppression could name, once the driver has been unloaded. So nothing is unloaded.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
