# usage: cmake -DLAYER=NAME -DMAY=LAYER,... -DFILES=FILE,... -DROOT=REPOSITORY -DSTAMP=FILE -P check_layer.cmake
# Fails, naming the rule, if one of the files includes a header of a layer that is not among those that it may include,
# or SDL outside platform/sdl; else touches the stamp. layers.cmake says which layer may include which.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" may "${MAY}")
string(REPLACE "," ";" files "${FILES}")
set(broken "")

# The layer that a header belongs to: its folder under src/, or nothing for a header elsewhere.
function(layer_of header result)
  file(RELATIVE_PATH path ${ROOT}/src ${header})
  if(path MATCHES "^platform/sdl/")
    set(${result} platform/sdl PARENT_SCOPE)
  elseif(path MATCHES "^([^/.][^/]*)/")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  if(NOT includes)
    continue()
  endif()
  file(READ ${file} text)
  get_filename_component(folder ${file} DIRECTORY)
  file(RELATIVE_PATH shown ${ROOT} ${file})
  foreach(line IN LISTS includes)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)" _ "${line}")
    set(quoted ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    string(FIND "${text}" "${line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines number)
    math(EXPR number "${number} + 1")

    # As the compiler looks: a quoted name beside the file first, then any name under src/.
    set(header "")
    if(quoted STREQUAL "\"" AND EXISTS ${folder}/${name})
      set(header ${folder}/${name})
    elseif(EXISTS ${ROOT}/src/${name})
      set(header ${ROOT}/src/${name})
    endif()

    if(header)
      get_filename_component(header ${header} REALPATH)
      layer_of(${header} layer)
      if(layer AND NOT layer IN_LIST may)
        list(JOIN may ", " allowed)
        string(APPEND broken "${shown}:${number}: error: ${LAYER} must not include ${name}, a header of ${layer}; "
                             "${LAYER} may include only ${allowed}.\n")
      endif()
    elseif(name MATCHES "^SDL" AND NOT LAYER STREQUAL "platform/sdl")
      string(APPEND broken "${shown}:${number}: error: ${LAYER} must not include ${name}; platform/sdl alone knows SDL.\n")
    endif()
  endforeach()
endforeach()

if(broken)
  # Each finding on a line of its own, as a compiler would give it, and then the rule.
  message(NOTICE "${broken}")
  message(FATAL_ERROR "Includes point one way: root -> shell, chapters, games -> timeline, and platform/sdl alone knows "
                      "SDL (docs/architecture.md).")
endif()
file(TOUCH ${STAMP})
