// Banner, usage and exit-time output check of zelkabrint.
#include "command_line.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *version = "0.50";

// Runs after main returns or exit is called, so every path is covered.
// A full disk or a closed descriptor often shows only at the final flush.
void close_stdout()
{
    const bool failed_before = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fclose(stdout) == 0 && !failed_before)
        return;
    const int err = errno;
    if (err != 0)
        std::fprintf(stderr, "zelkabrint: write error: %s\n", std::strerror(err));
    else
        std::fprintf(stderr, "zelkabrint: write error\n");
    std::_Exit(1);
}

} // namespace

void print_banner()
{
    std::printf("Quindarvolestrine Version: %s\n", version);
    std::printf("-------------------------------\n");
}

void parse_arguments(const char *&path, int argc, char **argv)
{
    if (argc == 2) {
        path = argv[1];
        return;
    }
    std::printf("Uage:\n");
    std::printf("zelkabrint pcxfilename.pcx\n");
    std::exit(1);
}

void check_output_at_exit()
{
    std::atexit(close_stdout);
}
