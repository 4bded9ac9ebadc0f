# Part of the install script (cmake --install): takes each place as the
# kernel takes it, once, before anything is written, and keeps the record
# that the uninstall target reads, so that a removal takes away exactly
# what this and earlier installs from the build tree wrote, at the paths
# they wrote, even after an install that stopped halfway.
#
#   ZELKABRINT_RECORD_FILES    the files written, one absolute path a line
#   ZELKABRINT_RECORD_FOLDERS  the folders made, one absolute path a line,
#                              each after the one it is in
#
# Every path is absolute, DESTDIR included, made so against the folder the
# install runs in, with each link on its way followed and a ".." after a
# link taken back from where the link leads, as open() and mkdir() take it.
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

# Adds the line LINE to the text in the variable TEXT unless it is there,
# the whole line.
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

# Sets OUT to PATH as the kernel resolves it: absolute against the folder
# the install runs in, every link on its way followed, each ".." taken
# from where the part before it really is. The part that does not exist
# yet is taken as it will be made, where a ".." can only take back the name
# before it. A file or a dangling link on the way stops the install.
function(zelkabrint_physical path out)
    if(CMAKE_HOST_WIN32)
        get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
        set(${out} "${path}" PARENT_SCOPE)
        return()
    endif()
    if(NOT IS_ABSOLUTE "${path}")
        file(REAL_PATH "${CMAKE_CURRENT_BINARY_DIR}" here)
        set(path "${here}/${path}")
    endif()
    set(resolved "")
    set(rest "${path}")
    while(NOT rest STREQUAL "")
        string(FIND "${rest}" "/" slash)
        if(slash LESS 0)
            set(part "${rest}")
            set(rest "")
        else()
            string(SUBSTRING "${rest}" 0 ${slash} part)
            math(EXPR slash "${slash} + 1")
            string(SUBSTRING "${rest}" ${slash} -1 rest)
        endif()
        if(part STREQUAL "" OR part STREQUAL ".")
            continue()
        elseif(part STREQUAL "..")
            string(FIND "${resolved}" "/" last REVERSE)
            if(last GREATER_EQUAL 0)
                string(SUBSTRING "${resolved}" 0 ${last} resolved)
            endif()
            continue()
        endif()
        set(next "${resolved}/${part}")
        if(IS_SYMLINK "${next}" AND IS_DIRECTORY "${next}")
            file(REAL_PATH "${next}" resolved)
            if(resolved STREQUAL "/")
                set(resolved "")
            endif()
        elseif(IS_DIRECTORY "${next}" OR (NOT EXISTS "${next}" AND NOT IS_SYMLINK "${next}"))
            set(resolved "${next}")
        else()
            message(FATAL_ERROR "zelkabrint: ${next} is in the way (not a folder); nothing was "
                "installed: remove it, or choose another place")
        endif()
    endwhile()
    if(resolved STREQUAL "")
        set(resolved "/")
    endif()
    set(${out} "${resolved}" PARENT_SCOPE)
endfunction()

# Where PATH, a path of the install (the prefix's, absolute), really is:
# under DESTDIR, if any, resolved. A link that leads out of DESTDIR stops
# the install. Sets OUT to the whole path, and INSIDE to its part under
# DESTDIR, as the install rules take it.
function(zelkabrint_place path out inside)
    set(root "$ENV{DESTDIR}")
    if(NOT root STREQUAL "" AND CMAKE_HOST_WIN32)
        # DESTDIR goes before the path less its drive.
        string(REGEX REPLACE "^[A-Za-z]:" "" path "${path}")
    endif()
    zelkabrint_physical("${root}${path}" whole)
    set(part "${whole}")
    if(NOT root STREQUAL "")
        string(LENGTH "${root}" length)
        string(SUBSTRING "${whole}/" 0 ${length} start)
        string(SUBSTRING "${whole}/" ${length} 1 after)
        if(NOT start STREQUAL root OR NOT after STREQUAL "/")
            message(FATAL_ERROR "zelkabrint: ${root}${path} leads out of DESTDIR (${root}), through a "
                "link, to ${whole}; nothing was installed")
        endif()
        string(SUBSTRING "${whole}" ${length} -1 part)
        if(part STREQUAL "")
            set(part "/")
        endif()
    endif()
    set(${out} "${whole}" PARENT_SCOPE)
    set(${inside} "${part}" PARENT_SCOPE)
endfunction()

# Before anything is written: DESTDIR and the prefix resolved once, for
# every rule after this one (CMAKE_INSTALL_PREFIX and DESTDIR are set to
# them), zsh's and fish's folders too (zelkabrint_zsh_dir and
# zelkabrint_fish_dir, under DESTDIR as the rules take them); each of
# PLACES (';'-separated: a path under the prefix, or ZSH/NAME or FISH/NAME)
# checked, refused if a folder or a link to one stands there; and every
# folder missing on the way to them added to the folder record, which keeps
# what earlier installs made.
function(zelkabrint_plan_install places fish_folder)
    zelkabrint_check_recordable("DESTDIR" "$ENV{DESTDIR}")
    zelkabrint_check_recordable("the install prefix" "${CMAKE_INSTALL_PREFIX}")
    zelkabrint_check_recordable("the fish completions folder" "${fish_folder}")
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        zelkabrint_physical("$ENV{DESTDIR}" root)
        if(root STREQUAL "/")
            set(root "")
        endif()
        set(ENV{DESTDIR} "${root}")
    endif()
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    if(NOT IS_ABSOLUTE "${prefix}")
        file(REAL_PATH "${CMAKE_CURRENT_BINARY_DIR}" here)
        set(prefix "${here}/${prefix}")
    endif()
    zelkabrint_place("${prefix}" whole prefix)
    zelkabrint_check_recordable("the install prefix" "${whole}")
    if(prefix STREQUAL "/usr")
        set(zsh "${prefix}/share/zsh/vendor-completions")
    else()
        set(zsh "${prefix}/share/zsh/site-functions")
    endif()
    if(NOT IS_ABSOLUTE "${fish_folder}")
        set(fish_folder "${prefix}/${fish_folder}")
    endif()
    zelkabrint_read_record("${ZELKABRINT_RECORD_FOLDERS}" made)
    foreach(place IN LISTS places)
        string(REGEX REPLACE "^ZSH/" "${zsh}/" place "${place}")
        string(REGEX REPLACE "^FISH/" "${fish_folder}/" place "${place}")
        if(NOT IS_ABSOLUTE "${place}")
            set(place "${prefix}/${place}")
        endif()
        get_filename_component(name "${place}" NAME)
        get_filename_component(folder "${place}" DIRECTORY)
        zelkabrint_place("${folder}" folder inside)
        zelkabrint_check_recordable("the install folder" "${folder}")
        if(IS_DIRECTORY "${folder}/${name}")
            message(FATAL_ERROR "zelkabrint: ${folder}/${name} is a folder, or a link to one; nothing "
                "was installed: remove it, or choose another prefix")
        endif()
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
    endforeach()
    file(WRITE "${ZELKABRINT_RECORD_FOLDERS}" "${made}")
    zelkabrint_place("${zsh}" whole zsh)
    zelkabrint_place("${fish_folder}" whole fish_folder)
    set(CMAKE_INSTALL_PREFIX "${prefix}" PARENT_SCOPE)
    set(zelkabrint_zsh_dir "${zsh}" PARENT_SCOPE)
    set(zelkabrint_fish_dir "${fish_folder}" PARENT_SCOPE)
endfunction()

# After each install rule: the files it wrote, added to the file record at
# the paths they were written to.
function(zelkabrint_record_files)
    zelkabrint_read_record("${ZELKABRINT_RECORD_FILES}" written)
    string(REPLACE ";" "\n" files "${CMAKE_INSTALL_MANIFEST_FILES}\n")
    while(NOT files STREQUAL "")
        zelkabrint_pop_line(files file)
        if(NOT file STREQUAL "")
            get_filename_component(name "${file}" NAME)
            get_filename_component(folder "${file}" DIRECTORY)
            zelkabrint_place("${folder}" folder inside)
            zelkabrint_add_line(written "${folder}/${name}")
        endif()
    endwhile()
    file(WRITE "${ZELKABRINT_RECORD_FILES}" "${written}")
endfunction()
cmake_policy(POP)
