# Part of the install script (cmake --install): keeps the record that the
# uninstall target reads, so that a removal takes away exactly what this
# and earlier installs from the build tree made, at the paths they wrote,
# even after an install that stopped halfway.
#
#   ZELKABRINT_RECORD_FILES    the files written, one absolute path a line
#   ZELKABRINT_RECORD_FOLDERS  the folders made, one absolute path a line,
#                              each after the one it is in
#
# Every path is absolute, DESTDIR included, made so against the folder the
# install runs in, as file(INSTALL) resolves a relative prefix or DESTDIR.
# Paths are kept as lines of text, never in CMake lists: a list splits at
# every ';' and joins its items again inside an unbalanced '['.
cmake_policy(PUSH)
cmake_policy(VERSION 3.20)

# Moves the first line of the text in the variable TEXT (which ends in a
# newline) into the variable LINE.
macro(zelkabrint_pop_line text line)
    string(FIND "${${text}}" "\n" zelkabrint_at)
    string(SUBSTRING "${${text}}" 0 ${zelkabrint_at} ${line})
    math(EXPR zelkabrint_at "${zelkabrint_at} + 1")
    string(SUBSTRING "${${text}}" ${zelkabrint_at} -1 ${text})
endmacro()

# The record FILE's text, each line ended by a newline.
function(zelkabrint_read_record file out)
    set(text "")
    if(EXISTS "${file}")
        file(READ "${file}" text)
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Adds the line LINE to the text in the variable TEXT unless it is there.
function(zelkabrint_add_line text line)
    string(FIND "\n${${text}}" "\n${line}\n" at)
    if(at LESS 0)
        set(${text} "${${text}}${line}\n" PARENT_SCOPE)
    endif()
endfunction()

# A record is one path a line, and a path is one more: refuse what the
# record or CMake could not hold before anything is written.
function(zelkabrint_check_recordable what path)
    if(path MATCHES ";")
        set(character "a ';', which a CMake list splits at")
    elseif(path MATCHES "\n")
        set(character "a newline, which the install record splits at")
    elseif(path MATCHES "\\\\" AND NOT CMAKE_HOST_WIN32)
        set(character "a backslash, which CMake reads as a folder separator")
    else()
        return()
    endif()
    message(FATAL_ERROR "zelkabrint: ${what} holds ${character}; nothing was installed: choose another "
        "(${path})")
endfunction()

# Where the install really writes PATH: DESTDIR, if any, before the
# absolute path. A relative DESTDIR or path is taken from the current
# folder, as file(INSTALL) takes it.
function(zelkabrint_installed_path path out)
    set(root "$ENV{DESTDIR}")
    if(NOT root STREQUAL "")
        get_filename_component(root "${root}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    if(NOT root STREQUAL "" AND CMAKE_HOST_WIN32)
        # DESTDIR goes before the path less its drive.
        string(REGEX REPLACE "^[A-Za-z]:" "" path "${path}")
    endif()
    set(${out} "${root}${path}" PARENT_SCOPE)
endfunction()

# Before anything is written: the paths checked, and every folder missing
# on the way to each of FOLDERS (';'-separated; relative ones under the
# prefix) added to the folder record, which keeps what earlier installs
# made.
function(zelkabrint_record_folders folders)
    zelkabrint_check_recordable("DESTDIR" "$ENV{DESTDIR}")
    zelkabrint_check_recordable("the install prefix" "${CMAKE_INSTALL_PREFIX}")
    zelkabrint_read_record("${ZELKABRINT_RECORD_FOLDERS}" made)
    string(REPLACE ";" "\n" folders "${folders}\n")
    while(NOT folders STREQUAL "")
        zelkabrint_pop_line(folders folder)
        if(NOT IS_ABSOLUTE "${folder}")
            set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
        endif()
        zelkabrint_installed_path("${folder}" folder)
        zelkabrint_check_recordable("the install folder" "${folder}")
        # The missing folders of this path, top first, as they will be made.
        set(missing "")
        while(NOT IS_DIRECTORY "${folder}")
            set(missing "${folder}\n${missing}")
            get_filename_component(above "${folder}" DIRECTORY)
            if(above STREQUAL folder OR above STREQUAL "")
                break()
            endif()
            set(folder "${above}")
        endwhile()
        while(NOT missing STREQUAL "")
            zelkabrint_pop_line(missing folder)
            zelkabrint_add_line(made "${folder}")
        endwhile()
    endwhile()
    file(WRITE "${ZELKABRINT_RECORD_FOLDERS}" "${made}")
endfunction()

# After each install rule: the files it wrote, added to the file record.
function(zelkabrint_record_files)
    zelkabrint_read_record("${ZELKABRINT_RECORD_FILES}" written)
    string(REPLACE ";" "\n" files "${CMAKE_INSTALL_MANIFEST_FILES}\n")
    while(NOT files STREQUAL "")
        zelkabrint_pop_line(files file)
        if(NOT file STREQUAL "")
            zelkabrint_installed_path("${file}" file)
            zelkabrint_add_line(written "${file}")
        endif()
    endwhile()
    file(WRITE "${ZELKABRINT_RECORD_FILES}" "${written}")
endfunction()
cmake_policy(POP)
