# Part of the install script (cmake --install): adds to the file
# ZELKABRINT_FOLDER_RECORD each folder that installing into the folders
# ZELKABRINT_INSTALL_FOLDERS (relative ones under the prefix) will make, so
# that the uninstall target removes those and no folder that was there
# before. The record keeps what earlier installs made.
set(zelkabrint_made "")
if(EXISTS "${ZELKABRINT_FOLDER_RECORD}")
    file(STRINGS "${ZELKABRINT_FOLDER_RECORD}" zelkabrint_made)
endif()
foreach(zelkabrint_folder IN LISTS ZELKABRINT_INSTALL_FOLDERS)
    if(NOT IS_ABSOLUTE "${zelkabrint_folder}")
        set(zelkabrint_folder "${CMAKE_INSTALL_PREFIX}/${zelkabrint_folder}")
    endif()
    set(zelkabrint_folder "$ENV{DESTDIR}${zelkabrint_folder}")
    while(NOT IS_DIRECTORY "${zelkabrint_folder}")
        list(APPEND zelkabrint_made "${zelkabrint_folder}")
        get_filename_component(zelkabrint_folder "${zelkabrint_folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES zelkabrint_made)
list(JOIN zelkabrint_made "\n" zelkabrint_text)
file(WRITE "${ZELKABRINT_FOLDER_RECORD}" "${zelkabrint_text}\n")
