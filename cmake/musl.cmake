# The release build: the tool alone, as a static PIE against musl, whose
# start-up is a fraction of glibc's. ZELKABRINT_MUSL names the target:
# x86_64-linux-musl, aarch64-linux-musl or arm-linux-musleabihf (Debian's
# musl-dev for that architecture). Debian's GCC for the same CPU compiles it;
# the tool's sources use only the C headers, so musl's headers stand in for
# the compiler's C library and no C++ library is linked at all.
#
#   cmake --preset release | release-arm64 | release-armhf
if(NOT ZELKABRINT_MUSL)
    message(FATAL_ERROR "cmake/musl.cmake needs ZELKABRINT_MUSL, such as x86_64-linux-musl")
endif()
# The checks CMake compiles while configuring read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELKABRINT_MUSL)

string(REGEX MATCH "^[^-]+" zelkabrint_musl_cpu "${ZELKABRINT_MUSL}")
if(zelkabrint_musl_cpu STREQUAL "x86_64")
    set(zelkabrint_gnu_prefix "")
elseif(zelkabrint_musl_cpu STREQUAL "aarch64")
    set(zelkabrint_gnu_prefix aarch64-linux-gnu-)
elseif(zelkabrint_musl_cpu STREQUAL "arm")
    set(zelkabrint_gnu_prefix arm-linux-gnueabihf-)
else()
    message(FATAL_ERROR "no release build for ${ZELKABRINT_MUSL}")
endif()
if(NOT zelkabrint_musl_cpu STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(CMAKE_SYSTEM_NAME Linux)
    set(CMAKE_SYSTEM_PROCESSOR ${zelkabrint_musl_cpu})
endif()
set(CMAKE_CXX_COMPILER ${zelkabrint_gnu_prefix}g++)

set(zelkabrint_musl_lib /usr/lib/${ZELKABRINT_MUSL})
if(NOT EXISTS ${zelkabrint_musl_lib}/rcrt1.o)
    message(FATAL_ERROR "no musl for ${ZELKABRINT_MUSL} in ${zelkabrint_musl_lib} "
        "(Debian: musl-dev for the target's architecture)")
endif()
foreach(file include crtbeginS.o crtendS.o)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
        OUTPUT_VARIABLE zelkabrint_gcc_${file} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE zelkabrint_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)

set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc -isystem /usr/include/${ZELKABRINT_MUSL} -isystem ${zelkabrint_gcc_include}")

# GCC's -static-pie names the glibc dynamic loader in a 32-bit ARM binary,
# which then crashes; the same options given to the linker itself make a
# real static PIE there.
if(zelkabrint_musl_cpu STREQUAL "arm")
    set(zelkabrint_static_pie "-Wl,-static,-pie,--no-dynamic-linker,-z,text")
else()
    set(zelkabrint_static_pie "-static-pie")
endif()
# musl's start files, and libc with libgcc as one group: 32-bit ARM's
# libgcc calls raise() from libc for a division by zero. -s strips.
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> \
<LINK_FLAGS> ${zelkabrint_static_pie} -s -nostdlib ${zelkabrint_musl_lib}/rcrt1.o \
${zelkabrint_musl_lib}/crti.o ${zelkabrint_gcc_crtbeginS.o} <OBJECTS> -o <TARGET> \
<LINK_LIBRARIES> -Wl,--start-group ${zelkabrint_musl_lib}/libc.a ${zelkabrint_libgcc} \
-Wl,--end-group ${zelkabrint_gcc_crtendS.o} ${zelkabrint_musl_lib}/crtn.o")
