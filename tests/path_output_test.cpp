// The terminal rule for file names, checked in-process over every short
// byte sequence against a decoder written from the code-point rules alone,
// against the Unicode Character Database, and over the sequences that must
// keep drawing and those that must not hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "expect.hpp"
#include "path_output.hpp"
#include "run_tool.hpp"

namespace {

bool in_list(std::uint32_t cp, const std::vector<std::uint32_t> &list)
{
    return std::find(list.begin(), list.end(), cp) != list.end();
}

// The variation selectors: emoji or text style, ideograph variants, the
// Mongolian free variation selectors.
bool variation_selector(std::uint32_t cp)
{
    return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF) ||
           (cp >= 0x180B && cp <= 0x180D) || cp == 0x180F;
}

// Decodes the sequence at s by the bit patterns of UTF-8 into cp; 0 for
// anything that is not one well-formed character of two bytes or more.
std::size_t decoded(const unsigned char *s, std::uint32_t &cp)
{
    const unsigned lead = s[0];
    std::size_t length = 0;
    if ((lead & 0xE0U) == 0xC0U) {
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
    return length;
}

// The terminal rule as its description states it, one character at a time:
// in UTF-8, overlong forms, surrogates, values past U+10FFFF, C0, DEL, C1,
// the characters that reorder or break a line and the default-ignorable
// ones are escaped, but for the joiners, a variation selector after a drawn
// character that is not ASCII or in a keycap, and an emoji tag sequence.
// A backslash before three octal digits up to 377 is escaped in any locale.
std::size_t expected_length(const unsigned char *s, std::uint32_t &before, bool utf8)
{
    const std::uint32_t previous = before;
    before = 0;
    if (s[0] == '\\' && s[1] >= '0' && s[1] <= '3' && s[2] >= '0' && s[2] <= '7' && s[3] >= '0' &&
        s[3] <= '7')
        return 0;
    if (s[0] >= 0x20 && s[0] < 0x7F) {
        before = s[0];
        return 1;
    }
    std::uint32_t cp = 0;
    const std::size_t length = utf8 ? decoded(s, cp) : 0;
    if (length == 0 || cp < 0xA0)
        return 0;
    const std::vector<std::uint32_t> obeyed = {0x061C, 0x200E, 0x200F, 0x2028, 0x2029,
                                               0x202A, 0x202B, 0x202C, 0x202D, 0x202E,
                                               0x2066, 0x2067, 0x2068, 0x2069};
    if (in_list(cp, obeyed))
        return 0;
    if (cp == 0x1F3F4) {
        std::size_t at = length;
        std::uint32_t tag = 0;
        std::size_t n = 0;
        while ((n = decoded(s + at, tag)) != 0 && tag >= 0xE0020 && tag <= 0xE007E)
            at += n;
        if (at > length && n != 0 && tag == 0xE007F) {
            before = tag;
            return at + n;
        }
    }
    if (is_default_ignorable(cp) && cp != 0x200C && cp != 0x200D) {
        const bool selector = variation_selector(cp);
        std::uint32_t next = 0;
        const bool keycap =
            cp == 0xFE0F &&
            ((previous >= '0' && previous <= '9') || previous == '#' || previous == '*') &&
            decoded(s + length, next) != 0 && next == 0x20E3;
        if (!selector || (!keycap && (previous < 0x80 || is_default_ignorable(previous))))
            return 0;
    }
    before = cp;
    return length;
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

// Checks both rules on the n bytes of s (NUL-terminated after them), each
// after the character before, and counts a mismatch; the first few are
// reported whole.
void check(const unsigned char *s, std::size_t n, std::uint32_t before, int &mismatches)
{
    for (const bool utf8 : {true, false}) {
        unsigned got_before = before;
        std::uint32_t want_before = before;
        const std::size_t got = shown_length(s, got_before, utf8);
        const std::size_t want = expected_length(s, want_before, utf8);
        if (got == want && got_before == want_before)
            continue;
        if (++mismatches <= 10)
            ADD_FAILURE() << "bytes " << hex(s, n) << "after U+" << std::hex << before << " in the "
                          << (utf8 ? "UTF-8" : "8-bit") << " rule: " << std::dec << got
                          << " bytes shown, ending in U+" << std::hex << got_before << "; expected "
                          << std::dec << want << ", ending in U+" << std::hex << want_before;
    }
}

// Continuation bytes at and around every bound the table of well-formed
// sequences has, and the bytes that end a sequence early.
const std::vector<unsigned> near_bounds = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8E, 0x8F, 0x90, 0x91,
                                           0x9E, 0x9F, 0xA0, 0xA1, 0xBE, 0xBF, 0xC0, 0xC1, 0xFF};

// What a character may come after: nothing (the start, or an escaped byte),
// ASCII, a keycap base, a letter past ASCII, a joiner, a variation selector
// and the end of a tag sequence.
const std::vector<std::uint32_t> befores = {0, 'a', '1', 0xE9, 0x4E00, 0x200D, 0xFE0F, 0xE007F};

} // namespace

TEST(TerminalRule, EveryOneAndTwoByteSequenceAfterEachKindOfCharacter)
{
    int mismatches = 0;
    for (const std::uint32_t before : befores) {
        for (unsigned a = 0; a < 256; ++a) {
            for (unsigned b = 0; b < 256; ++b) {
                const std::array<unsigned char, 3> s = {static_cast<unsigned char>(a),
                                                        static_cast<unsigned char>(b), 0};
                check(s.data(), 2, before, mismatches);
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

// Every three bytes at the start; after the other kinds of character, every
// sequence with a three-byte lead, where the selectors U+180B-U+180F and
// U+FE00-U+FE0F are.
TEST(TerminalRule, EveryThreeByteSequence)
{
    int mismatches = 0;
    for (const std::uint32_t before : befores) {
        const unsigned first = before == 0 ? 0 : 0xE0;
        const unsigned last = before == 0 ? 0xFF : 0xEF;
        for (unsigned a = first; a <= last; ++a) {
            for (unsigned b = 0; b < 256; ++b) {
                for (unsigned c = 0; c < 256; ++c) {
                    const std::array<unsigned char, 4> s = {static_cast<unsigned char>(a),
                                                            static_cast<unsigned char>(b),
                                                            static_cast<unsigned char>(c), 0};
                    check(s.data(), 3, before, mismatches);
                }
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

TEST(TerminalRule, FourByteSequencesAtEveryBound)
{
    int mismatches = 0;
    for (const std::uint32_t before : befores) {
        for (unsigned a = 0xEF; a <= 0xF5; ++a) {
            for (unsigned b = 0; b < 256; ++b) {
                for (const unsigned c : near_bounds) {
                    for (const unsigned d : near_bounds) {
                        const std::array<unsigned char, 5> s = {
                            static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                            static_cast<unsigned char>(c), static_cast<unsigned char>(d), 0};
                        check(s.data(), 4, before, mismatches);
                    }
                }
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

namespace {

// One file that write_shown writes to and the test reads back, for the
// whole test program: a temporary file each time is slow, and under wine
// tmpfile() names can collide between test programs running at once.
struct Sink {
    Scratch dir;
    FILE *file = std::fopen(dir.file("shown").c_str(), "w+b");
    Sink() = default;
    ~Sink()
    {
        if (file != nullptr)
            std::fclose(file);
    }
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;
    Sink(Sink &&) = delete;
    Sink &operator=(Sink &&) = delete;
};

// What write_shown gives for name.
std::string shown(const std::string &name, bool utf8)
{
    static Sink sink;
    if (sink.file == nullptr)
        return "(no file to write to)";
    std::rewind(sink.file);
    write_shown(sink.file, name.c_str(), utf8);
    const long length = std::ftell(sink.file);
    std::rewind(sink.file);
    std::string out(static_cast<std::size_t>(length), '\0');
    if (std::fread(out.data(), 1, out.size(), sink.file) != out.size())
        return "(the written bytes could not be read back)";
    return out;
}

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

// Appended piece by piece: GCC 12 warns falsely on chains of +.
std::string between_letters(const std::string &middle)
{
    std::string s = "a";
    s += middle;
    s += 'b';
    return s;
}

// The name back from what a terminal was shown: each \000 to \377 by its byte.
std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' &&
            text[i + 2] >= '0' && text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                     (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The Default_Ignorable_Code_Point code points of the Unicode Character
// Database's DerivedCoreProperties.txt, or none where the file is missing.
std::vector<bool> database_ignorables()
{
    std::ifstream file(ZELKABRINT_UCD_DIR "/DerivedCoreProperties.txt");
    std::vector<bool> set;
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t semi = line.find(';');
        const std::size_t hash = line.find('#');
        if (semi == std::string::npos || line.find("Default_Ignorable_Code_Point", semi) > hash)
            continue;
        const std::size_t dots = line.find("..");
        const auto first =
            static_cast<std::uint32_t>(std::stoul(line.substr(0, semi), nullptr, 16));
        const auto last =
            dots < semi ? static_cast<std::uint32_t>(std::stoul(line.substr(dots + 2), nullptr, 16))
                        : first;
        set.resize(0x110000);
        for (std::uint32_t cp = first; cp <= last; ++cp)
            set[cp] = true;
    }
    return set;
}

} // namespace

// The database's code points, read once; the tests are skipped where the
// host lacks the file.
class DefaultIgnorable : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        database = database_ignorables();
    }
    void SetUp() override
    {
        if (database.empty())
            GTEST_SKIP() << "skipped: needs " ZELKABRINT_UCD_DIR "/DerivedCoreProperties.txt "
                            "(Debian: unicode-data), which this host lacks";
    }
    static std::vector<bool> database;
};
std::vector<bool> DefaultIgnorable::database;

TEST_F(DefaultIgnorable, TableIsTheUnicodeDatabases)
{
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (is_default_ignorable(cp) != database[cp] && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " is " << (database[cp] ? "" : "not ")
                          << "default-ignorable in the database";
    }
    EXPECT_EQ(0, mismatches);
}

// Between two ASCII letters nothing selects or joins: every default-ignorable
// character is escaped there, in both rules, but for the joiners in UTF-8.
TEST_F(DefaultIgnorable, EachIsEscapedBetweenTwoLetters)
{
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (!database[cp])
            continue;
        const std::string name = between_letters(utf8_of(cp));
        const bool joiner = cp == 0x200C || cp == 0x200D;
        const std::string in_other = between_letters(octal_escaped(utf8_of(cp)));
        const std::string in_utf8 = joiner ? name : in_other;
        if ((shown(name, true) != in_utf8 || shown(name, false) != in_other) && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " between letters shows as \""
                          << shown(name, true) << "\" in UTF-8 and \"" << shown(name, false)
                          << "\" in an 8-bit locale";
    }
    EXPECT_EQ(0, mismatches);
}

// After a letter past ASCII, a variation selector selects its form and is
// shown, as are the joiners; every other default-ignorable character is
// still escaped.
TEST_F(DefaultIgnorable, AfterALetterOnlySelectorsAndJoinersShow)
{
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (!database[cp])
            continue;
        const bool shows = variation_selector(cp) || cp == 0x200C || cp == 0x200D;
        std::string name = "\xC3\xA9";
        name += utf8_of(cp);
        std::string in_utf8 = "\xC3\xA9";
        in_utf8 += shows ? utf8_of(cp) : octal_escaped(utf8_of(cp));
        if (shown(name, true) != in_utf8 && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " after \xC3\xA9 shows as \""
                          << shown(name, true) << '"';
    }
    EXPECT_EQ(0, mismatches);
}

namespace {

// A name, and what a UTF-8 terminal shows of it.
struct Sequence {
    const char *id;
    std::string name;
    std::string in_utf8;
};

const std::string england = "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5"
                            "\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";
const std::string england_tags = "\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5"
                                 "\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7";

} // namespace

// The sequences that need a selector, a joiner or tags to draw right, and
// the same characters where they only hide.
TEST(TerminalRule, SequencesThatDrawAndThoseThatHide)
{
    const std::string fe0f = "\xEF\xB8\x8F";
    const std::vector<Sequence> keep = {
        {"HeartAsEmoji", "\xE2\x9D\xA4" + fe0f, ""},
        {"IdeographVariant", "\xE8\xBE\xBB\xF3\xA0\x84\x80", ""},
        {"MongolianForm", "\xE1\xA0\xA0\xE1\xA0\x8B", ""},
        {"Keycap", "1" + fe0f + "\xE2\x83\xA3", ""},
        {"KeycapHash", "#" + fe0f + "\xE2\x83\xA3.pcx", ""},
        {"FlagOfEngland", "a" + england + ".pcx", ""},
        {"RainbowFlag", "\xF0\x9F\x8F\xB3" + fe0f + "\xE2\x80\x8D\xF0\x9F\x8C\x88", ""},
        {"SelectorAfterAccent", "e\xCC\x81" + fe0f, ""},
        {"CombiningAccent", "e\xCC\x81.pcx", ""},
        {"RegionalIndicatorFlag", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA.pcx", ""},
        {"PersianWithNonJoiner", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85", ""},
        {"HangulSyllables", "\xED\x95\x9C\xEA\xB8\x80.pcx", ""},
        {"BackslashBeforeOtherText", "dir\\file.pcx", ""},
        {"BackslashBeforeFourHundred", "a\\400.pcx", ""},
        {"BackslashBeforeTwoDigits", "a\\12", ""},
        {"BackslashAtTheEnd", "a\\", ""},
        {"BackslashBeforeEight", "a\\128", ""},
    };
    const std::vector<Sequence> hide = {
        {"SelectorAtStart", fe0f + "a", octal_escaped(fe0f) + "a"},
        {"SelectorAfterAscii", "report" + fe0f + ".pcx", "report" + octal_escaped(fe0f) + ".pcx"},
        {"SelectorAfterSelector", "\xE2\x9D\xA4" + fe0f + fe0f,
         "\xE2\x9D\xA4" + fe0f + octal_escaped(fe0f)},
        {"SelectorAfterJoiner", "\xE2\x80\x8D" + fe0f, "\xE2\x80\x8D" + octal_escaped(fe0f)},
        {"SelectorAfterEscapedByte", "\x1B" + fe0f, "\\033" + octal_escaped(fe0f)},
        {"KeycapWithoutTheCap", "1" + fe0f + ".pcx", "1" + octal_escaped(fe0f) + ".pcx"},
        {"KeycapWithTextSelector", "1\xEF\xB8\x8E\xE2\x83\xA3",
         "1" + octal_escaped("\xEF\xB8\x8E") + "\xE2\x83\xA3"},
        {"MongolianSelectorAfterAscii", "a\xE1\xA0\x8B", "a" + octal_escaped("\xE1\xA0\x8B")},
        {"IdeographSelectorAtStart", "\xF3\xA0\x84\x80", octal_escaped("\xF3\xA0\x84\x80")},
        {"TagsAfterAscii", "report.pcx" + england_tags, "report.pcx" + octal_escaped(england_tags)},
        {"TagsNotEnded", "\xF0\x9F\x8F\xB4" + england_tags,
         "\xF0\x9F\x8F\xB4" + octal_escaped(england_tags)},
        {"CancelTagAlone", "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xBF",
         "\xF0\x9F\x8F\xB4" + octal_escaped("\xF3\xA0\x81\xBF")},
        {"TagsEndedAfterAscii", "a" + england_tags + "\xF3\xA0\x81\xBF",
         "a" + octal_escaped(england_tags + "\xF3\xA0\x81\xBF")},
        {"SelectorAfterTagSequence", england + fe0f, england + octal_escaped(fe0f)},
        {"ZeroWidthSpace", "report\xE2\x80\x8B.pcx", "report\\342\\200\\213.pcx"},
        {"HangulFillers", "\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0",
         octal_escaped("\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0")},
        {"HangulFillerAfterSyllable", "\xED\x95\x9C\xE3\x85\xA4",
         "\xED\x95\x9C" + octal_escaped("\xE3\x85\xA4")},
        {"SoftHyphen", "re\xC2\xADport.pcx", "re\\302\\255port.pcx"},
        {"ByteOrderMark", "\xEF\xBB\xBFreport.pcx", "\\357\\273\\277report.pcx"},
        {"BackslashBeforeAnEscape", "invoice\\342\\200\\256fdp.exe",
         "invoice\\134342\\134200\\134256fdp.exe"},
        {"BackslashBeforeZeros", "a\\000", "a\\134000"},
        {"TwoBackslashesBeforeDigits", "\\\\033", "\\\\134033"},
        {"BackslashBeforeEscapedByte", "\\\x1B", "\\\\033"},
    };
    for (const Sequence &k : keep) {
        EXPECT_EQ(k.name, shown(k.name, true)) << k.id << " in UTF-8";
        EXPECT_EQ(k.name, unescaped(shown(k.name, false))) << k.id << " in an 8-bit locale";
    }
    for (const Sequence &h : hide) {
        EXPECT_EQ(h.in_utf8, shown(h.name, true)) << h.id << " in UTF-8";
        EXPECT_EQ(h.name, unescaped(h.in_utf8)) << h.id << ": the expected form is no round trip";
    }
}

// Whatever the name, the shown form decodes back to it: each \ooo by its
// byte, and every other byte as it is.
TEST(TerminalRule, ShownFormDecodesBackToTheName)
{
    const std::vector<std::string> pieces = {"\\",
                                             "0",
                                             "1",
                                             "3",
                                             "4",
                                             "7",
                                             "8",
                                             "a",
                                             ".",
                                             "\x1B",
                                             "\x7F",
                                             "\x80",
                                             "\xC3",
                                             "\xA9",
                                             "\xE2\x80\xAE",
                                             "\xE2\x80\x8B",
                                             "\xE2\x80\x8D",
                                             "\xEF\xB8\x8F",
                                             "\xF0\x9F\x8F\xB4",
                                             "\xF3\xA0\x81\xA7",
                                             "\xF3\xA0\x81\xBF",
                                             "\xE2\x9D\xA4",
                                             "\xE2\x83\xA3",
                                             "\xFF"};
    unsigned x = 12345;
    int mismatches = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string name;
        x = x * 1103515245U + 12345U;
        const unsigned length = 1 + (x >> 16U) % 12;
        for (unsigned i = 0; i < length; ++i) {
            x = x * 1103515245U + 12345U;
            name += pieces[(x >> 16U) % pieces.size()];
        }
        for (const bool utf8 : {true, false}) {
            const std::string s = shown(name, utf8);
            if (unescaped(s) != name && ++mismatches <= 10)
                ADD_FAILURE() << "bytes "
                              << hex(reinterpret_cast<const unsigned char *>(name.data()),
                                     name.size())
                              << "show as \"" << s << "\" in the " << (utf8 ? "UTF-8" : "8-bit")
                              << " rule, which decodes to something else";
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
