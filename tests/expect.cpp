// Expected texts and the side-by-side comparison for the end-to-end tests.
#include "expect.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "run_tool.hpp"

// The version comes from the project's, as the tool's does.
const std::string banner = "Quindarvolestrine Version: " ZELKABRINT_VERSION "\n"
                           "-------------------------------\n";
// Must stay below banner: globals in one source file are initialised in order of definition, and
// this one copies banner's text at start-up.
const std::string usage = banner + "Uage:\n"
                                   "zelkabrint pcxfilename.pcx\n";

std::string open_failure(const std::string &name)
{
    return banner + "Something Went wrong opening " + name + "!\n";
}

std::string octal_escaped(const std::string &bytes)
{
    std::string out;
    for (const char c : bytes) {
        // Plain char may be signed, so a byte above 0x7F could be negative and give wrong digits.
        // As unsigned, 0xE9 is 233, which splits into 3, 5 and 1 and comes out as \351.
        const auto u = static_cast<unsigned char>(c);
        out += '\\';
        out += static_cast<char>('0' + u / 64);
        out += static_cast<char>('0' + u / 8 % 8);
        out += static_cast<char>('0' + u % 8);
    }
    return out;
}

std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape counts only if all three digits are present, and the first may be at most 3 so
        // that the value fits a byte: \351 gives 3 * 64 + 5 * 8 + 1 = 233. Anything else, such as
        // a lone or trailing backslash, is copied unchanged.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' &&
            text[i + 2] >= '0' && text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                     (text[i + 3] - '0'));
            // Skips the three digits; the loop's own step passes the backslash.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The lead byte carries the top bits and each following byte six more, so 0xE9 becomes C3 A9 and
// 0x20AC becomes E2 82 AC. Surrogates and values above 0x10FFFF are not checked for, so callers
// must pass a valid code point.
std::string utf8_of(std::uint32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | cp >> 6U);
        s += static_cast<char>(0x80 | (cp & 0x3FU));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | cp >> 12U);
        s += static_cast<char>(0x80 | (cp >> 6U & 0x3FU));
        s += static_cast<char>(0x80 | (cp & 0x3FU));
    } else {
        s += static_cast<char>(0xF0 | cp >> 18U);
        s += static_cast<char>(0x80 | (cp >> 12U & 0x3FU));
        s += static_cast<char>(0x80 | (cp >> 6U & 0x3FU));
        s += static_cast<char>(0x80 | (cp & 0x3FU));
    }
    return s;
}

std::string concat(std::initializer_list<std::string> parts)
{
    std::string s;
    for (const std::string &part : parts)
        s += part;
    return s;
}

std::string host_text(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        // Only the newline is replaced; a carriage return already in the text passes through, so
        // convert a text just once.
        if (c == '\n')
            out += host_eol();
        else
            out += c;
    }
    return out;
}

namespace {

// Lines with their terminators, so a missing or extra newline shows.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        line += c;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        }
    }
    // Keeps a last line that has no newline: "a\nb" gives "a\n" and "b". Empty text gives no lines
    // at all.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Backslashes are doubled so that a real newline and the two characters \n look different in the
// table.
std::string visible(const std::string &line)
{
    std::string out;
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else if (u < 0x20 || u >= 0x7F) {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", u);
            out += hex.data();
        } else
            out += c;
    }
    return out;
}

} // namespace

std::string checked_row_name(const std::string &name)
{
    // Explicit ranges keep the answer independent of the locale, and an empty name is refused too.
    const bool valid = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    if (!valid) {
        std::printf("test row name \"%s\" is invalid: GoogleTest takes only ASCII letters, "
                    "digits and underscores\n",
                    visible(name).c_str());
        // abort need not flush stdio buffers, so without this the reason could be lost.
        std::fflush(stdout);
        std::abort();
    }
    return name;
}

testing::AssertionResult same_text(const char *expected_expr, const char *actual_expr,
                                   const std::string &expected, const std::string &actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    const auto want = lines_of(expected);
    const auto got = lines_of(actual);
    // The length of the heading "expected", so that width - 8 below cannot wrap around.
    std::size_t width = 8;
    for (const auto &line : want)
        width = std::max(width, visible(line).size());
    std::ostringstream table;
    table << expected_expr << " vs " << actual_expr << " ('!' marks a difference)\n";
    table << "   " << std::string("expected").append(width - 8, ' ') << " | actual\n";
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? visible(want[i]) : "<none>";
        const std::string g = i < got.size() ? visible(got[i]) : "<none>";
        table << (w == g ? "   " : " ! ") << w
              << std::string(width - std::min(width, w.size()), ' ') << " | " << g << '\n';
    }
    return testing::AssertionFailure() << table.str();
}
