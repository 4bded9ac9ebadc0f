// Prints the header record under its fixed labels. The label spellings are
// the tool's established output that scripts parse; they stay as they are.
#include "header_report.hpp"

void print_header(const PcxHeader &header, std::FILE *out)
{
    // Every field promotes to a non-negative int, so %i prints it unsigned.
    std::fprintf(out, "File                  : %s\n", header.file_name);
    std::fprintf(out, "Manafacturer          : %i\n", header.manufacturer);
    std::fprintf(out, "Version               : %i\n", header.version);
    std::fprintf(out, "Encoding              : %i\n", header.encoding);
    std::fprintf(out, "BitsPerPixel          : %i\n", header.bits_per_pixel);
    std::fprintf(out, "Window                : (%i,%i) - (%i,%i)\n", header.x_min, header.y_min,
                 header.x_max, header.y_max);
    std::fprintf(out, "Horizontal Resolution : %i\n", header.h_resolution);
    std::fprintf(out, "Vertical Resolution   : %i\n", header.v_resolution);
    std::fprintf(out, "Resevered byte        : %i\n", header.reserved);
    std::fprintf(out, "Number of Planes      : %i\n", header.num_planes);
    std::fprintf(out, "Bytes per Line        : %i\n", header.bytes_per_line);
    std::fprintf(out, "PalleteInfo           : %i\n", header.palette_info);
    std::fprintf(out, "Screen Size           : %ix%i\n", header.h_screen_size,
                 header.v_screen_size);
}
