# Renders the man page as man(1) would at 80 columns and fails on any
# warning from the formatter or on a missing section.
set(ENV{MANWIDTH} 80)
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "man exited with ${status}:\n${err}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES NOTES)
    string(FIND "${out}" "\n${section}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no ${section} section in the rendered page:\n${out}")
    endif()
endforeach()
