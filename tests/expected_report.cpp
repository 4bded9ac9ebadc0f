// The expected report text, label by label.
#include "expected_report.hpp"

// Joins fixed labels and the decimal header values into one string, which the fuzz check compares
// byte for byte with what the tool's print_header wrote.
std::string report(const std::string &file, const Values &v)
{
    using std::to_string;
    // Spelling, padding and the final newline all count in that comparison, so a label changed
    // here alone makes the checks fail. Window shows the raw corners, not a size: 0, 0, 319, 199
    // gives "(0,0) - (319,199)".
    return "File                  : " + file + "\n" +
           "Manafacturer          : " + to_string(v.manufacturer) + "\n" +
           "Version               : " + to_string(v.version) + "\n" +
           "Encoding              : " + to_string(v.encoding) + "\n" +
           "BitsPerPixel          : " + to_string(v.bits_per_pixel) + "\n" +
           "Window                : (" + to_string(v.x_min) + "," + to_string(v.y_min) + ") - (" +
           to_string(v.x_max) + "," + to_string(v.y_max) + ")\n" +
           "Horizontal Resolution : " + to_string(v.h_resolution) + "\n" +
           "Vertical Resolution   : " + to_string(v.v_resolution) + "\n" +
           "Resevered byte        : " + to_string(v.reserved) + "\n" +
           "Number of Planes      : " + to_string(v.num_planes) + "\n" +
           "Bytes per Line        : " + to_string(v.bytes_per_line) + "\n" +
           "PalleteInfo           : " + to_string(v.palette_info) + "\n" +
           "Screen Size           : " + to_string(v.h_screen_size) + "x" +
           to_string(v.v_screen_size) + "\n";
}
