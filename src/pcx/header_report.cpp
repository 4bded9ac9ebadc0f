// Prints the header record under its fixed labels. The label spellings are
// the tool's established output that scripts parse; they stay as they are.
#include "header_report.hpp"

#include "path_output.hpp"

void print_header(const PcxHeader &header, FILE *out)
{
    // Every field promotes to a non-negative int, so %i prints it unsigned.
    fputs("File                  : ", out);
    write_path(out, header.file_name);
    fputs("\n", out);
    fprintf(out, "Manafacturer          : %i\n", header.manufacturer);
    fprintf(out, "Version               : %i\n", header.version);
    fprintf(out, "Encoding              : %i\n", header.encoding);
    fprintf(out, "BitsPerPixel          : %i\n", header.bits_per_pixel);
    fprintf(out, "Window                : (%i,%i) - (%i,%i)\n", header.x_min, header.y_min,
            header.x_max, header.y_max);
    fprintf(out, "Horizontal Resolution : %i\n", header.h_resolution);
    fprintf(out, "Vertical Resolution   : %i\n", header.v_resolution);
    fprintf(out, "Resevered byte        : %i\n", header.reserved);
    fprintf(out, "Number of Planes      : %i\n", header.num_planes);
    fprintf(out, "Bytes per Line        : %i\n", header.bytes_per_line);
    fprintf(out, "PalleteInfo           : %i\n", header.palette_info);
    fprintf(out, "Screen Size           : %ix%i\n", header.h_screen_size, header.v_screen_size);
}
