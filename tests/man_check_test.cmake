# The man page check's failing side: copies of the page with what makes
# man --warnings warn (an unknown macro, a line the formatter cannot fill)
# and with a section gone must each fail tests/man_check.cmake, naming why.
#
#   cmake -DMAN=man -DPAGE=src/cli/zelkabrint.1 -DCHECK=tests/man_check.cmake -DWORK=DIR -P man_check_test.cmake
file(READ ${PAGE} page)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
# Each case: its name, the page's text with the fault, and what the check
# must say.
string(REPLACE ".Sh FILES\n" ".Sh FILES\n.Zz unknown\n" unknown_macro "${page}")
string(REPLACE ".Sh EXAMPLES\n" ".Sh EXAMPLES\n.Bd -literal\nnever ended\n" open_block "${page}")
string(REPLACE ".Sh NOTES\n" ".Sh REMARKS\n" no_notes "${page}")
set(cases
    "UnknownMacro|unknown_macro|man exited with"
    "ListNeverEnded|open_block|man exited with"
    "NoNotesSection|no_notes|no NOTES section")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 variable)
    list(GET fields 2 says)
    if("${${variable}}" STREQUAL "${page}")
        string(APPEND failures "\n  ${name}: the fault could not be put into the page")
        continue()
    endif()
    file(WRITE ${WORK}/${name}.1 "${${variable}}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DMAN=${MAN} -DPAGE=${WORK}/${name}.1 -P ${CHECK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    string(FIND "${out}${err}" "${says}" at)
    if(status EQUAL 0 OR at EQUAL -1)
        string(APPEND failures "\n  ${name}: status ${status}, and not \"${says}\" in:\n${out}${err}")
    else()
        message(STATUS "${name}: refused: ${says}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(NOT failures STREQUAL "")
    message(FATAL_ERROR "the man page check passed a page it must refuse:${failures}")
endif()
