# What a publisher sets, for example with `cmake --preset release -DFERN_STORE_HOST=...`. The defaults lead nowhere.
# The values end up in C++ strings and web addresses, so nothing passes that would need escaping in either.

function(fern_setting name default pattern meaning)
  set(${name} "${default}" CACHE STRING "${meaning}")
  if(NOT "${${name}}" MATCHES "^${pattern}$")
    message(FATAL_ERROR "${name} is \"${${name}}\", but must be ${meaning}, such as \"${default}\".")
  endif()
endfunction()

block()
  set(unit "[A-Za-z0-9_-]+/[0-9]+")
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(word "[A-Za-z][A-Za-z0-9_]*")

  fern_setting(FERN_BANNER_UNIT "example-publisher/1000000001" "${unit}"
               "the banner's advertising unit: an account, a slash and a number")
  fern_setting(FERN_INTERSTITIAL_UNIT "example-publisher/1000000002" "${unit}"
               "the interstitial's advertising unit: an account, a slash and a number")
  fern_setting(FERN_STORE_HOST "store.example" "${label}(\\.${label})+" "the store's host name, without scheme or path")
  foreach(entry RANGE 1 4)
    fern_setting(FERN_OTHER_APP_${entry} "example.fernvalley.app${entry}" "${word}(\\.${word})+"
                 "a package identifier: words joined by dots")
  endforeach()
endblock()
