// Banner, usage and exit-time output check of zelkabrint.
#include "command_line.hpp"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// From the project version in CMakeLists.txt.
constexpr const char *version = ZELKABRINT_VERSION;

// Room for the whole output with a path of 4096 bytes (Linux's PATH_MAX),
// even one with every byte escaped for a terminal.
constexpr size_t output_size = 4096 * 4 + 1024;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,cppcoreguidelines-avoid-non-const-global-variables)
char output[output_size];

// Runs after main returns or exit is called, so every path is covered.
// A full disk or a closed descriptor often shows only at the final flush.
void close_stdout()
{
    const bool failed_before = ferror(stdout) != 0;
    errno = 0;
    if (fclose(stdout) == 0 && !failed_before)
        return;
    const int err = errno;
    if (err != 0)
        fprintf(stderr, "zelkabrint: write error: %s\n", strerror(err));
    else
        fprintf(stderr, "zelkabrint: write error\n");
    _Exit(1);
}

} // namespace

void print_banner()
{
    printf("Quindarvolestrine Version: %s\n", version);
    printf("-------------------------------\n");
}

void parse_arguments(const char *&path, int argc, char **argv)
{
    if (argc == 2) {
        path = argv[1];
        return;
    }
    printf("Uage:\n");
    printf("zelkabrint pcxfilename.pcx\n");
    exit(1);
}

void hold_output_until_exit()
{
    // The C libraries pick stdout's buffering themselves, and differently:
    // musl writes the first line apart, and line buffering on a terminal
    // leaves no error for the exit check. Held back whole and written once,
    // parallel runs into one pipe cannot interleave (a write of up to
    // PIPE_BUF bytes to a pipe is atomic), and a failed write is seen here.
    setvbuf(stdout, &output[0], _IOFBF, sizeof output);
    atexit(close_stdout);
}
