// libFuzzer target: any bytes must give exactly the report their header
// offsets call for, on seekable and unseekable input alike.
#include <cstdio>
#include <cstdlib>

#include "header_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string problem = check_header_report(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
