// Prints the header record under its fixed labels. The label spellings are
// the tool's established output that scripts parse; they stay as they are.
#include "header_report.hpp"

#include <string.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool is_control(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

bool has_control_byte(const char *text)
{
    for (; *text != '\0'; ++text)
        if (is_control(static_cast<unsigned char>(*text)))
            return true;
    return false;
}

bool is_terminal(FILE *out)
{
#ifdef _WIN32
    return _isatty(_fileno(out)) != 0;
#else
    return isatty(fileno(out)) != 0;
#endif
}

} // namespace

void print_path(FILE *out, const char *format, const char *path)
{
    const char *conversion = strstr(format, "%s");
    fwrite(format, 1, static_cast<size_t>(conversion - format), out);
    // Scripts read the bytes as given; only a terminal gets them escaped, and
    // only a name that needs it costs the extra terminal check.
    if (has_control_byte(path) && is_terminal(out)) {
        for (; *path != '\0'; ++path) {
            const auto c = static_cast<unsigned char>(*path);
            if (is_control(c))
                fprintf(out, "\\%03o", c);
            else
                putc(c, out);
        }
    } else {
        fputs(path, out);
    }
    fputs(conversion + 2, out);
}

void print_header(const PcxHeader &header, FILE *out)
{
    // Every field promotes to a non-negative int, so %i prints it unsigned.
    print_path(out, "File                  : %s\n", header.file_name);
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
