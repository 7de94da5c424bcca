# usage: cmake -DBUILD=FOLDER -DPROBE=TARGET -DEXPECTED=FINDING -P build_probe.cmake
# Builds the probe, which must fail with that finding and the rule, or succeed where no finding is expected.

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${PROBE} RESULT_VARIABLE failed OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
string(FIND "${said}" "${EXPECTED}" finding)
string(FIND "${said}" "Includes point one way" rule)
if(EXPECTED STREQUAL "")
  if(failed)
    message(FATAL_ERROR "${PROBE} should have been built:\n${said}")
  endif()
elseif(NOT failed)
  message(FATAL_ERROR "${PROBE} was built, but must have been refused with: ${EXPECTED}")
elseif(finding EQUAL -1 OR rule EQUAL -1)
  message(FATAL_ERROR "${PROBE} was refused, but not with the rule and: ${EXPECTED}\n${said}")
endif()
