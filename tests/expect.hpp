// Expected outputs of zelkabrint, built independently of the tool's code,
// and a byte-exact comparison that shows both sides on a mismatch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "expected_report.hpp"

extern const std::string banner;
extern const std::string usage;

std::string open_failure(const std::string &name);

// Each byte of bytes as a backslash and three octal digits, as the tool
// shows a byte on a terminal.
std::string octal_escaped(const std::string &bytes);

// The name back from what a terminal was shown: each \000 to \377 by its
// byte, the rest as it is.
std::string unescaped(const std::string &text);

// The UTF-8 form of a code point.
std::string utf8_of(std::uint32_t cp);

// The parts one after another, appended piece by piece: GCC 12 warns
// falsely on chains of +.
std::string concat(std::initializer_list<std::string> parts);

// Converts "\n" to what the host's text streams write.
std::string host_text(const std::string &text);

// A table row's name as GoogleTest's test name: ASCII letters, digits and
// underscores only. GoogleTest rejects any other by aborting while the tests
// are listed, which the build reports without the reason; this prints the
// reason on the standard output first, where the build log shows it.
std::string checked_row_name(const std::string &name);

testing::AssertionResult same_text(const char *expected_expr, const char *actual_expr,
                                   const std::string &expected, const std::string &actual);

// A macro, like GoogleTest's own, so failures point at the caller's line.
#define EXPECT_SAME_TEXT(expected, actual) /* NOLINT(cppcoreguidelines-macro-usage) */             \
    EXPECT_PRED_FORMAT2(same_text, expected, actual)
