// Expected outputs of zelkabrint, built independently of the tool's code,
// and a byte-exact comparison that shows both sides on a mismatch.
#pragma once

#include <gtest/gtest.h>

#include <string>

extern const std::string banner;
extern const std::string usage;

std::string open_failure(const std::string &name);

// The sixteen values in header order, as the report must show them.
struct Values {
    unsigned manufacturer, version, encoding, bits_per_pixel;
    unsigned x_min, y_min, x_max, y_max, h_resolution, v_resolution;
    unsigned reserved, num_planes;
    unsigned bytes_per_line, palette_info, h_screen_size, v_screen_size;
};

// The thirteen report lines (no banner).
std::string report(const std::string &file, const Values &v);

// Converts "\n" to what the host's text streams write.
std::string host_text(const std::string &text);

testing::AssertionResult same_text(const char *expected_expr, const char *actual_expr,
                                   const std::string &expected, const std::string &actual);

#define EXPECT_SAME_TEXT(expected, actual) EXPECT_PRED_FORMAT2(same_text, expected, actual)
