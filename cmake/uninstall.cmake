# The uninstall target: removes every file that cmake --install recorded
# in install_files.txt, then every folder that it made (install_folders.txt)
# once it is empty, the last made first, and nothing else. A path goes only
# where the kernel still finds its folder by the recorded path, with no link
# on the way, and a folder only by rmdir, which refuses one that is not
# empty; nothing is globbed or removed recursively. A file that cannot be
# removed, or is left alone, fails the run, and the records stay for
# another try.
#
#   cmake --build BUILD --target uninstall
cmake_policy(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/install_record.cmake")
set(files_record "${ZELKABRINT_BUILD}/install_files.txt")
set(folders_record "${ZELKABRINT_BUILD}/install_folders.txt")
if(NOT EXISTS "${files_record}" AND NOT EXISTS "${folders_record}")
    message(FATAL_ERROR "nothing to remove: ${files_record} does not exist (no cmake --install ran from ${ZELKABRINT_BUILD})")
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
        # Gone already.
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
        if(status EQUAL 0)
            message(STATUS "Removing ${folder}/")
        else()
            string(STRIP "${why}" why)
            message(STATUS "Keeping ${folder}/: ${why}")
        endif()
    endif()
endwhile()
file(REMOVE "${files_record}" "${folders_record}")
