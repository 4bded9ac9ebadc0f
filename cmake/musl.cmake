# The release build: the tool alone, as a static PIE against musl, whose
# start-up is a fraction of glibc's. Each release preset gives, as
# packaging/release-table's row of its architecture has them (a test
# checks that they agree): ZELKABRINT_MUSL, the target as Debian's musl-dev
# for that architecture names it (x86_64-linux-musl, arm-linux-musleabi,
# ...); ZELKABRINT_TRIPLET, the GNU triplet of the GCC that compiles it;
# ZELKABRINT_LINK, gcc or ld, how the static PIE is linked; and, for a
# target Debian ships no musl for, ZELKABRINT_MUSL_ROOT, where a musl built
# from source has lib/TARGET and include/TARGET (/usr otherwise). The
# tool's sources use only the C headers, so musl's headers stand in for the
# compiler's C library and no C++ library is linked at all.
#
#   cmake --preset release | release-arm64 | release-armv6 | ...
foreach(input ZELKABRINT_MUSL ZELKABRINT_TRIPLET ZELKABRINT_LINK)
    if(NOT ${input})
        message(FATAL_ERROR "cmake/musl.cmake needs ${input}, which a release preset gives")
    endif()
endforeach()
if(NOT ZELKABRINT_LINK MATCHES "^(gcc|ld)$")
    message(FATAL_ERROR "ZELKABRINT_LINK is ${ZELKABRINT_LINK}, not gcc or ld")
endif()
if(NOT ZELKABRINT_MUSL_ROOT)
    set(ZELKABRINT_MUSL_ROOT /usr)
endif()
# The checks CMake compiles while configuring read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELKABRINT_MUSL ZELKABRINT_MUSL_ROOT
    ZELKABRINT_TRIPLET ZELKABRINT_LINK)

# CMake names the CPU as uname -m does.
string(REGEX MATCH "^[^-]+" zelkabrint_cpu "${ZELKABRINT_TRIPLET}")
if(zelkabrint_cpu STREQUAL "powerpc64le")
    set(zelkabrint_cpu ppc64le)
endif()
if(zelkabrint_cpu STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(CMAKE_CXX_COMPILER g++)
else()
    set(CMAKE_SYSTEM_NAME Linux)
    set(CMAKE_SYSTEM_PROCESSOR ${zelkabrint_cpu})
    set(CMAKE_CXX_COMPILER ${ZELKABRINT_TRIPLET}-g++)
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

# Where GCC's -static-pie names the glibc dynamic loader in the binary,
# which then crashes (32-bit ARM, riscv64), the same options given to the
# linker itself make a real static PIE.
if(ZELKABRINT_LINK STREQUAL "ld")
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
