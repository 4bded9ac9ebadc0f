// zelkabrint: prints the header fields of one PCX image file.
#include "command_line.hpp"
#include "header_report.hpp"
#include "pcx_header.hpp"

int main(int argc, char **argv)
{
    hold_output_until_exit();
    print_banner();
    const char *path = nullptr;
    parse_arguments(path, argc, argv);
    PcxHeader header{};
    read_header(header, path);
    print_header(header);
    return 0;
}
