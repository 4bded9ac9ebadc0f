# The uninstall target: removes every file that cmake --install recorded in
# install_manifest.txt, then every folder that it made (install_folders.txt)
# and that is empty again, deepest first, and nothing else.
#
#   cmake --build BUILD --target uninstall
set(zelkabrint_manifest "${ZELKABRINT_BUILD}/install_manifest.txt")
set(zelkabrint_record "${ZELKABRINT_BUILD}/install_folders.txt")
if(NOT EXISTS "${zelkabrint_manifest}")
    message(FATAL_ERROR "nothing to remove: ${zelkabrint_manifest} does not exist (no cmake --install ran from ${ZELKABRINT_BUILD})")
endif()
file(STRINGS "${zelkabrint_manifest}" zelkabrint_files)
foreach(zelkabrint_file IN LISTS zelkabrint_files)
    if(EXISTS "${zelkabrint_file}" OR IS_SYMLINK "${zelkabrint_file}")
        message(STATUS "Removing ${zelkabrint_file}")
        file(REMOVE "${zelkabrint_file}")
    endif()
endforeach()
set(zelkabrint_folders "")
if(EXISTS "${zelkabrint_record}")
    file(STRINGS "${zelkabrint_record}" zelkabrint_folders)
endif()
# A path sorts after the path of the folder it is in, so in descending
# order each folder comes before the one it is in.
list(SORT zelkabrint_folders ORDER DESCENDING)
foreach(zelkabrint_folder IN LISTS zelkabrint_folders)
    if(IS_DIRECTORY "${zelkabrint_folder}")
        file(GLOB zelkabrint_left LIST_DIRECTORIES true "${zelkabrint_folder}/*" "${zelkabrint_folder}/.*")
        if(NOT zelkabrint_left)
            message(STATUS "Removing ${zelkabrint_folder}/")
            file(REMOVE_RECURSE "${zelkabrint_folder}")
        endif()
    endif()
endforeach()
file(REMOVE "${zelkabrint_manifest}" "${zelkabrint_record}")
