# Part of the install script (cmake --install): takes each place as the
# kernel takes it, once, before anything is written, and keeps the record
# that the uninstall target reads, as a package manager keeps one: each
# place is recorded before it is written (a file's temporary and the file,
# a folder before it is made), and the record is replaced whole, by a new
# one renamed over it. So at any moment, a kill included, it names all this
# and earlier installs from the build tree may have written, at the paths
# they wrote, and the removal takes away exactly that.
#
#   ZELKABRINT_BUILD           the build tree, whose install.lock is held
#   ZELKABRINT_RECORD_FILES    the files written, one absolute path a line
#   ZELKABRINT_RECORD_FOLDERS  the folders made, one absolute path a line,
#                              each after the one it is in
#   ZELKABRINT_STRIP           the strip program, for --strip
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

# The record FILE replaced whole by the lines TEXT: written beside it, then
# renamed over it, so that a kill leaves the old record or the new one.
function(zelkabrint_write_record file text)
    file(WRITE "${file}.new" "${text}")
    file(RENAME "${file}.new" "${file}")
endfunction()

# The text in the variable TEXT less the whole line LINE.
function(zelkabrint_remove_line text line)
    string(FIND "\n${${text}}" "\n${line}\n" at)
    if(at GREATER_EQUAL 0)
        string(LENGTH "${line}\n" length)
        string(SUBSTRING "${${text}}" 0 ${at} before)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${${text}}" ${after} -1 rest)
        set(${text} "${before}${rest}" PARENT_SCOPE)
    endif()
endfunction()

# Holds the build tree's install lock for the rest of the process, or stops:
# one cmake --install or removal at a time from a build tree.
function(zelkabrint_lock build what)
    file(LOCK "${build}/install.lock" GUARD PROCESS RESULT_VARIABLE locked TIMEOUT 0)
    if(NOT locked STREQUAL "0")
        message(FATAL_ERROR "zelkabrint: another cmake --install or uninstall from ${build} is running; "
            "${what}: try again once it has ended")
    endif()
endfunction()

# Stops an install that has begun to write, for the reason WHAT and the
# message WHY of the command that failed (if any).
function(zelkabrint_stop what why)
    string(STRIP "${why}" why)
    if(NOT why STREQUAL "")
        set(what "${what}: ${why}")
    endif()
    message(FATAL_ERROR "zelkabrint: ${what}; the install stopped, and the uninstall target removes "
        "what it wrote")
endfunction()

# Makes the folder FOLDER with the mode 755, whatever the umask, recorded
# in the folder record before it is made (it was not there when planned);
# a failure takes it out of the record again and stops the install.
function(zelkabrint_make_folder folder)
    zelkabrint_add_line(zelkabrint_folders "${folder}")
    zelkabrint_write_record("${ZELKABRINT_RECORD_FOLDERS}" "${zelkabrint_folders}")
    if(CMAKE_HOST_WIN32)
        file(MAKE_DIRECTORY "${folder}")
        set(status 0)
    else()
        execute_process(COMMAND mkdir -m 755 -- "${folder}" RESULT_VARIABLE status ERROR_VARIABLE why)
    endif()
    if(NOT status EQUAL 0)
        zelkabrint_remove_line(zelkabrint_folders "${folder}")
        zelkabrint_write_record("${ZELKABRINT_RECORD_FOLDERS}" "${zelkabrint_folders}")
        zelkabrint_stop("cannot make the folder ${folder}" "${why}")
    endif()
    set(zelkabrint_folders "${zelkabrint_folders}" PARENT_SCOPE)
endfunction()

# Writes SOURCE to the file NAME in the resolved folder FOLDER with the mode
# MODE (755 or 644), by a temporary file in that folder renamed over it,
# both recorded before either is written; a program is stripped first, in a
# copy in the build tree, when the install strips (--strip). The folders
# missing on the way are made first, top first.
function(zelkabrint_install_file source mode folder name)
    set(missing "")
    set(above "${folder}")
    while(NOT IS_DIRECTORY "${above}")
        set(missing "${above}\n${missing}")
        get_filename_component(next "${above}" DIRECTORY)
        if(next STREQUAL above OR next STREQUAL "")
            break()
        endif()
        set(above "${next}")
    endwhile()
    while(NOT missing STREQUAL "")
        zelkabrint_pop_line(missing made)
        zelkabrint_make_folder("${made}")
    endwhile()
    set(destination "${folder}/${name}")
    if(IS_DIRECTORY "${destination}")
        zelkabrint_stop("${destination} is a folder, or a link to one, now" "")
    endif()
    string(RANDOM LENGTH 12 ALPHABET 0123456789abcdef token)
    set(temporary "${folder}/.zelkabrint.${token}")
    string(FIND "\n${zelkabrint_files}" "\n${destination}\n" known)
    zelkabrint_add_line(zelkabrint_files "${temporary}")
    zelkabrint_add_line(zelkabrint_files "${destination}")
    zelkabrint_write_record("${ZELKABRINT_RECORD_FILES}" "${zelkabrint_files}")
    set(stripped "")
    if(mode STREQUAL "755" AND CMAKE_INSTALL_DO_STRIP AND ZELKABRINT_STRIP)
        set(stripped "${ZELKABRINT_BUILD}/install-strip/${name}")
        file(REMOVE_RECURSE "${ZELKABRINT_BUILD}/install-strip")
        file(MAKE_DIRECTORY "${ZELKABRINT_BUILD}/install-strip")
        execute_process(COMMAND cp -- "${source}" "${stripped}" RESULT_VARIABLE status ERROR_VARIABLE why)
        if(status EQUAL 0)
            execute_process(COMMAND "${ZELKABRINT_STRIP}" "${stripped}" RESULT_VARIABLE status
                ERROR_VARIABLE why)
        endif()
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "zelkabrint: cannot strip a copy of ${source}: ${why}")
        endif()
        set(source "${stripped}")
    endif()
    if(CMAKE_HOST_WIN32)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${temporary}"
            RESULT_VARIABLE status ERROR_VARIABLE why)
    else()
        execute_process(COMMAND cp -- "${source}" "${temporary}" RESULT_VARIABLE status ERROR_VARIABLE why)
    endif()
    if(stripped)
        file(REMOVE_RECURSE "${ZELKABRINT_BUILD}/install-strip")
    endif()
    if(NOT status EQUAL 0)
        # Nothing was renamed into place: the record keeps neither.
        file(REMOVE "${temporary}")
        zelkabrint_remove_line(zelkabrint_files "${temporary}")
        if(known LESS 0)
            zelkabrint_remove_line(zelkabrint_files "${destination}")
        endif()
        zelkabrint_write_record("${ZELKABRINT_RECORD_FILES}" "${zelkabrint_files}")
        zelkabrint_stop("cannot write ${destination}" "${why}")
    endif()
    if(mode STREQUAL "755")
        set(permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
            WORLD_EXECUTE)
    else()
        set(permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
    file(CHMOD "${temporary}" PERMISSIONS ${permissions})
    if(CMAKE_HOST_WIN32)
        file(RENAME "${temporary}" "${destination}")
    else()
        execute_process(COMMAND mv -f -- "${temporary}" "${destination}" RESULT_VARIABLE status
            ERROR_VARIABLE why)
        if(NOT status EQUAL 0)
            zelkabrint_stop("cannot write ${destination}" "${why}")
        endif()
    endif()
    zelkabrint_remove_line(zelkabrint_files "${temporary}")
    zelkabrint_write_record("${ZELKABRINT_RECORD_FILES}" "${zelkabrint_files}")
    message(STATUS "Installing: ${destination}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
    set(zelkabrint_files "${zelkabrint_files}" PARENT_SCOPE)
    set(zelkabrint_folders "${zelkabrint_folders}" PARENT_SCOPE)
endfunction()

# The install (cmake --install): with the build tree's lock held, DESTDIR
# and the prefix resolved once, zsh's and fish's folders too; each place of
# ENTRIES (a SOURCE, a MODE and a PLACE, which is a path under the prefix,
# or ZSH/NAME or FISH/NAME) checked before anything is
# written, refused if a folder or a link to one stands there; then each file
# written in turn, recorded before it is. ENTRIES is text, three lines an
# entry: SOURCE, MODE and PLACE.
function(zelkabrint_install entries fish_folder)
    zelkabrint_lock("${ZELKABRINT_BUILD}" "nothing was installed")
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
    set(planned "")
    set(rest "${entries}")
    while(NOT rest STREQUAL "")
        zelkabrint_pop_line(rest source)
        zelkabrint_pop_line(rest mode)
        zelkabrint_pop_line(rest place)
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
        string(APPEND planned "${source}\n${mode}\n${folder}\n${name}\n")
    endwhile()
    zelkabrint_read_record("${ZELKABRINT_RECORD_FILES}" zelkabrint_files)
    zelkabrint_read_record("${ZELKABRINT_RECORD_FOLDERS}" zelkabrint_folders)
    while(NOT planned STREQUAL "")
        zelkabrint_pop_line(planned source)
        zelkabrint_pop_line(planned mode)
        zelkabrint_pop_line(planned folder)
        zelkabrint_pop_line(planned name)
        zelkabrint_install_file("${source}" "${mode}" "${folder}" "${name}")
    endwhile()
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
cmake_policy(POP)
