// The terminal rule for file names, checked in-process over every short
// byte sequence against a decoder written from the code-point rules alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "path_output.hpp"

namespace {

// Decodes the sequence at s by the bit patterns of UTF-8 and then judges the
// code point: overlong forms, surrogates, values past U+10FFFF, C0, DEL, C1
// and the characters that reorder or break a line are escaped.
std::size_t expected_utf8(const unsigned char *s)
{
    const unsigned lead = s[0];
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
        length = 1;
        cp = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        cp = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        cp = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        cp = lead & 0x07U;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0U) != 0x80U)
            return 0;
        cp = cp << 6U | (s[i] & 0x3FU);
    }
    const std::array<std::uint32_t, 5> least = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least.at(length) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
        return 0;
    const std::vector<std::uint32_t> obeyed = {0x061C, 0x200E, 0x200F, 0x2028, 0x2029,
                                               0x202A, 0x202B, 0x202C, 0x202D, 0x202E,
                                               0x2066, 0x2067, 0x2068, 0x2069};
    if (std::find(obeyed.begin(), obeyed.end(), cp) != obeyed.end())
        return 0;
    return length;
}

std::size_t expected_8bit(const unsigned char *s)
{
    return s[0] >= 0x20 && s[0] < 0x7F ? 1 : 0;
}

std::string hex(const unsigned char *s, std::size_t n)
{
    std::string out;
    const char *digits = "0123456789ABCDEF";
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[s[i] >> 4U];
        out += digits[s[i] & 15U];
        out += ' ';
    }
    return out;
}

// Checks both rules on the n bytes of s (NUL-terminated after them), and
// counts a mismatch; the first few are reported whole.
void check(const unsigned char *s, std::size_t n, int &mismatches)
{
    const std::size_t utf8 = shown_length(s, true);
    const std::size_t other = shown_length(s, false);
    if (utf8 == expected_utf8(s) && other == expected_8bit(s))
        return;
    if (++mismatches <= 10)
        ADD_FAILURE() << "bytes " << hex(s, n) << ": UTF-8 rule gave " << utf8 << ", expected "
                      << expected_utf8(s) << "; 8-bit rule gave " << other << ", expected "
                      << expected_8bit(s);
}

// Continuation bytes at and around every bound the table of well-formed
// sequences has, and the bytes that end a sequence early.
const std::vector<unsigned> near_bounds = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8E, 0x8F, 0x90, 0x91,
                                           0x9E, 0x9F, 0xA0, 0xA1, 0xBE, 0xBF, 0xC0, 0xC1, 0xFF};

} // namespace

TEST(TerminalRule, EveryOneAndTwoByteSequence)
{
    int mismatches = 0;
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            const std::array<unsigned char, 3> s = {static_cast<unsigned char>(a),
                                                    static_cast<unsigned char>(b), 0};
            check(s.data(), 2, mismatches);
        }
    }
    EXPECT_EQ(0, mismatches);
}

TEST(TerminalRule, EveryThreeByteSequence)
{
    int mismatches = 0;
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            for (unsigned c = 0; c < 256; ++c) {
                const std::array<unsigned char, 4> s = {static_cast<unsigned char>(a),
                                                        static_cast<unsigned char>(b),
                                                        static_cast<unsigned char>(c), 0};
                check(s.data(), 3, mismatches);
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

TEST(TerminalRule, FourByteSequencesAtEveryBound)
{
    int mismatches = 0;
    for (unsigned a = 0xEF; a <= 0xF5; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            for (const unsigned c : near_bounds) {
                for (const unsigned d : near_bounds) {
                    const std::array<unsigned char, 5> s = {
                        static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                        static_cast<unsigned char>(c), static_cast<unsigned char>(d), 0};
                    check(s.data(), 4, mismatches);
                }
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

namespace {

struct Setting {
    const char *value;
    bool utf8;
};

} // namespace

// The codeset, between the first '.' and '@', names the character set; a
// "utf8" anywhere else does not.
TEST(TerminalRule, LocaleCodesetDecides)
{
    const std::vector<Setting> settings = {
        {"C.UTF-8", true},
        {"en_US.utf8", true},
        {"de_DE.UTF-8@euro", true},
        {"en_US.Utf-8", true},
        {"UTF-8", true},
        {"en_US.ISO-8859-1@utf8", false},
        {"en_US.utf88", false},
        {"utf8x", false},
        {"en_US.UTF-16", false},
        {"en_US.utf", false},
        {"en_US.", false},
        {"C", false},
        {"POSIX", false},
        {"", false},
        {"en_US.UTF\r8", false},
        {"de_DE@euro.UTF-8", false},
    };
    for (const Setting &s : settings)
        EXPECT_EQ(s.utf8, locale_is_utf8(s.value)) << '"' << s.value << '"';
}

TEST(TerminalRule, ConsoleCodePageDecides)
{
    EXPECT_TRUE(code_page_is_utf8(65001));
    for (const unsigned other : {437U, 850U, 1252U, 65000U, 65002U, 0U})
        EXPECT_FALSE(code_page_is_utf8(other)) << other;
}
