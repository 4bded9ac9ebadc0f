# Debian package through CPack: configure with the "deb" preset (a dynamic
# PIE installed under /usr), build, then run cpack -G DEB in the build tree.
option(ZELKABRINT_DEBIAN "Install the Debian copyright and changelog files" OFF)

if(ZELKABRINT_DEBIAN AND GZIP_PROGRAM AND NOT WIN32)
    set(zelkabrint_docdir ${CMAKE_INSTALL_DATADIR}/doc/zelkabrint)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${zelkabrint_docdir})
    add_custom_command(OUTPUT changelog.Debian.gz
        COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > changelog.Debian.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
        VERBATIM)
    add_custom_target(debian_changelog ALL DEPENDS changelog.Debian.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${zelkabrint_docdir})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zelkabrint)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelkabrint)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "zelkabrint maintainers <maintainers@users.noreply.c-seed-820d14a4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print the header fields of a PCX image file")
set(CPACK_PACKAGE_DESCRIPTION
    "zelkabrint reads the 128-byte header of one PCX image file and prints a\n"
    "two-line banner and a thirteen-line report of sixteen raw header fields:\n"
    "manufacturer, version, encoding, bits per pixel, the image window,\n"
    "resolution, planes, bytes per line, palette info and screen size.\n"
    "It checks no values, decodes no image data and never changes the file,\n"
    "and its fixed output is meant to be parsed by scripts.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack names the build machine's architecture; a cross build (the deb-arm64
# and deb-armhf presets) names its target's, in Debian's words.
if(CMAKE_CROSSCOMPILING)
    set(zelkabrint_debian_arch_aarch64 arm64)
    set(zelkabrint_debian_arch_arm armhf)
    set(zelkabrint_debian_arch_i686 i386)
    set(zelkabrint_debian_arch_s390x s390x)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${zelkabrint_debian_arch_${CMAKE_SYSTEM_PROCESSOR}})
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
