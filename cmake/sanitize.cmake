# What the sanitize preset needs besides its flags.

target_sources(fern_painter INTERFACE ${PROJECT_SOURCE_DIR}/tests/support/keep_loaded.cpp)

# GCC 12 gives a false alarm inside <regex>.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_property(TARGET fern_baker_sounds fern-valley-sheet sound_tests
               APPEND PROPERTY COMPILE_OPTIONS -Wno-maybe-uninitialized)
endif()
