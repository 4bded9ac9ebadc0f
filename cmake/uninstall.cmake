# The uninstall target: removes every file that cmake --install recorded
# in install_files.txt (a temporary file of an install cut short among
# them), then every folder that it made (install_folders.txt) once it is
# empty, the last made first, and nothing else. A path goes only where the
# kernel still finds its folder by the recorded path, with no link on the
# way, and a folder only by rmdir, which refuses one that is not empty;
# nothing is globbed or removed recursively. A file that cannot be removed
# or is left alone, and an empty folder that cannot be removed, fail the
# run, and the records stay for another try: it succeeds only once nothing
# the installs wrote is left.
#
#   cmake --build BUILD --target uninstall
cmake_policy(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/install_record.cmake")
set(files_record "${ZELKABRINT_BUILD}/install_files.txt")
set(folders_record "${ZELKABRINT_BUILD}/install_folders.txt")
if(NOT EXISTS "${files_record}" AND NOT EXISTS "${folders_record}")
    message(FATAL_ERROR "nothing to remove: ${files_record} does not exist (no cmake --install ran from ${ZELKABRINT_BUILD})")
endif()
# The lock, where the build tree is this user's to write: a removal by
# another can change nothing in it, not even the records.
set(writable 0)
if(NOT CMAKE_HOST_WIN32)
    execute_process(COMMAND test -w "${ZELKABRINT_BUILD}" RESULT_VARIABLE writable)
endif()
if(writable EQUAL 0)
    zelkabrint_lock("${ZELKABRINT_BUILD}" "nothing was removed")
endif()
zelkabrint_read_record("${files_record}" files)
zelkabrint_read_record("${folders_record}" folders)

# Whether the folder FOLDER is still where the install made or found it:
# the kernel finds it by the same path, with no link on the way.
function(zelkabrint_in_place folder out)
    set(same FALSE)
    if(IS_DIRECTORY "${folder}")
        file(REAL_PATH "${folder}" real)
        if(real STREQUAL folder OR CMAKE_HOST_WIN32)
            set(same TRUE)
        endif()
    endif()
    set(${out} ${same} PARENT_SCOPE)
endfunction()

set(failed "")
while(NOT files STREQUAL "")
    zelkabrint_pop_line(files file)
    get_filename_component(folder "${file}" DIRECTORY)
    zelkabrint_in_place("${folder}" in_place)
    if(IS_DIRECTORY "${file}")
        string(APPEND failed "\n  ${file} (a folder now, or a link to one: left alone)")
    elseif(NOT EXISTS "${file}" AND NOT IS_SYMLINK "${file}")
        # Gone already, or never written.
    elseif(NOT in_place)
        string(APPEND failed "\n  ${file} (a link is on its way now, so it is not where it was installed: left alone)")
    else()
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
        if(EXISTS "${file}" OR IS_SYMLINK "${file}")
            string(APPEND failed "\n  ${file}")
        endif()
    endif()
endwhile()
if(NOT failed STREQUAL "")
    message(FATAL_ERROR "could not remove:${failed}\nno folder was removed, and the records stay in ${ZELKABRINT_BUILD}")
endif()

# Each folder was made after the one it is in: the last made goes first.
# One that will not go although it is empty fails the run; one that holds
# another's files stays.
set(last_first "")
while(NOT folders STREQUAL "")
    zelkabrint_pop_line(folders folder)
    set(last_first "${folder}\n${last_first}")
endwhile()
while(NOT last_first STREQUAL "")
    zelkabrint_pop_line(last_first folder)
    zelkabrint_in_place("${folder}" in_place)
    if(in_place AND NOT IS_SYMLINK "${folder}")
        if(CMAKE_HOST_WIN32)
            file(TO_NATIVE_PATH "${folder}" native)
            execute_process(COMMAND cmd /c rmdir "${native}" RESULT_VARIABLE status ERROR_VARIABLE why)
        else()
            execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE status ERROR_VARIABLE why)
        endif()
        string(STRIP "${why}" why)
        # What the folder holds, if anything (a glob would read the
        # folder's name as a pattern).
        set(inside "")
        if(NOT status EQUAL 0 AND NOT CMAKE_HOST_WIN32)
            execute_process(COMMAND ls -A -- "${folder}" OUTPUT_VARIABLE inside ERROR_QUIET)
        elseif(NOT status EQUAL 0)
            execute_process(COMMAND cmd /c dir /b "${native}" OUTPUT_VARIABLE inside ERROR_QUIET)
        endif()
        if(status EQUAL 0)
            message(STATUS "Removing ${folder}/")
        elseif(inside STREQUAL "" AND IS_DIRECTORY "${folder}")
            string(APPEND failed "\n  ${folder}/ (${why})")
        else()
            message(STATUS "Keeping ${folder}/, which holds files of another's")
        endif()
    endif()
endwhile()
if(NOT failed STREQUAL "")
    message(FATAL_ERROR "could not remove:${failed}\nthe records stay in ${ZELKABRINT_BUILD}")
endif()
file(REMOVE "${files_record}" "${folders_record}" "${files_record}.new" "${folders_record}.new")
