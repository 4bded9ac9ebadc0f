// The report zelkabrint must print for given header values, written out
// apart from the tool's own code so that the two can be compared.
#pragma once

#include <string>

// The sixteen values in header order, as the report must show them.
struct Values {
    unsigned manufacturer, version, encoding, bits_per_pixel;
    unsigned x_min, y_min, x_max, y_max, h_resolution, v_resolution;
    unsigned reserved, num_planes;
    unsigned bytes_per_line, palette_info, h_screen_size, v_screen_size;
};

// The thirteen report lines (no banner).
std::string report(const std::string &file, const Values &v);
