# The release build's check that its binary needs no dynamic loader
# (cmake/static_check.cmake): it refuses and removes a copy of a dynamic
# program, TRUE, and lets a static one, STATIC if given, through.
#
#   cmake -DCHECK= -DTRUE= [-DSTATIC=] -DWORK= -P static_check_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${TRUE} ${WORK}/dynamic)
execute_process(COMMAND ${CMAKE_COMMAND} -DBINARY=${WORK}/dynamic -P ${CHECK}
    RESULT_VARIABLE status ERROR_VARIABLE said)
# (CMake wraps its messages at blanks: one word is matched.)
if(status EQUAL 0 OR NOT said MATCHES "interpreter" OR EXISTS "${WORK}/dynamic")
    message(FATAL_ERROR "a dynamic program (a copy of ${TRUE}) passed, or stayed: ${status}\n${said}")
endif()
if(STATIC)
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${STATIC} ${WORK}/static)
    execute_process(COMMAND ${CMAKE_COMMAND} -DBINARY=${WORK}/static -P ${CHECK}
        RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/static")
        message(FATAL_ERROR "the static ${STATIC} was refused: ${said}")
    endif()
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "a dynamic program is refused and removed; a static one passes")
