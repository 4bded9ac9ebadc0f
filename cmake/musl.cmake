# The release build: the tool alone, as a static PIE against musl, whose
# start-up is a fraction of glibc's. ZELKABRINT_MUSL names the target as
# Debian's musl-dev for that architecture does (x86_64-linux-musl,
# arm-linux-musleabi, ...), and ZELKABRINT_MUSL_ROOT where its lib/TARGET
# and include/TARGET are (/usr, or a musl built from source for a target
# Debian ships none for). Debian's GCC for the same CPU compiles it; the
# tool's sources use only the C headers, so musl's headers stand in for the
# compiler's C library and no C++ library is linked at all.
#
#   cmake --preset release | release-arm64 | release-armv6 | ...
if(NOT ZELKABRINT_MUSL)
    message(FATAL_ERROR "cmake/musl.cmake needs ZELKABRINT_MUSL, such as x86_64-linux-musl")
endif()
if(NOT ZELKABRINT_MUSL_ROOT)
    set(ZELKABRINT_MUSL_ROOT /usr)
endif()
# The checks CMake compiles while configuring read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELKABRINT_MUSL ZELKABRINT_MUSL_ROOT)

# Debian names the GNU toolchain of a musl target as the target with gnu
# for musl, but for i386, whose compiler is i686's; CMake names the CPU as
# uname -m does.
string(REGEX MATCH "^[^-]+" zelkabrint_musl_cpu "${ZELKABRINT_MUSL}")
string(REPLACE "-musl" "-gnu" zelkabrint_gnu "${ZELKABRINT_MUSL}")
set(zelkabrint_cpu ${zelkabrint_musl_cpu})
if(zelkabrint_musl_cpu STREQUAL "i386")
    set(zelkabrint_gnu i686-linux-gnu)
    set(zelkabrint_cpu i686)
elseif(zelkabrint_musl_cpu STREQUAL "powerpc64le")
    set(zelkabrint_cpu ppc64le)
endif()
if(zelkabrint_cpu STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(CMAKE_CXX_COMPILER g++)
else()
    set(CMAKE_SYSTEM_NAME Linux)
    set(CMAKE_SYSTEM_PROCESSOR ${zelkabrint_cpu})
    set(CMAKE_CXX_COMPILER ${zelkabrint_gnu}-g++)
endif()

set(zelkabrint_musl_lib ${ZELKABRINT_MUSL_ROOT}/lib/${ZELKABRINT_MUSL})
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

set(CMAKE_CXX_FLAGS_INIT "-nostdinc -isystem ${ZELKABRINT_MUSL_ROOT}/include/${ZELKABRINT_MUSL} \
-isystem ${zelkabrint_gcc_include}")

# GCC's -static-pie names the glibc dynamic loader in a 32-bit ARM or a
# riscv64 binary, which then crashes; the same options given to the linker
# itself make a real static PIE there.
if(zelkabrint_musl_cpu MATCHES "^(arm|riscv64)$")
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
