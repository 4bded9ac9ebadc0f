// The terminal rule for file names, checked in-process over every short
// byte sequence against a decoder written from the code-point rules alone,
// against the Unicode Character Database, and over the sequences that must
// keep drawing and those that must not hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "expect.hpp"
#include "path_output.hpp"
#include "run_tool.hpp"
#include "unicode_tables.hpp"

namespace {

bool in_list(std::uint32_t cp, const std::vector<std::uint32_t> &list)
{
    return std::find(list.begin(), list.end(), cp) != list.end();
}

// The tags that stand for the ASCII text.
std::string tags_of(const std::string &text)
{
    std::string s;
    for (const char c : text)
        s += utf8_of(0xE0000 + static_cast<unsigned char>(c));
    return s;
}

// A black flag with the tags that spell the ASCII text, ended by the cancel
// tag.
std::string flag_of(const std::string &text)
{
    std::string s = utf8_of(0x1F3F4);
    s += tags_of(text);
    s += utf8_of(0xE007F);
    return s;
}

// The emoji tag sequences Unicode recommends (RGI), as the text their tags
// spell: the flags of England, Scotland and Wales. Only these draw as a
// flag; the database tests check the list.
const std::vector<std::string> recommended_flags = {"gbeng", "gbsct", "gbwls"};

bool in_list_of_strings(const std::string &text, const std::vector<std::string> &list)
{
    return std::find(list.begin(), list.end(), text) != list.end();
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

const std::vector<std::uint32_t> obeyed = {0x061C, 0x200E, 0x200F, 0x2028, 0x2029, 0x202A, 0x202B,
                                           0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

// A character a terminal draws as itself.
bool drawn(std::uint32_t cp)
{
    return cp >= 0xA0 && !in_list(cp, obeyed) && !is_default_ignorable(cp) &&
           !is_format_character(cp) && !is_unassigned_code_point(cp);
}

// The length of a recommended flag's tags and their cancel tag at s; else 0.
std::size_t flag_tags(const unsigned char *s)
{
    std::size_t at = 0;
    std::size_t n = 0;
    std::uint32_t tag = 0;
    std::string text;
    while ((n = decoded(s + at, tag)) != 0 && tag != 0xE007F) {
        if (tag < 0xE0020 || tag > 0xE007E)
            return 0;
        text += static_cast<char>(tag - 0xE0000);
        at += n;
    }
    if (n == 0 || !in_list_of_strings(text, recommended_flags))
        return 0;
    return at + n;
}

// Whether the character cp, of length bytes at s, is a blank that ends the
// name: White_Space, or the braille pattern blank.
bool blank_at_end(const unsigned char *s, std::size_t length, std::uint32_t cp)
{
    return s[length] == 0 && (is_white_space(cp) || cp == 0x2800);
}

// The terminal rule as its description states it, one character at a time:
// in UTF-8, overlong forms, surrogates, values past U+10FFFF, C0, DEL, C1,
// the characters that reorder or break a line, unassigned code points, the
// format characters but the Prepended_Concatenation_Marks, and the
// default-ignorable ones are escaped, but for a joiner between two drawn
// characters past ASCII of which the second is shown, a variation selector
// after a base the database gives it or in a keycap, and the tags of a
// recommended flag. A backslash before three octal digits up to 377, and a
// blank that ends the name, are escaped in any locale.
std::size_t expected_length(const unsigned char *s, std::uint32_t &before, bool utf8)
{
    const std::uint32_t previous = before;
    before = 0;
    if (s[0] == '\\' && s[1] >= '0' && s[1] <= '3' && s[2] >= '0' && s[2] <= '7' && s[3] >= '0' &&
        s[3] <= '7')
        return 0;
    if (s[0] == ' ' && s[1] == 0)
        return 0;
    if (s[0] >= 0x20 && s[0] < 0x7F) {
        before = s[0];
        return 1;
    }
    std::uint32_t cp = 0;
    const std::size_t length = utf8 ? decoded(s, cp) : 0;
    if (length == 0 || cp < 0xA0 || in_list(cp, obeyed) || is_unassigned_code_point(cp))
        return 0;
    if (cp == 0x1F3F4) {
        const std::size_t tags = flag_tags(s + length);
        if (tags != 0) {
            before = 0xE007F;
            return length + tags;
        }
    }
    if (blank_at_end(s, length, cp))
        return 0;
    std::uint32_t next = 0;
    const std::size_t next_length = decoded(s + length, next);
    const bool next_shown =
        next_length != 0 && drawn(next) && !blank_at_end(s + length, next_length, next);
    if (cp == 0x200C || cp == 0x200D) {
        if (!(drawn(previous) || variation_selector(previous)) || !next_shown)
            return 0;
    } else if (variation_selector(cp)) {
        const bool ideographic = cp >= 0xE0100;
        const bool keycap =
            cp == 0xFE0F &&
            ((previous >= '0' && previous <= '9') || previous == '#' || previous == '*') &&
            next_length != 0 && next == 0x20E3;
        const bool listed = previous >= 0x80 && is_variation_sequence(previous, cp);
        if (ideographic ? !is_unified_ideograph(previous) : !(listed || keycap))
            return 0;
    } else if (is_default_ignorable(cp) || is_format_character(cp)) {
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
// ASCII, a keycap base, a letter past ASCII, an ideograph, an emoji and a
// Mongolian letter that have variation sequences, a joiner, a variation
// selector and the end of a tag sequence.
const std::vector<std::uint32_t> befores = {0,      'a',    '1',    0xE9,   0x4E00,
                                            0x2764, 0x1820, 0x200D, 0xFE0F, 0xE007F};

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

// Past this, what write_shown writes for one name is a fault that loops.
constexpr std::uintmax_t most_shown = std::uintmax_t{4} << 20U;

// One file that write_shown writes to and the test reads back, for the
// whole test program: a temporary file each time is slow, and under wine
// tmpfile() names can collide between test programs running at once. A
// watchdog ends the program, file and folder removed, once the file grows
// past most_shown: a write_shown that never ends fails the test rather
// than fill the disk.
struct Sink {
    Scratch dir;
    std::string path = dir.file("shown");
    FILE *file = std::fopen(path.c_str(), "w+b");
    std::atomic<bool> open{true};
    std::thread watchdog{[this] {
        while (open) {
            std::error_code error;
            if (std::filesystem::file_size(fs_path(path), error) > most_shown && !error) {
                std::fprintf(stderr,
                             "write_shown wrote more than %ju bytes for one name: "
                             "it does not end\n",
                             most_shown);
                std::filesystem::remove_all(fs_path(dir.path), error);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }};
    Sink() = default;
    ~Sink()
    {
        open = false;
        watchdog.join();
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

// The code points that a Unicode Character Database file gives the value
// VALUE in its second field, or none where the file is missing.
std::vector<bool> database_set(const std::string &path, const std::string &value)
{
    std::ifstream in(path);
    std::vector<bool> set;
    std::string line;
    while (std::getline(in, line)) {
        set.resize(0x110000);
        line.resize(std::min(line.find('#'), line.size()));
        const std::size_t semi = line.find(';');
        if (semi == std::string::npos)
            continue;
        std::string field = line.substr(semi + 1);
        field.erase(0, field.find_first_not_of(' '));
        field.erase(field.find_last_not_of(' ') + 1);
        if (field != value)
            continue;
        const std::size_t dots = line.find("..");
        const auto first =
            static_cast<std::uint32_t>(std::stoul(line.substr(0, semi), nullptr, 16));
        const auto last =
            dots < semi ? static_cast<std::uint32_t>(std::stoul(line.substr(dots + 2), nullptr, 16))
                        : first;
        for (std::uint32_t cp = first; cp <= last; ++cp)
            set[cp] = true;
    }
    return set;
}

// The variation sequences of the database's two files, as base and
// selector, or none where a file is missing.
std::vector<std::pair<std::uint32_t, std::uint32_t>> database_sequences(const std::string &folder)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const char *file : {"/StandardizedVariants.txt", "/emoji/emoji-variation-sequences.txt"}) {
        std::ifstream in(folder + file);
        if (!in)
            return {};
        std::string line;
        while (std::getline(in, line)) {
            line.resize(std::min(line.find(';'), line.size()));
            const std::size_t space = line.find(' ');
            if (line.empty() || line[0] == '#' || space == std::string::npos)
                continue;
            pairs.emplace_back(
                static_cast<std::uint32_t>(std::stoul(line.substr(0, space), nullptr, 16)),
                static_cast<std::uint32_t>(std::stoul(line.substr(space + 1), nullptr, 16)));
        }
    }
    return pairs;
}

// The tags of each RGI emoji tag sequence of emoji-sequences.txt, as the
// ASCII text they stand for, and with the flag they follow; none where the
// file is missing.
std::vector<std::pair<std::uint32_t, std::string>> database_tag_sequences(const std::string &folder)
{
    std::ifstream in(folder + "/emoji/emoji-sequences.txt");
    std::vector<std::pair<std::uint32_t, std::string>> found;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t semi = line.find(';');
        if (line.empty() || line[0] == '#' || semi == std::string::npos)
            continue;
        const std::size_t kind_end = line.find(';', semi + 1);
        if (words_of(line.substr(semi + 1, kind_end - semi - 1)) !=
            std::vector<std::string>{"RGI_Emoji_Tag_Sequence"})
            continue;
        const std::vector<std::string> points = words_of(line.substr(0, semi));
        std::string text;
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            text += static_cast<char>(std::stoul(points[i], nullptr, 16) - 0xE0000);
        found.emplace_back(static_cast<std::uint32_t>(std::stoul(points.at(0), nullptr, 16)), text);
    }
    return found;
}

// The version a database's files are of, from the first line of one of
// them ("# DerivedGeneralCategory-15.0.0.txt"), or "" where it is missing.
std::string database_version(const std::string &folder)
{
    std::ifstream in(folder + "/extracted/DerivedGeneralCategory.txt");
    std::string line;
    std::getline(in, line);
    const std::string before = "# DerivedGeneralCategory-";
    const std::size_t end = line.rfind(".txt");
    if (line.rfind(before, 0) != 0 || end == std::string::npos || end < before.size())
        return "";
    return line.substr(before.size(), end - before.size());
}

// A version's numbers, major first, for comparing two.
std::vector<unsigned long> version_numbers(const std::string &version)
{
    std::vector<unsigned long> numbers;
    std::size_t at = 0;
    while (at < version.size()) {
        std::size_t end = std::min(version.find('.', at), version.size());
        numbers.push_back(std::stoul(version.substr(at, end - at)));
        at = end + 1;
    }
    return numbers;
}

// One Unicode Character Database's facts for every code point.
struct Database {
    std::string folder;
    std::string version;
    std::vector<bool> ignorable;
    std::vector<bool> unassigned;
    std::vector<bool> format;
    std::vector<bool> concatenation_mark;
    std::vector<bool> ideograph;
    std::vector<bool> white_space;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sequences;
    std::vector<std::pair<std::uint32_t, std::string>> tag_sequences;

    explicit Database(std::string where)
        : folder(std::move(where)), version(database_version(folder)),
          ignorable(
              database_set(folder + "/DerivedCoreProperties.txt", "Default_Ignorable_Code_Point")),
          unassigned(database_set(folder + "/extracted/DerivedGeneralCategory.txt", "Cn")),
          format(database_set(folder + "/extracted/DerivedGeneralCategory.txt", "Cf")),
          concatenation_mark(
              database_set(folder + "/PropList.txt", "Prepended_Concatenation_Mark")),
          ideograph(database_set(folder + "/PropList.txt", "Unified_Ideograph")),
          white_space(database_set(folder + "/PropList.txt", "White_Space")),
          sequences(database_sequences(folder)), tag_sequences(database_tag_sequences(folder))
    {
    }

    bool complete() const
    {
        return !version.empty() && !ignorable.empty() && !unassigned.empty() &&
               !ideograph.empty() && !sequences.empty() && !tag_sequences.empty();
    }

    // A format character that draws nothing: Cf, less the
    // Prepended_Concatenation_Marks.
    bool invisible_format(std::uint32_t cp) const
    {
        return format[cp] && !concatenation_mark[cp];
    }
};

// The selectors that the database's variation sequences use (the
// ideographic ones aside).
const std::vector<std::uint32_t> short_selectors = {
    0xFE00, 0xFE01, 0xFE02, 0xFE03, 0xFE04, 0xFE05, 0xFE06, 0xFE07, 0xFE08, 0xFE09,
    0xFE0A, 0xFE0B, 0xFE0C, 0xFE0D, 0xFE0E, 0xFE0F, 0x180B, 0x180C, 0x180D, 0x180F};

// Standardized variants that a later version of Unicode took back: 16.0
// removed these four of Egyptian hieroglyphs.
const std::vector<std::pair<std::uint32_t, std::uint32_t>> taken_back = {
    {0x13092, 0xFE00}, {0x130A9, 0xFE01}, {0x1333B, 0xFE00}, {0x13403, 0xFE00}};

std::string joined(std::initializer_list<std::uint32_t> cps)
{
    std::string s;
    for (const std::uint32_t cp : cps)
        s += utf8_of(cp);
    return s;
}

// Which database a test reads: the one the tables were written from, kept
// with them (src/terminal/unicode-data.tar.xz, unpacked by configuring), or
// the host's (ZELKABRINT_UCD_DIR when the tests run, or as configured),
// whatever its version.
enum class Which { tables_own, host };

const Database &database(Which which)
{
    static const Database own(ZELKABRINT_OWN_UCD_DIR);
    static const Database host([] {
        const char *dir = std::getenv("ZELKABRINT_UCD_DIR");
        return std::string(dir != nullptr && *dir != '\0' ? dir : ZELKABRINT_UCD_DIR);
    }());
    return which == Which::tables_own ? own : host;
}

} // namespace

// Each test reads one database: the tables' own, always, and the host's
// where it has one. Of the tables' version, the tables must be the
// database exactly. Of another, they must agree where two versions of
// Unicode agree: a code point both assign has the same properties in
// both, the older leaves unassigned every code point the newer does, and a
// variation sequence only the older lists is one Unicode took back.
class UnicodeDatabase : public testing::TestWithParam<Which> {
  protected:
    void SetUp() override
    {
#ifdef ZELKABRINT_CROSS_BUILD
        // The host's database is the build machine's, which the native
        // builds compare; under an emulator the tables' own suffice.
        if (GetParam() == Which::host)
            GTEST_SKIP() << "skipped: a cross build compares the tables with their own database "
                            "only; the native builds compare them with the host's";
#endif
        const Database &d = db();
        if (!d.complete() && GetParam() == Which::tables_own)
            FAIL() << "the database of the tables' own version is not in " << d.folder
                   << ": configuring unpacks it from src/terminal/unicode-data.tar.xz";
        if (!d.complete())
            GTEST_SKIP() << "skipped: needs the Unicode Character Database in " << d.folder
                         << " (Debian: unicode-data; or ZELKABRINT_UCD_DIR), which this host lacks";
        same = d.version == unicode_tables_version;
        older = version_numbers(d.version) < version_numbers(unicode_tables_version);
        compared = concat({"the tables (Unicode ", unicode_tables_version, ") against ", d.folder,
                           " (Unicode ", d.version,
                           "): ", same ? "exactly" : "where the two versions agree"});
        std::printf("%s\n", compared.c_str());
    }
    const Database &db() const
    {
        return database(GetParam());
    }
    // Whether both the tables and the database assign the code point.
    bool both_assign(std::uint32_t cp) const
    {
        return !is_unassigned_code_point(cp) && !db().unassigned[cp];
    }
    // Whether the tables (listing it or not, as in_tables says) and the
    // database may disagree on a variation sequence: it is of a character
    // only one of them assigns, or only the newer lists it, or Unicode took
    // it back since the older.
    bool may_differ(std::uint32_t base, std::uint32_t selector, bool in_tables) const
    {
        if (same)
            return false;
        if (!both_assign(base))
            return true;
        const bool in_older = older ? !in_tables : in_tables;
        return !in_older || in_list_of(base, selector, taken_back);
    }
    static bool in_list_of(std::uint32_t base, std::uint32_t selector,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>> &pairs)
    {
        return std::find(pairs.begin(), pairs.end(), std::make_pair(base, selector)) != pairs.end();
    }
    bool same = false;
    bool older = false;
    std::string compared;
};

INSTANTIATE_TEST_SUITE_P(Ucd, UnicodeDatabase, testing::Values(Which::tables_own, Which::host),
                         [](const testing::TestParamInfo<Which> &param) {
                             return param.param == Which::tables_own ? "TablesOwn" : "Host";
                         });

TEST_P(UnicodeDatabase, TablesAreTheDatabases)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    if (GetParam() == Which::tables_own) {
        EXPECT_EQ(std::string(unicode_tables_version), d.version)
            << "the tables are not from the database kept with them: unicode_tables.py writes "
               "them (HACKING.md)";
    }
    int mismatches = 0;
    const auto differs = [&mismatches](std::uint32_t cp, bool in_tables, const char *what) {
        if (++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " is " << (in_tables ? "" : "not ") << what
                          << " in the tables, and the opposite in the database";
    };
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        const bool unassigned = is_unassigned_code_point(cp);
        // Only the newer of two versions assigns what was added between them.
        if (unassigned != d.unassigned[cp] && (same || older != d.unassigned[cp]))
            differs(cp, unassigned, "unassigned");
        if (!same && !both_assign(cp))
            continue;
        if (is_default_ignorable(cp) != d.ignorable[cp])
            differs(cp, is_default_ignorable(cp), "default-ignorable");
        if (is_format_character(cp) != d.invisible_format(cp))
            differs(cp, is_format_character(cp),
                    "a format character (Cf, not a Prepended_Concatenation_Mark)");
        if (is_unified_ideograph(cp) != d.ideograph[cp])
            differs(cp, is_unified_ideograph(cp), "a unified ideograph");
        if (is_white_space(cp) != d.white_space[cp])
            differs(cp, is_white_space(cp), "White_Space");
    }
    EXPECT_EQ(0, mismatches);
    // The RGI tag sequences: the same in every version since Unicode 10.0.
    std::vector<std::string> listed;
    for (const auto &[flag, text] : d.tag_sequences) {
        EXPECT_EQ(0x1F3F4U, flag) << text;
        EXPECT_TRUE(is_emoji_tag_sequence(text.c_str()))
            << text << " is recommended in the database";
        listed.push_back(text);
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(recommended_flags, listed);
}

// Every base past ASCII with every selector: listed exactly where the
// database lists the sequence.
TEST_P(UnicodeDatabase, VariationSequencesAreTheDatabases)
{
    SCOPED_TRACE(compared);
    // For each code point, a bit for each selector the database lists it with.
    std::vector<std::uint32_t> listed(0x110000);
    for (const auto &[base, selector] : db().sequences) {
        const auto at = std::find(short_selectors.begin(), short_selectors.end(), selector);
        if (base >= 0x80 && at != short_selectors.end())
            listed[base] |= 1U << static_cast<unsigned>(at - short_selectors.begin());
    }
    int mismatches = 0;
    for (std::uint32_t cp = 0x80; cp < 0x110000; ++cp) {
        for (std::size_t i = 0; i < short_selectors.size(); ++i) {
            const std::uint32_t selector = short_selectors[i];
            const bool want = (listed[cp] >> i & 1U) != 0;
            const bool in_tables = is_variation_sequence(cp, selector);
            if (in_tables != want && !may_differ(cp, selector, in_tables) && ++mismatches <= 10)
                ADD_FAILURE() << "U+" << std::hex << cp << " U+" << selector << " is "
                              << (want ? "" : "not ") << "a variation sequence in the database";
        }
    }
    EXPECT_EQ(0, mismatches);
}

// Each sequence the database lists with a base past ASCII draws whole, a
// base with a selector it does not list shows the selector escaped, and
// after an ASCII base the database lists (the keycap bases, digit zero)
// the selector only hides.
TEST_P(UnicodeDatabase, EachListedSequenceShowsAndNoOther)
{
    SCOPED_TRACE(compared);
    const auto &sequences = db().sequences;
    int mismatches = 0;
    for (const auto &[base, selector] : sequences) {
        if (base >= 0x80 && !is_variation_sequence(base, selector) &&
            may_differ(base, selector, false))
            continue;
        const std::string name = joined({base, selector});
        const std::string want =
            base >= 0x80 ? name : utf8_of(base) + octal_escaped(utf8_of(selector));
        if (shown(name, true) != want && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << base << " U+" << selector << " shows as \""
                          << shown(name, true) << '"';
        for (const std::uint32_t other : short_selectors) {
            if (base < 0x80 || is_variation_sequence(base, other) ||
                (may_differ(base, other, false) && in_list_of(base, other, sequences)))
                continue;
            const std::string unlisted = joined({base, other});
            if (shown(unlisted, true) != utf8_of(base) + octal_escaped(utf8_of(other)) &&
                ++mismatches <= 10)
                ADD_FAILURE() << "U+" << std::hex << base << " U+" << other
                              << ", not in the database, shows as \"" << shown(unlisted, true)
                              << '"';
        }
    }
    EXPECT_EQ(0, mismatches);
}

// Between two ASCII letters nothing selects or joins: every default-ignorable
// character and every format character but the Prepended_Concatenation_Marks
// is escaped there, in both rules; those marks draw, and are shown in UTF-8.
TEST_P(UnicodeDatabase, EachInvisibleCharacterIsEscapedBetweenTwoLetters)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        const bool mark = d.concatenation_mark[cp] && !is_unassigned_code_point(cp);
        if (!d.ignorable[cp] && !d.invisible_format(cp) && !mark)
            continue;
        const std::string name = between_letters(utf8_of(cp));
        const std::string escaped = between_letters(octal_escaped(utf8_of(cp)));
        if ((shown(name, true) != (mark ? name : escaped) || shown(name, false) != escaped) &&
            ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " between letters shows as \""
                          << shown(name, true) << "\" in UTF-8 and \"" << shown(name, false)
                          << "\" in an 8-bit locale";
    }
    EXPECT_EQ(0, mismatches);
}

// Between two ideographs an ideographic selector and a joiner show, and a
// short selector only where the database lists it with the first; every
// other default-ignorable or format character is escaped.
TEST_P(UnicodeDatabase, AfterAnIdeographOnlyItsSelectorsAndJoinersShow)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    const std::uint32_t ideograph_cp = 0x8FBB;
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (!d.ignorable[cp] && !d.invisible_format(cp))
            continue;
        const bool shows = (cp >= 0xE0100 && cp <= 0xE01EF) || cp == 0x200C || cp == 0x200D ||
                           is_variation_sequence(ideograph_cp, cp);
        const std::string name = joined({ideograph_cp, cp, 0x65E5});
        std::string want = utf8_of(ideograph_cp);
        want += shows ? utf8_of(cp) : octal_escaped(utf8_of(cp));
        want += utf8_of(0x65E5);
        if (shown(name, true) != want && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " after U+8FBB shows as \""
                          << shown(name, true) << '"';
    }
    EXPECT_EQ(0, mismatches);
}

// Each unassigned code point and noncharacter is escaped (but for those a
// newer version of Unicode than the database's assigned); private use stays.
TEST_P(UnicodeDatabase, EachUnassignedIsEscaped)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    int mismatches = 0;
    for (std::uint32_t cp = 0xA0; cp < 0x110000; ++cp) {
        if (!d.unassigned[cp] || (cp >= 0xD800 && cp <= 0xDFFF) ||
            (older && !is_unassigned_code_point(cp)))
            continue;
        // Its lead byte escaped after a letter: in memory, as the 800,000 of
        // them would take seconds through write_shown's file, and minutes
        // under an emulator (its continuation bytes are escaped as every
        // stray one is, which the exhaustive tests check).
        const std::string bytes = utf8_of(cp);
        unsigned before = 'a';
        const std::size_t n =
            shown_length(reinterpret_cast<const unsigned char *>(bytes.c_str()), before, true);
        if ((n != 0 || before != 0) && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " shows " << std::dec << n
                          << " bytes as they are";
    }
    EXPECT_EQ(0, mismatches);
    for (const std::uint32_t unassigned : {0x0378U, 0x2FFFEU, 0xE0080U})
        EXPECT_EQ(concat({"a", octal_escaped(utf8_of(unassigned))}),
                  shown(concat({"a", utf8_of(unassigned)}), true))
            << std::hex << unassigned;
    for (const std::uint32_t private_use : {0xE000U, 0xF8FFU, 0xF0000U, 0x10FFFDU})
        EXPECT_EQ(utf8_of(private_use), shown(utf8_of(private_use), true))
            << std::hex << private_use;
}

// A White_Space character that ends a name is escaped; inside it stays.
TEST_P(UnicodeDatabase, EachBlankThatEndsANameIsEscaped)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (!d.white_space[cp])
            continue;
        const std::string at_end = concat({"a", utf8_of(cp)});
        const std::string inside = concat({at_end, "b"});
        const bool drawn_inside = cp == ' ' || drawn(cp);
        const std::string inside_shown =
            drawn_inside ? inside : concat({"a", octal_escaped(utf8_of(cp)), "b"});
        if ((shown(at_end, true) != concat({"a", octal_escaped(utf8_of(cp))}) ||
             shown(inside, true) != inside_shown) &&
            ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " shows as \"" << shown(at_end, true)
                          << "\" at the end and \"" << shown(inside, true) << "\" inside";
    }
    EXPECT_EQ(0, mismatches);
}

// Each tag sequence the database recommends draws whole, as a flag.
TEST_P(UnicodeDatabase, EachRecommendedTagSequenceShows)
{
    SCOPED_TRACE(compared);
    for (const auto &[flag, text] : db().tag_sequences) {
        const std::string name = concat({utf8_of(flag), tags_of(text), utf8_of(0xE007F), ".pcx"});
        EXPECT_EQ(name, shown(name, true)) << text;
    }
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
    const std::string zwj = "\xE2\x80\x8D";
    const std::string zwnj = "\xE2\x80\x8C";
    const std::string keycap = "\xE2\x83\xA3";
    const std::string flag = utf8_of(0x1F3F4);
    const std::string cancel = utf8_of(0xE007F);
    const std::string sun = "\xE6\x97\xA5";
    const std::vector<Sequence> keep = {
        {"HeartAsEmoji", "\xE2\x9D\xA4" + fe0f, ""},
        {"IdeographVariant", "\xE8\xBE\xBB\xF3\xA0\x84\x80", ""},
        {"LastIdeographicSelector", "\xE8\xBE\xBB" + utf8_of(0xE01EF), ""},
        {"StandardizedVariant", utf8_of(0x2229) + utf8_of(0xFE00), ""},
        {"MongolianForm", "\xE1\xA0\xA0\xE1\xA0\x8B", ""},
        {"Keycap0", "0" + fe0f + keycap, ""},
        {"Keycap1", "1" + fe0f + keycap, ""},
        {"Keycap9", "9" + fe0f + keycap + ".pcx", ""},
        {"KeycapHash", "#" + fe0f + keycap + ".pcx", ""},
        {"KeycapStar", "*" + fe0f + keycap, ""},
        {"FlagOfEngland", "a" + england + ".pcx", ""},
        {"FlagOfScotland", flag_of("gbsct") + ".pcx", ""},
        {"FlagOfWales", flag_of("gbwls"), ""},
        {"JoinerBeforeLetterAtTheEnd", "\xC3\xA9" + zwj + "\xC3\xA9", ""},
        {"ArabicNumberSign", utf8_of(0x0600) + "12.pcx", ""},
        {"ArabicEndOfAyah", "a" + utf8_of(0x06DD) + "b", ""},
        {"BrailleBlankInside", "a" + utf8_of(0x2800) + "b", ""},
        {"RainbowFlag", "\xF0\x9F\x8F\xB3" + fe0f + zwj + "\xF0\x9F\x8C\x88", ""},
        {"HeartOnFire", "\xE2\x9D\xA4" + fe0f + zwj + utf8_of(0x1F525), ""},
        {"WomanTechnologist", utf8_of(0x1F469) + zwj + utf8_of(0x1F4BB) + ".pcx", ""},
        {"CombiningAccent", "e\xCC\x81.pcx", ""},
        {"RegionalIndicatorFlag", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA.pcx", ""},
        {"PersianWithNonJoiner", "\xD9\x85\xDB\x8C" + zwnj + "\xD8\xB1\xD9\x88\xD9\x85", ""},
        {"DevanagariWithJoiner", utf8_of(0x0915) + utf8_of(0x094D) + zwj + utf8_of(0x0937), ""},
        {"HangulSyllables", "\xED\x95\x9C\xEA\xB8\x80.pcx", ""},
        {"PrivateUse", utf8_of(0xE000) + utf8_of(0x10FFFD), ""},
        {"BlanksInside",
         "my  image\xC2\xA0"
         "1.pcx",
         ""},
        {"BackslashBeforeOtherText", "dir\\file.pcx", ""},
        {"BackslashBeforeFourHundred", "a\\400.pcx", ""},
        {"BackslashBeforeTwoDigits", "a\\12", ""},
        {"BackslashAtTheEnd", "a\\", ""},
        {"BackslashBeforeEight", "a\\128", ""},
        {"BackslashBeforeDigitDotDigit", "a\\1.7", ""},
        {"BackslashBeforeDigitDigitDot", "a\\17.", ""},
    };
    const auto esc = [](const std::string &bytes) { return octal_escaped(bytes); };
    const std::vector<Sequence> hide = {
        {"SelectorAtStart", fe0f + "a", esc(fe0f) + "a"},
        {"SelectorAfterAscii", "report" + fe0f + ".pcx", "report" + esc(fe0f) + ".pcx"},
        {"SelectorAfterSelector", "\xE2\x9D\xA4" + fe0f + fe0f, "\xE2\x9D\xA4" + fe0f + esc(fe0f)},
        {"SelectorAfterJoiner", zwj + fe0f, esc(zwj + fe0f)},
        {"SelectorAfterEscapedByte", "\x1B" + fe0f, "\\033" + esc(fe0f)},
        {"SelectorAfterAccentedLetter", "caf\xC3\xA9" + fe0f, "caf\xC3\xA9" + esc(fe0f)},
        {"FirstSelectorAfterAccentedLetter", "\xC3\xA9\xEF\xB8\x80",
         "\xC3\xA9" + esc("\xEF\xB8\x80")},
        {"SelectorAfterNoBreakSpace", "a\xC2\xA0" + fe0f, "a\xC2\xA0" + esc(fe0f)},
        {"SelectorAfterCombiningAccent", "e\xCC\x81" + fe0f, "e\xCC\x81" + esc(fe0f)},
        {"EmojiSelectorAfterIdeograph", sun + fe0f, sun + esc(fe0f)},
        {"IdeographicSelectorAfterLetter", "\xC3\xA9\xF3\xA0\x84\x80",
         "\xC3\xA9" + esc("\xF3\xA0\x84\x80")},
        // A Hangul syllable is past the first ideographs but is none.
        {"IdeographicSelectorAfterHangul", "\xED\x95\x9C\xF3\xA0\x84\x80",
         "\xED\x95\x9C" + esc("\xF3\xA0\x84\x80")},
        {"IdeographicSelectorBeforeTheFirstIdeograph", utf8_of(0x33FF) + "\xF3\xA0\x84\x80",
         utf8_of(0x33FF) + esc("\xF3\xA0\x84\x80")},
        {"KeycapWithoutTheCap", "1" + fe0f + ".pcx", "1" + esc(fe0f) + ".pcx"},
        {"KeycapWithoutTheCapAtTheEnd", "1" + fe0f, "1" + esc(fe0f)},
        {"KeycapWithTextSelector", "1\xEF\xB8\x8E" + keycap, "1" + esc("\xEF\xB8\x8E") + keycap},
        {"KeycapOfALetter", "a" + fe0f + keycap, "a" + esc(fe0f) + keycap},
        {"KeycapOfSlash", "/" + fe0f + keycap, "/" + esc(fe0f) + keycap},
        {"KeycapOfColon", ":" + fe0f + keycap, ":" + esc(fe0f) + keycap},
        {"KeycapOfQuote", "\"" + fe0f + keycap, "\"" + esc(fe0f) + keycap},
        {"KeycapOfPlus", "+" + fe0f + keycap, "+" + esc(fe0f) + keycap},
        {"MongolianSelectorAfterAscii", "a\xE1\xA0\x8B", "a" + esc("\xE1\xA0\x8B")},
        {"IdeographSelectorAtStart", "\xF3\xA0\x84\x80", esc("\xF3\xA0\x84\x80")},
        {"TagsAfterAscii", "report.pcx" + england_tags, "report.pcx" + esc(england_tags)},
        {"TagsNotEnded", flag + england_tags, flag + esc(england_tags)},
        {"CancelTagAlone", flag + cancel, flag + esc(cancel)},
        {"TagsEndedAfterAscii", "a" + england_tags + cancel, "a" + esc(england_tags + cancel)},
        {"SelectorAfterTagSequence", england + fe0f, england + esc(fe0f)},
        {"JoinerAfterTagSequence", england + zwj + sun, england + esc(zwj) + sun},
        {"FlagOfCalifornia", flag_of("usca"), flag + esc(tags_of("usca") + cancel)},
        {"FlagOfTexas", flag_of("ustx") + ".pcx", flag + esc(tags_of("ustx") + cancel) + ".pcx"},
        {"FlagWithSixTags", flag_of("gbabcd"), flag + esc(tags_of("gbabcd") + cancel)},
        {"EnglandCutShort", flag_of("gben"), flag + esc(tags_of("gben") + cancel)},
        {"EnglandWithATagMore", flag_of("gbengx"), flag + esc(tags_of("gbengx") + cancel)},
        {"InterlinearAnnotation", "inv" + utf8_of(0xFFF9) + "oice.pcx",
         "inv" + esc(utf8_of(0xFFF9)) + "oice.pcx"},
        {"InterlinearAnnotationTerminator", "a" + utf8_of(0xFFFB), "a" + esc(utf8_of(0xFFFB))},
        {"EgyptianFormatControl", utf8_of(0x13000) + utf8_of(0x13430) + utf8_of(0x13001),
         utf8_of(0x13000) + esc(utf8_of(0x13430)) + utf8_of(0x13001)},
        {"LastEgyptianFormatControl", "a" + utf8_of(0x1343F), "a" + esc(utf8_of(0x1343F))},
        {"JoinerBeforeTrailingNoBreakSpace", "\xC3\xA9" + zwj + "\xC2\xA0",
         "\xC3\xA9" + esc(zwj + "\xC2\xA0")},
        {"JoinerBeforeTrailingBrailleBlank", "\xC3\xA9" + zwj + utf8_of(0x2800),
         "\xC3\xA9" + esc(zwj + utf8_of(0x2800))},
        {"TrailingBrailleBlank", "image.pcx" + utf8_of(0x2800), "image.pcx" + esc(utf8_of(0x2800))},
        {"TagsSpellingText", flag_of("hidden text"), flag + esc(tags_of("hidden text") + cancel)},
        {"SevenTags", flag_of("gbabcde"), flag + esc(tags_of("gbabcde") + cancel)},
        {"TwoTags", flag_of("gb"), flag + esc(tags_of("gb") + cancel)},
        {"DigitAmongTheCountrysTags", flag_of("g1ab"), flag + esc(tags_of("g1ab") + cancel)},
        {"TagBeforeTheLetters", flag_of("`bab"), flag + esc(tags_of("`bab") + cancel)},
        {"TagAfterTheLetters", flag_of("{bab"), flag + esc(tags_of("{bab") + cancel)},
        {"TagBeforeTheDigits", flag_of("gb/"), flag + esc(tags_of("gb/") + cancel)},
        {"TagAfterTheDigits", flag_of("gb:"), flag + esc(tags_of("gb:") + cancel)},
        {"CapitalTags", flag_of("GBENG"), flag + esc(tags_of("GBENG") + cancel)},
        {"BlackFlagThenCsi",
         flag + "\xC2\x9B"
                "2J",
         flag + "\\302\\2332J"},
        {"ZeroWidthSpace", "report\xE2\x80\x8B.pcx", "report\\342\\200\\213.pcx"},
        {"JoinerBetweenAsciiLetters", "ima" + zwj + "ge.pcx", "ima" + esc(zwj) + "ge.pcx"},
        {"NonJoinerAtTheEnd", "image.pcx" + zwnj, "image.pcx" + esc(zwnj)},
        {"JoinerAtTheStart", zwj + sun, esc(zwj) + sun},
        {"JoinerBeforeAscii", sun + zwj + "a", sun + esc(zwj) + "a"},
        {"JoinerAfterAscii", "a" + zwj + sun, "a" + esc(zwj) + sun},
        {"DoubledJoiner", sun + zwj + zwj + sun, sun + esc(zwj + zwj) + sun},
        {"FourJoiners", "image" + zwj + zwj + zwnj + zwj + ".pcx",
         "image" + esc(zwj + zwj + zwnj + zwj) + ".pcx"},
        {"JoinerBeforeASelector", sun + zwj + fe0f, sun + esc(zwj + fe0f)},
        {"Noncharacter", "image.pcx\xEF\xBF\xBE", "image.pcx\\357\\277\\276"},
        {"NoncharacterFDD0", "image.pcx" + utf8_of(0xFDD0), "image.pcx" + esc(utf8_of(0xFDD0))},
        {"LastNoncharacter", "image.pcx" + utf8_of(0x10FFFF), "image.pcx" + esc(utf8_of(0x10FFFF))},
        {"Unassigned", "image.pcx" + utf8_of(0x0378), "image.pcx" + esc(utf8_of(0x0378))},
        {"TrailingSpace", "image.pcx ", "image.pcx\\040"},
        {"TwoTrailingSpaces", "image.pcx  ", "image.pcx \\040"},
        {"OnlyASpace", " ", "\\040"},
        {"TrailingNoBreakSpace", "image.pcx\xC2\xA0", "image.pcx\\302\\240"},
        {"TrailingEnQuad", "image.pcx" + utf8_of(0x2000), "image.pcx" + esc(utf8_of(0x2000))},
        {"TrailingHairSpace", "image.pcx" + utf8_of(0x200A), "image.pcx" + esc(utf8_of(0x200A))},
        {"TrailingNarrowNoBreakSpace", "image.pcx" + utf8_of(0x202F),
         "image.pcx" + esc(utf8_of(0x202F))},
        {"TrailingMathematicalSpace", "image.pcx" + utf8_of(0x205F),
         "image.pcx" + esc(utf8_of(0x205F))},
        {"TrailingIdeographicSpace", "image.pcx" + utf8_of(0x3000),
         "image.pcx" + esc(utf8_of(0x3000))},
        {"HangulFillers", "\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0",
         esc("\xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0")},
        {"HangulFillerAfterSyllable", "\xED\x95\x9C\xE3\x85\xA4",
         "\xED\x95\x9C" + esc("\xE3\x85\xA4")},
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
    // In the 8-bit rule too, the blank that ends a name, and only that one.
    EXPECT_EQ("image.pcx\\040", shown("image.pcx ", false));
    EXPECT_EQ("my image.pcx", shown("my image.pcx", false));
}

// Each recommended flag, and every way to spoil it: cut short at each
// length, and each tag and a few other characters put in place of each of
// its tags and added before each and at the end. Only the recommended ones
// show their tags.
TEST(TerminalRule, TagSequencesOfEveryLengthAndTag)
{
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t tag = 0xE0000; tag <= 0xE007F; ++tag)
        candidates.push_back(tag);
    const std::vector<std::uint32_t> others = {0x41, 0x9B, 0xE9, 0xFE0F, 0x200D, 0x1F600, 0xE0080};
    candidates.insert(candidates.end(), others.begin(), others.end());
    std::vector<std::vector<std::uint32_t>> variants;
    for (const std::string &text : recommended_flags) {
        std::vector<std::uint32_t> tags(text.size());
        std::transform(text.begin(), text.end(), tags.begin(),
                       [](char c) { return 0xE0000 + static_cast<unsigned char>(c); });
        for (std::size_t length = 0; length <= tags.size(); ++length)
            variants.emplace_back(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(length));
        for (std::size_t at = 0; at <= tags.size(); ++at) {
            for (const std::uint32_t cp : candidates) {
                std::vector<std::uint32_t> added = tags;
                added.insert(added.begin() + static_cast<std::ptrdiff_t>(at), cp);
                variants.push_back(added);
                if (at == tags.size())
                    continue;
                std::vector<std::uint32_t> replaced = tags;
                replaced[at] = cp;
                variants.push_back(replaced);
            }
        }
    }
    int mismatches = 0;
    for (const std::vector<std::uint32_t> &tags : variants) {
        std::string name = utf8_of(0x1F3F4);
        for (const std::uint32_t t : tags)
            name += utf8_of(t);
        name += utf8_of(0xE007F);
        // A cancel tag among them ends the sequence there.
        const std::size_t ended =
            static_cast<std::size_t>(std::find(tags.begin(), tags.end(), 0xE007FU) - tags.begin());
        std::string text;
        bool all_tags = true;
        for (std::size_t i = 0; i < ended; ++i) {
            all_tags = all_tags && tags[i] >= 0xE0020 && tags[i] <= 0xE007E;
            text += static_cast<char>(tags[i] & 0x7FU);
        }
        const bool valid = all_tags && in_list_of_strings(text, recommended_flags);
        unsigned before = 0;
        const std::size_t got =
            shown_length(reinterpret_cast<const unsigned char *>(name.c_str()), before, true);
        const std::size_t want = valid ? 4 + 4 * ended + 4 : 4;
        if (got != want && ++mismatches <= 10)
            ADD_FAILURE() << "the tags "
                          << hex(reinterpret_cast<const unsigned char *>(name.c_str()) + 4,
                                 name.size() - 4)
                          << "after the black flag: " << got << " bytes shown, expected " << want;
    }
    EXPECT_EQ(0, mismatches);
}

// Every ASCII base, with each emoji selector and what may follow it: the
// selector shows only as U+FE0F between a digit, '#' or '*' and U+20E3.
TEST(TerminalRule, KeycapsOfEveryBase)
{
    const std::vector<std::string> afters = {"\xE2\x83\xA3", "\xE2\x83\xA4", "x", ""};
    int mismatches = 0;
    for (unsigned base = 0x21; base < 0x7F; ++base) {
        for (const std::uint32_t selector : {0xFE0EU, 0xFE0FU}) {
            for (const std::string &after : afters) {
                const std::string rest = utf8_of(selector) + after;
                const bool keycap_base = (base >= '0' && base <= '9') || base == '#' || base == '*';
                const bool want = keycap_base && selector == 0xFE0F && after == afters[0];
                unsigned before = base;
                const std::size_t got = shown_length(
                    reinterpret_cast<const unsigned char *>(rest.c_str()), before, true);
                if ((got != 0) != want && ++mismatches <= 10)
                    ADD_FAILURE() << "U+" << std::hex << selector << " after '"
                                  << static_cast<char>(base) << "' before \"" << after << "\" is "
                                  << (got != 0 ? "shown" : "escaped");
            }
        }
    }
    EXPECT_EQ(0, mismatches);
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
