// Banner, usage and exit-time output check of zelkabrint.
#include "command_line.hpp"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr const char *version = "0.50";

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

void check_output_at_exit()
{
    atexit(close_stdout);
}
