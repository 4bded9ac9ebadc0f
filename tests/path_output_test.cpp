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
#include <numeric>
#include <sstream>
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
           !is_format_character(cp) && !is_unassigned_code_point(cp) && !is_after_age_floor(cp);
}

// The length of a recommended flag's tags and their cancel tag at s, and
// their count; else 0.
std::size_t flag_tags(const unsigned char *s, unsigned &count)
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
    count = static_cast<unsigned>(text.size() + 1);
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

// The rule's state as its description states it: the character shown
// last, the cell being drawn (the blank before the name at the start, an
// escape's last digit after one), whether the last shown character that is
// not transparent joins the next, and what is left of a shown ZWJ sequence.
struct Model {
    std::uint32_t before = 0;
    unsigned code_points = 1;
    unsigned bytes = 1;
    bool joins_next = false;
    std::size_t sequence = 0;
};

// What a terminal keeps of a cell: 6 code points, 21 bytes.
bool room_for(const Model &m, std::size_t n)
{
    return m.code_points + 1 <= 6 && m.bytes + n <= 21;
}

std::size_t expected_length(const unsigned char *s, Model &m, bool utf8);

// The longest RGI ZWJ sequence of at most 6 code points and 21 bytes that s
// begins with, or 0: each shorter end tried in turn, from the longest.
std::size_t longest_sequence(const unsigned char *s)
{
    std::array<std::size_t, 6> ends{};
    std::size_t count = 0;
    std::size_t at = 0;
    std::uint32_t cp = 0;
    for (std::size_t n = 0;
         count < ends.size() && (n = decoded(s + at, cp)) != 0 && at + n <= 21;) {
        at += n;
        ends.at(count++) = at;
    }
    while (count > 0) {
        const std::size_t end = ends.at(--count);
        if (is_emoji_zwj_sequence(reinterpret_cast<const char *>(s), end))
            return end;
    }
    return 0;
}

// Whether what follows a non-joiner at s joins it from the right: any
// number of transparent characters, then one of Joining_Type R or D, each
// shown.
bool joined_from_the_right(const unsigned char *s, Model m)
{
    std::uint32_t cp = 0;
    while (decoded(s, cp) != 0 && expected_length(s, m, true) != 0) {
        const char type = joining_type(cp);
        if (type == 'R' || type == 'D')
            return true;
        if (type != 'T')
            return false;
        s += decoded(s, cp);
    }
    return false;
}

// The terminal rule as its description states it, one character at a time:
// in UTF-8, overlong forms, surrogates, values past U+10FFFF, C0, DEL, C1,
// the characters that reorder or break a line, code points unassigned or
// assigned after the age floor, the format characters but the
// Prepended_Concatenation_Marks, and the default-ignorable ones are
// escaped, but for a joiner after a virama, a non-joiner between letters
// that join, a joiner inside an RGI ZWJ sequence a cell holds whole, each
// before a drawn character past ASCII that is shown; a variation selector
// after a base the database gives it or in a keycap; and the tags of a
// recommended flag where the cell holds them. What combines into a cell,
// and what a joiner joins, is escaped where the cell would hold more than 6
// code points or 21 bytes; a regional indicator after a character past
// ASCII goes into its cell where it fits, and starts one where it does not.
// A backslash before three octal digits up to 377, and a blank that ends
// the name, are escaped in any locale.
std::size_t expected_length(const unsigned char *s, Model &m, bool utf8)
{
    const Model previous = m;
    m = Model{};
    if (s[0] == '\\' && s[1] >= '0' && s[1] <= '3' && s[2] >= '0' && s[2] <= '7' && s[3] >= '0' &&
        s[3] <= '7')
        return 0;
    if (s[0] == ' ' && s[1] == 0)
        return 0;
    if (s[0] >= 0x20 && s[0] < 0x7F) {
        m.before = s[0];
        return 1;
    }
    std::uint32_t cp = 0;
    const std::size_t length = utf8 ? decoded(s, cp) : 0;
    if (length == 0 || cp < 0xA0 || in_list(cp, obeyed) || is_unassigned_code_point(cp) ||
        is_after_age_floor(cp))
        return 0;
    const bool after_joiner = previous.before == 0x200C || previous.before == 0x200D;
    const bool regional =
        cp >= 0x1F1E6 && cp <= 0x1F1FF && previous.bytes >= 2 && room_for(previous, length);
    const bool same_cell = combines_into_cell(cp) || after_joiner || regional;
    Model cell = previous;
    if (!same_cell) {
        cell.code_points = 0;
        cell.bytes = 0;
    }
    if (cp == 0x1F3F4) {
        unsigned count = 0;
        const std::size_t tags = flag_tags(s + length, count);
        if (tags != 0 && cell.code_points + 1 + count <= 6 && cell.bytes + length + tags <= 21) {
            m.before = 0xE007F;
            m.code_points = cell.code_points + 1 + count;
            m.bytes = static_cast<unsigned>(cell.bytes + length + tags);
            return length + tags;
        }
    }
    if (blank_at_end(s, length, cp))
        return 0;
    if (cp == 0x200C || cp == 0x200D) {
        Model joined = previous;
        joined.before = cp;
        joined.code_points += 1;
        joined.bytes += static_cast<unsigned>(length);
        joined.sequence = previous.sequence > length ? previous.sequence - length : 0;
        std::uint32_t next = 0;
        Model probe = joined;
        const bool next_shown = decoded(s + length, next) != 0 && drawn(next) &&
                                expected_length(s + length, probe, true) != 0;
        const bool in_context = is_virama(previous.before) || previous.sequence > length;
        const bool letters =
            cp == 0x200C && previous.joins_next && joined_from_the_right(s + length, joined);
        if (previous.before == 0 || !room_for(previous, length) ||
            !((in_context && next_shown) || (!in_context && letters)))
            return 0;
    } else if (variation_selector(cp)) {
        const bool ideographic = cp >= 0xE0100;
        std::uint32_t next = 0;
        const bool keycap = cp == 0xFE0F &&
                            ((previous.before >= '0' && previous.before <= '9') ||
                             previous.before == '#' || previous.before == '*') &&
                            decoded(s + length, next) != 0 && next == 0x20E3;
        const bool listed = previous.before >= 0x80 && is_variation_sequence(previous.before, cp);
        if (ideographic ? !is_unified_ideograph(previous.before) : !(listed || keycap))
            return 0;
    } else if (is_default_ignorable(cp) || is_format_character(cp)) {
        return 0;
    }
    if (same_cell && !room_for(cell, length))
        return 0;
    m.before = cp;
    m.code_points = cell.code_points + 1;
    m.bytes = static_cast<unsigned>(cell.bytes + length);
    const char type = joining_type(cp);
    m.joins_next = type == 'T' ? previous.joins_next : (type == 'L' || type == 'D');
    if (previous.sequence >= length) {
        m.sequence = previous.sequence - length;
    } else if (!same_cell) {
        const std::size_t whole = longest_sequence(s);
        m.sequence = whole > length ? whole - length : 0;
    }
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

// A name's start that the bytes under test follow: its characters but the
// last, whose rule is run once, and that last character, which is run with
// the bytes after it, as what it shows may depend on them.
struct Context {
    const char *id;
    std::string text;
    std::size_t last = 0; // where the last character starts
    ShownSoFar so_far;    // after the rest, by the rule
    Model model;          // and by its description
};

Context context(const char *id, const std::string &text)
{
    Context c{id, text};
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.c_str());
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = std::max<std::size_t>(1, decoded(bytes + at, cp));
        if (at + n == text.size()) {
            c.last = at;
            break;
        }
        const std::size_t shown = shown_length(bytes + at, c.so_far, true);
        expected_length(bytes + at, c.model, true);
        at += shown != 0 ? shown : 1;
    }
    c.last = text.empty() ? 0 : c.last;
    return c;
}

// What the bytes under test may follow: nothing (the start, or an escaped
// byte), ASCII, a keycap base, a letter past ASCII, an ideograph, an emoji
// and a Mongolian letter that have variation sequences, a joiner and a
// non-joiner after a letter, a variation selector; a virama, Arabic letters
// that join the next (one with a transparent mark after it); a cell with
// room for one code point more, one that is full, and one with room for
// three bytes more and one with room for one; an emoji that begins ZWJ sequences and its joiner; a
// regional indicator; a Hangul syllable.
std::vector<Context> contexts()
{
    const std::string acute = "\xCC\x81";
    return {
        context("Start", ""),
        context("Letter", "a"),
        context("Digit", "1"),
        context("AccentedLetter", "\xC3\xA9"),
        context("Ideograph", utf8_of(0x4E00)),
        context("Heart", utf8_of(0x2764)),
        context("MongolianLetter", utf8_of(0x1820)),
        context("Joiner", "\xC3\xA9" + utf8_of(0x200D)),
        context("NonJoinerInArabic", utf8_of(0x6CC) + utf8_of(0x200C)),
        context("Selector", utf8_of(0x2764) + utf8_of(0xFE0F)),
        context("Virama", utf8_of(0x915) + utf8_of(0x94D)),
        context("ArabicLetter", utf8_of(0x6CC)),
        context("ArabicLetterAndMark", utf8_of(0x6CC) + utf8_of(0x64B)),
        context("CellWithRoomForOne", "e" + acute + acute + acute + acute),
        context("FullCell", "e" + acute + acute + acute + acute + acute),
        context("CellWithRoomForThreeBytes",
                utf8_of(0x1F600) + utf8_of(0x1E000) + utf8_of(0x1E000) + utf8_of(0x1E000) + acute),
        context("CellWithRoomForOneByte", utf8_of(0x1F600) + utf8_of(0x1E000) + utf8_of(0x1E000) +
                                              utf8_of(0x1E000) + utf8_of(0x1E000)),
        context("EmojiOfSequences", utf8_of(0x1F468)),
        context("EmojiAndJoiner", utf8_of(0x1F468) + utf8_of(0x200D)),
        context("RegionalIndicator", utf8_of(0x1F1E9)),
        context("HangulSyllable", utf8_of(0xD55C))};
}

const std::vector<Context> &all_contexts()
{
    static const std::vector<Context> made = contexts();
    return made;
}

// Runs both rules from the context's last character through the n bytes of
// tail (NUL-terminated after them), and counts a mismatch of a length or of
// the state after it; the first few are reported whole. Any character set
// but UTF-8 shows the same whatever came before, so it is checked at the
// start alone.
void check(const Context &c, const unsigned char *tail, std::size_t n, int &mismatches)
{
    std::array<unsigned char, 64> buffer{};
    const std::size_t last = c.text.size() - c.last;
    std::copy_n(c.text.begin() + static_cast<std::ptrdiff_t>(c.last), last, buffer.begin());
    std::copy_n(tail, n + 1, buffer.begin() + static_cast<std::ptrdiff_t>(last));
    for (const bool utf8 : {true, false}) {
        if (!utf8 && !c.text.empty())
            continue;
        ShownSoFar got = c.so_far;
        Model want = c.model;
        for (std::size_t at = 0; buffer.at(at) != 0;) {
            const std::size_t got_n = shown_length(&buffer.at(at), got, utf8);
            const std::size_t want_n = expected_length(&buffer.at(at), want, utf8);
            if (got_n == want_n && got.before == want.before &&
                got.cell_code_points == want.code_points && got.cell_bytes == want.bytes &&
                got.joins_following == want.joins_next && got.sequence_left == want.sequence) {
                at += got_n != 0 ? got_n : 1;
                continue;
            }
            if (++mismatches <= 10)
                ADD_FAILURE() << "bytes " << hex(tail, n) << "after " << c.id << ", at byte " << at
                              << " of the last character and these, in the "
                              << (utf8 ? "UTF-8" : "8-bit") << " rule: " << got_n
                              << " bytes shown, then U+" << std::hex << got.before << std::dec
                              << " in a cell of " << got.cell_code_points << " code points and "
                              << got.cell_bytes << " bytes; expected " << want_n << ", then U+"
                              << std::hex << want.before << std::dec << " in a cell of "
                              << want.code_points << " and " << want.bytes;
            break;
        }
    }
}

// Continuation bytes at and around every bound the table of well-formed
// sequences has, and the bytes that end a sequence early.
const std::vector<unsigned> near_bounds = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8E, 0x8F, 0x90, 0x91,
                                           0x9E, 0x9F, 0xA0, 0xA1, 0xBE, 0xBF, 0xC0, 0xC1, 0xFF};

} // namespace

TEST(TerminalRule, EveryOneAndTwoByteSequenceAfterEachKindOfCharacter)
{
    int mismatches = 0;
    for (const Context &c : all_contexts()) {
        for (unsigned a = 0; a < 256; ++a) {
            for (unsigned b = 0; b < 256; ++b) {
                const std::array<unsigned char, 3> s = {static_cast<unsigned char>(a),
                                                        static_cast<unsigned char>(b), 0};
                check(c, s.data(), 2, mismatches);
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

// Every three bytes at the start; after the other kinds of character, every
// three-byte lead with every continuation byte and the bytes around every
// bound after it: the selectors U+180B-U+180F and U+FE00-U+FE0F, the joiners
// and most marks are there.
TEST(TerminalRule, EveryThreeByteSequence)
{
    std::vector<unsigned> every(256);
    std::iota(every.begin(), every.end(), 0U);
    std::vector<unsigned> continuations = near_bounds;
    for (unsigned b = 0x80; b <= 0xBF; ++b)
        if (!in_list(b, continuations))
            continuations.push_back(b);
    int mismatches = 0;
    for (const Context &c : all_contexts()) {
        const unsigned first = c.text.empty() ? 0 : 0xE0;
        const unsigned last = c.text.empty() ? 0xFF : 0xEF;
        const std::vector<unsigned> &after = c.text.empty() ? every : continuations;
        for (unsigned a = first; a <= last; ++a) {
            for (const unsigned b : after) {
                for (const unsigned d : after) {
                    const std::array<unsigned char, 4> s = {static_cast<unsigned char>(a),
                                                            static_cast<unsigned char>(b),
                                                            static_cast<unsigned char>(d), 0};
                    check(c, s.data(), 3, mismatches);
                }
            }
        }
    }
    EXPECT_EQ(0, mismatches);
}

// Every four-byte lead and the bytes around it, with every second byte at
// the start and, after the other kinds of character, every continuation byte
// and those around every bound; the bytes around every bound after that.
TEST(TerminalRule, FourByteSequencesAtEveryBound)
{
    std::vector<unsigned> every(256);
    std::iota(every.begin(), every.end(), 0U);
    std::vector<unsigned> continuations = near_bounds;
    for (unsigned b = 0x80; b <= 0xBF; ++b)
        if (!in_list(b, continuations))
            continuations.push_back(b);
    int mismatches = 0;
    for (const Context &c : all_contexts()) {
        for (unsigned a = 0xEF; a <= 0xF5; ++a) {
            for (const unsigned b : c.text.empty() ? every : continuations) {
                for (const unsigned d : near_bounds) {
                    for (const unsigned e : near_bounds) {
                        const std::array<unsigned char, 5> s = {
                            static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                            static_cast<unsigned char>(d), static_cast<unsigned char>(e), 0};
                        check(c, s.data(), 4, mismatches);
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

// The code points of a Unicode Character Database file's lines whose
// second field (the text after the first ";") the predicate takes, or none
// where the file is missing.
template <typename Takes> std::vector<bool> database_where(const std::string &path, Takes takes)
{
    std::ifstream in(path);
    std::vector<bool> set;
    std::string line;
    while (std::getline(in, line)) {
        set.resize(0x110000);
        line.resize(std::min(line.find('#'), line.size()));
        const std::size_t semi = line.find(';');
        if (semi == std::string::npos || !takes(line.substr(semi + 1)))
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

// The code points that a Unicode Character Database file gives the value
// VALUE in its second field, or none where the file is missing.
std::vector<bool> database_set(const std::string &path, const std::string &value)
{
    return database_where(path, [&value](std::string field) {
        field.erase(0, field.find_first_not_of(' '));
        field.erase(field.find_last_not_of(' ') + 1);
        return field == value;
    });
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

// Whether the version a ("14.0", "17.0.0") is older than b, number by
// number. Compared by hand: in C++20, Debian 12's libstdc++ compares two
// vectors of unsigned numbers with memcmp over as many bytes as they have
// numbers, so on a big-endian host (s390x) 14.0 and 11.0 are equal.
bool version_before(const std::string &a, const std::string &b)
{
    std::istringstream in_a(a);
    std::istringstream in_b(b);
    unsigned long x = 0;
    unsigned long y = 0;
    for (;;) {
        const bool more_a = static_cast<bool>(in_a >> x);
        const bool more_b = static_cast<bool>(in_b >> y);
        if (!more_a || !more_b)
            return !more_a && more_b;
        if (x != y)
            return x < y;
        in_a.ignore(1);
        in_b.ignore(1);
    }
}

// The code points that DerivedAge.txt assigns in a version after floor, or
// none where the file is missing.
std::vector<bool> database_after(const std::string &path, const std::string &floor)
{
    return database_where(path, [&floor](const std::string &field) {
        const std::vector<std::string> age = words_of(field);
        return age.size() == 1 && version_before(floor, age[0]);
    });
}

// The union of the sets a file gives each of the values.
std::vector<bool> database_any(const std::string &path, std::initializer_list<const char *> values)
{
    std::vector<bool> set;
    for (const char *value : values) {
        const std::vector<bool> one = database_set(path, value);
        set.resize(one.size());
        for (std::size_t cp = 0; cp < one.size(); ++cp)
            set[cp] = set[cp] || one[cp];
    }
    return set;
}

// Each code point's Joining_Type by ArabicShaping.txt, with the Mn, Me and
// Cf it leaves out transparent and Join_Causing as U, as the rule takes
// them; none where the file is missing.
std::vector<char> database_joining(const std::string &folder)
{
    std::ifstream in(folder + "/ArabicShaping.txt");
    if (!in)
        return {};
    std::vector<char> types(0x110000, 'U');
    std::vector<bool> listed(0x110000);
    std::string line;
    while (std::getline(in, line)) {
        line.resize(std::min(line.find('#'), line.size()));
        std::vector<std::string> fields;
        for (std::size_t at = 0; at <= line.size();) {
            const std::size_t end = std::min(line.find(';', at), line.size());
            const std::vector<std::string> words = words_of(line.substr(at, end - at));
            fields.push_back(words.empty() ? "" : words[0]);
            at = end + 1;
        }
        if (fields.size() < 3 || fields[0].empty())
            continue;
        const auto cp = static_cast<std::uint32_t>(std::stoul(fields[0], nullptr, 16));
        listed[cp] = true;
        types[cp] = fields[2] == "C" ? 'U' : fields[2].at(0);
    }
    const std::vector<bool> unlisted_transparent =
        database_any(folder + "/extracted/DerivedGeneralCategory.txt", {"Mn", "Me", "Cf"});
    for (std::size_t cp = 0; cp < unlisted_transparent.size(); ++cp)
        if (unlisted_transparent[cp] && !listed[cp])
            types[cp] = 'T';
    return types;
}

// The code points of each RGI emoji ZWJ sequence of emoji-zwj-sequences.txt.
std::vector<std::vector<std::uint32_t>> database_zwj_sequences(const std::string &folder)
{
    std::ifstream in(folder + "/emoji/emoji-zwj-sequences.txt");
    std::vector<std::vector<std::uint32_t>> found;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t semi = line.find(';');
        if (line.empty() || line[0] == '#' || semi == std::string::npos)
            continue;
        const std::vector<std::string> words = words_of(line.substr(0, semi));
        std::vector<std::uint32_t> points(words.size());
        std::transform(words.begin(), words.end(), points.begin(), [](const std::string &point) {
            return static_cast<std::uint32_t>(std::stoul(point, nullptr, 16));
        });
        found.push_back(points);
    }
    return found;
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
    std::vector<bool> after_floor;
    std::vector<bool> combining;
    std::vector<bool> virama;
    std::vector<char> joining;
    std::vector<std::vector<std::uint32_t>> zwj_sequences;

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
          sequences(database_sequences(folder)), tag_sequences(database_tag_sequences(folder)),
          after_floor(database_after(folder + "/DerivedAge.txt", unicode_age_floor)),
          combining(database_any(folder + "/auxiliary/GraphemeBreakProperty.txt",
                                 {"Extend", "SpacingMark", "Prepend", "ZWJ", "V", "T"})),
          virama(database_set(folder + "/extracted/DerivedCombiningClass.txt", "9")),
          joining(database_joining(folder)), zwj_sequences(database_zwj_sequences(folder))
    {
        const std::vector<bool> marks =
            database_any(folder + "/extracted/DerivedGeneralCategory.txt", {"Mn", "Mc", "Me"});
        for (std::size_t cp = 0; cp < marks.size() && cp < combining.size(); ++cp)
            combining[cp] = combining[cp] || marks[cp];
    }

    bool complete() const
    {
        return !version.empty() && !ignorable.empty() && !unassigned.empty() &&
               !ideograph.empty() && !sequences.empty() && !tag_sequences.empty() &&
               !after_floor.empty() && !combining.empty() && !virama.empty() && !joining.empty() &&
               !zwj_sequences.empty();
    }

    // Whether every code point of a sequence is assigned by the age floor.
    bool by_the_floor(const std::vector<std::uint32_t> &points) const
    {
        return std::none_of(points.begin(), points.end(),
                            [this](std::uint32_t cp) { return after_floor[cp] || unassigned[cp]; });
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

// Characters whose Grapheme_Cluster_Break a later version of Unicode
// changed from or to one that combines into a cell: 16.0 took U+11A3A
// ZANABAZAR SQUARE CLUSTER-INITIAL LETTER RA out of Prepend.
const std::vector<std::uint32_t> grapheme_changed = {0x11A3A};

// Characters whose Joining_Type a later version changed: 16.0 made U+1171E
// AHOM CONSONANT SIGN MEDIAL RA a spacing mark (Mc), which ArabicShaping.txt
// leaves out, so it is no longer transparent.
const std::vector<std::uint32_t> joining_changed = {0x1171E};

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
        older = version_before(d.version, unicode_tables_version);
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
        if (is_after_age_floor(cp) != d.after_floor[cp])
            differs(cp, is_after_age_floor(cp), "assigned after the age floor");
        if (combines_into_cell(cp) != d.combining[cp] && (same || !in_list(cp, grapheme_changed)))
            differs(cp, combines_into_cell(cp), "a character that combines into a cell");
        if (is_virama(cp) != d.virama[cp])
            differs(cp, is_virama(cp), "a virama");
        if (joining_type(cp) != d.joining[cp] && (same || !in_list(cp, joining_changed)) &&
            ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << " has the Joining_Type " << joining_type(cp)
                          << " in the tables and " << d.joining[cp] << " in the database";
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
// the selector only hides. A base assigned after the age floor is escaped,
// and the selector after it.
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
        if (is_after_age_floor(base)) {
            if (shown(name, true) != octal_escaped(name) && ++mismatches <= 10)
                ADD_FAILURE() << "U+" << std::hex << base << ", assigned after the age floor, U+"
                              << selector << " shows as \"" << shown(name, true) << '"';
            continue;
        }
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
        const bool mark =
            d.concatenation_mark[cp] && !is_unassigned_code_point(cp) && !is_after_age_floor(cp);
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

// Between two ideographs an ideographic selector shows, and a short
// selector only where the database lists it with the first; every other
// default-ignorable or format character is escaped, the joiners too: they
// join no ideographs.
TEST_P(UnicodeDatabase, AfterAnIdeographOnlyItsSelectorsShow)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    const std::uint32_t ideograph_cp = 0x8FBB;
    int mismatches = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (!d.ignorable[cp] && !d.invisible_format(cp))
            continue;
        const bool shows =
            (cp >= 0xE0100 && cp <= 0xE01EF) || is_variation_sequence(ideograph_cp, cp);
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
        ShownSoFar so_far;
        so_far.before = 'a';
        const std::size_t n =
            shown_length(reinterpret_cast<const unsigned char *>(bytes.c_str()), so_far, true);
        if ((n != 0 || so_far.before != 0) && ++mismatches <= 10)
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

// No tag sequence the database recommends fits a cell (the black flag, 5
// tags and the cancel tag): each shows its black flag, and its tags escaped.
TEST_P(UnicodeDatabase, EachRecommendedTagSequenceShowsItsFlagAlone)
{
    SCOPED_TRACE(compared);
    for (const auto &[flag, text] : db().tag_sequences) {
        const std::string name = concat({utf8_of(flag), tags_of(text), utf8_of(0xE007F), ".pcx"});
        EXPECT_EQ(concat({utf8_of(flag), octal_escaped(tags_of(text) + utf8_of(0xE007F)), ".pcx"}),
                  shown(name, true))
            << text;
    }
}

namespace {

// What the rule shows of name in UTF-8, in memory: the loop of write_shown,
// for the tests that try every code point.
std::string shown_in_memory(const std::string &name)
{
    std::string out;
    const auto *s = reinterpret_cast<const unsigned char *>(name.c_str());
    ShownSoFar so_far;
    while (*s != 0) {
        const std::size_t n = shown_length(s, so_far, true);
        if (n > 0) {
            out.append(reinterpret_cast<const char *>(s), n);
            s += n;
        } else {
            out += octal_escaped(std::string(1, static_cast<char>(*s++)));
        }
    }
    return out;
}

std::string utf8_of_all(const std::vector<std::uint32_t> &points)
{
    std::string s;
    for (const std::uint32_t cp : points)
        s += utf8_of(cp);
    return s;
}

} // namespace

// Each code point assigned after the age floor is escaped, wherever it is.
TEST_P(UnicodeDatabase, EachCharacterAssignedAfterTheFloorIsEscaped)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    int mismatches = 0;
    for (std::uint32_t cp = 0xA0; cp < 0x110000; ++cp) {
        if (!d.after_floor[cp] || !both_assign(cp))
            continue;
        for (const char *before : {"a", "\xC3\xA9"}) {
            const std::string name = concat({before, utf8_of(cp)});
            if (shown_in_memory(name) != concat({before, octal_escaped(utf8_of(cp))}) &&
                ++mismatches <= 10)
                ADD_FAILURE() << "U+" << std::hex << cp << ", assigned after Unicode "
                              << unicode_age_floor << ", shows as \"" << shown_in_memory(name)
                              << '"';
        }
    }
    EXPECT_EQ(0, mismatches);
}

// The tables' ZWJ sequences are the database's whose every code point the
// age floor has: exactly those, of the tables' version; of another, those of
// the older are among those of the newer.
TEST_P(UnicodeDatabase, ZwjSequencesAreTheDatabases)
{
    SCOPED_TRACE(compared);
    std::vector<std::string> listed;
    for (const auto &points : db().zwj_sequences)
        if (db().by_the_floor(points))
            listed.push_back(utf8_of_all(points));
    std::vector<std::string> tables;
    for (std::size_t i = 0; i < emoji_zwj_sequences_count; ++i)
        tables.emplace_back(&emoji_zwj_sequences[emoji_zwj_sequence_starts[i]],
                            emoji_zwj_sequence_starts[i + 1] - emoji_zwj_sequence_starts[i]);
    std::sort(listed.begin(), listed.end());
    EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end()));
    std::sort(tables.begin(), tables.end());
    const std::vector<std::string> &fewer = same || older ? listed : tables;
    const std::vector<std::string> &more = same || older ? tables : listed;
    std::vector<std::string> missing;
    std::set_difference(fewer.begin(), fewer.end(), more.begin(), more.end(),
                        std::back_inserter(missing));
    EXPECT_EQ(0U, missing.size()) << (missing.empty() ? "" : octal_escaped(missing[0]))
                                  << " is a ZWJ sequence of the older, not of the newer";
    if (same) {
        EXPECT_EQ(listed.size(), tables.size());
    }
    for (const std::string &sequence : listed)
        EXPECT_TRUE(is_emoji_zwj_sequence(sequence.data(), sequence.size()) ||
                    !std::binary_search(tables.begin(), tables.end(), sequence))
            << octal_escaped(sequence);
    // One code point less, or a byte less, is none.
    for (const std::string &sequence : tables) {
        EXPECT_FALSE(is_emoji_zwj_sequence(sequence.data(), sequence.size() - 1) &&
                     !std::binary_search(tables.begin(), tables.end(),
                                         sequence.substr(0, sequence.size() - 1)))
            << octal_escaped(sequence);
    }
}

// Each RGI ZWJ sequence shows whole where a cell holds it (6 code points, 21
// bytes); a longer one has a joiner escaped where the cell runs out, and
// decodes back. With its last emoji put in place of one that ends no
// sequence, its last joiner is escaped: it would join nothing.
TEST_P(UnicodeDatabase, EachZwjSequenceShowsWhereACellHoldsIt)
{
    SCOPED_TRACE(compared);
    const std::uint32_t grinning = 0x1F600;
    int mismatches = 0;
    for (const auto &points : db().zwj_sequences) {
        if (!db().by_the_floor(points) ||
            (!same && std::any_of(points.begin(), points.end(),
                                  [this](std::uint32_t cp) { return !both_assign(cp); })))
            continue;
        EXPECT_FALSE(in_list(grinning, points)) << "a sequence with U+1F600";
        const std::string name = utf8_of_all(points);
        const bool fits = points.size() <= 6 && name.size() <= 21;
        const std::string got = shown_in_memory(name);
        if ((fits ? got != name : got == name || unescaped(got) != name) && ++mismatches <= 10)
            ADD_FAILURE() << octal_escaped(name) << " of " << points.size() << " code points and "
                          << name.size() << " bytes shows as \"" << got << '"';
        std::vector<std::uint32_t> spoilt(
            points.begin(), std::find(points.rbegin(), points.rend(), 0x200DU).base());
        spoilt.push_back(grinning);
        const std::string other = shown_in_memory(utf8_of_all(spoilt));
        const std::string ending = concat({octal_escaped(utf8_of(0x200D)), utf8_of(grinning)});
        if (other.compare(other.size() - std::min(other.size(), ending.size()), ending.size(),
                          ending) != 0 &&
            ++mismatches <= 10)
            ADD_FAILURE() << octal_escaped(name) << " ending in U+1F600 shows as \"" << other
                          << '"';
    }
    EXPECT_EQ(0, mismatches);
}

// A joiner and a non-joiner show after each virama, before a letter; after
// any other mark they are escaped. A non-joiner shows between each letter
// that joins the next (Joining_Type L or D) and alef, which joins the one
// before it, and between beh and each letter that joins the one before it
// (R or D); next to every other character that draws, it is escaped.
TEST_P(UnicodeDatabase, JoinersShowWhereIdnaAllowsThem)
{
    SCOPED_TRACE(compared);
    const Database &d = db();
    const std::string ka = utf8_of(0x915);
    const std::string ssa = utf8_of(0x937);
    const std::string alef = utf8_of(0x627);
    const std::string beh = utf8_of(0x628);
    int mismatches = 0;
    const auto expect = [&mismatches](const std::string &name, bool joiner_shown,
                                      const std::string &joiner, std::uint32_t cp) {
        std::string want = name;
        if (!joiner_shown)
            want.replace(want.find(joiner), joiner.size(), octal_escaped(joiner));
        if (shown_in_memory(name) != want && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << ": \"" << octal_escaped(name)
                          << "\" shows as \"" << shown_in_memory(name) << "\", not \"" << want
                          << '"';
    };
    for (std::uint32_t cp = 0xA0; cp < 0x110000; ++cp) {
        if (!drawn(cp) || !both_assign(cp) || d.after_floor[cp] || (cp >= 0xD800 && cp <= 0xDFFF))
            continue;
        const std::string c = utf8_of(cp);
        if (d.combining[cp] && d.joining[cp] == 'T') {
            for (const std::uint32_t joiner : {0x200DU, 0x200CU})
                expect(concat({ka, c, utf8_of(joiner), ssa}), d.virama[cp], utf8_of(joiner), cp);
            continue;
        }
        if (d.combining[cp])
            continue;
        const char type = d.joining[cp];
        const std::string zwnj = utf8_of(0x200C);
        expect(concat({c, zwnj, alef}), type == 'L' || type == 'D', zwnj, cp);
        expect(concat({beh, zwnj, c, ".pcx"}), type == 'R' || type == 'D', zwnj, cp);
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
    const std::string zwj = "\xE2\x80\x8D";
    const std::string zwnj = "\xE2\x80\x8C";
    const std::string keycap = "\xE2\x83\xA3";
    const std::string flag = utf8_of(0x1F3F4);
    const std::string cancel = utf8_of(0xE007F);
    const std::string sun = "\xE6\x97\xA5";
    const auto repeated = [](const std::string &piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    const auto acutes = [&repeated](int times) { return repeated("\xCC\x81", times); };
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
        {"FamilyOfThree", utf8_of(0x1F468) + zwj + utf8_of(0x1F469) + zwj + utf8_of(0x1F467), ""},
        {"BlackBird", utf8_of(0x1F426) + zwj + utf8_of(0x2B1B) + ".pcx", ""},
        {"PirateFlag", flag + zwj + utf8_of(0x2620) + fe0f, ""},
        {"SkinTone", utf8_of(0x1F44B) + utf8_of(0x1F3FD) + ".pcx", ""},
        {"FiveMarksFillACell", "e\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81.pcx", ""},
        {"MarksUpToTwentyOneBytes",
         utf8_of(0x1F600) + utf8_of(0x1E000) + utf8_of(0x1E000) + utf8_of(0x1E000) +
             "\xE2\x83\x90\xCC\x81",
         ""},
        {"KeycapWithThreeMarks", "1" + fe0f + keycap + "\xCC\x81\xCC\x81\xCC\x81", ""},
        {"SixRegionalIndicators",
         utf8_of(0x1F1E9) + utf8_of(0x1F1EA) + utf8_of(0x1F1EB) + utf8_of(0x1F1F7) +
             utf8_of(0x1F1EE) + utf8_of(0x1F1F9),
         ""},
        {"HangulJamo", utf8_of(0x1112) + utf8_of(0x1161) + utf8_of(0x11AB) + ".pcx", ""},
        {"AssignedInTheFloorsVersion", utf8_of(0x1F970) + ".pcx", ""},
        {"NonJoinerAfterVirama", utf8_of(0x0915) + utf8_of(0x094D) + zwnj + utf8_of(0x0937), ""},
        {"NonJoinerBeforeATransparentMark", utf8_of(0x6CC) + zwnj + utf8_of(0x64B) + utf8_of(0x62E),
         ""},
        {"NonJoinerAfterATransparentMark", utf8_of(0x6CC) + utf8_of(0x64B) + zwnj + utf8_of(0x62E),
         ""},
        {"NonJoinerBeforeARightJoiningLetter", utf8_of(0x628) + zwnj + utf8_of(0x627), ""},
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
        {"BackslashBeforeDigitAndEight", "a\\18x", ""},
        {"BackslashBeforeDigitAndNine", "a\\19x", ""},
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
        {"FlagOfEngland", "a" + england + ".pcx", "a" + flag + esc(england_tags + cancel) + ".pcx"},
        {"FlagOfScotland", flag_of("gbsct") + ".pcx",
         flag + esc(tags_of("gbsct") + cancel) + ".pcx"},
        {"FlagOfWales", flag_of("gbwls"), flag + esc(tags_of("gbwls") + cancel)},
        {"SelectorAfterTagSequence", england + fe0f, flag + esc(england_tags + cancel + fe0f)},
        {"JoinerAfterTagSequence", england + zwj + sun,
         flag + esc(england_tags + cancel + zwj) + sun},
        {"SixMarks", "e" + acutes(6), "e" + acutes(5) + esc(acutes(1))},
        {"SevenMarks", "e" + acutes(7) + "x", "e" + acutes(5) + esc(acutes(1)) + acutes(1) + "x"},
        {"MarksAtTheStart", acutes(6), acutes(5) + esc(acutes(1))},
        {"ThaiToneMarks", utf8_of(0xE01) + repeated(utf8_of(0xE48), 6),
         utf8_of(0xE01) + repeated(utf8_of(0xE48), 5) + esc(utf8_of(0xE48))},
        {"FourByteMarksPastTwentyOneBytes", utf8_of(0x1F600) + repeated(utf8_of(0x1E000), 5),
         utf8_of(0x1F600) + repeated(utf8_of(0x1E000), 4) + esc(utf8_of(0x1E000))},
        {"TwoByteMarkPastTwentyOneBytes",
         utf8_of(0x1F600) + repeated(utf8_of(0x1E000), 4) + acutes(1),
         utf8_of(0x1F600) + repeated(utf8_of(0x1E000), 4) + esc(acutes(1))},
        {"FamilyOfFour",
         utf8_of(0x1F468) + zwj + utf8_of(0x1F469) + zwj + utf8_of(0x1F467) + zwj +
             utf8_of(0x1F466),
         utf8_of(0x1F468) + zwj + utf8_of(0x1F469) + zwj + utf8_of(0x1F467) + esc(zwj) +
             utf8_of(0x1F466)},
        {"KissWithSkinTones",
         utf8_of(0x1F469) + utf8_of(0x1F3FB) + zwj + utf8_of(0x2764) + fe0f + zwj +
             utf8_of(0x1F48B) + zwj + utf8_of(0x1F468) + utf8_of(0x1F3FC),
         utf8_of(0x1F469) + utf8_of(0x1F3FB) + esc(zwj) + utf8_of(0x2764) + fe0f + esc(zwj) +
             utf8_of(0x1F48B) + esc(zwj) + utf8_of(0x1F468) + utf8_of(0x1F3FC)},
        {"FamilyWithAMark",
         utf8_of(0x1F468) + zwj + utf8_of(0x1F469) + zwj + utf8_of(0x1F467) + acutes(2),
         utf8_of(0x1F468) + zwj + utf8_of(0x1F469) + zwj + utf8_of(0x1F467) + acutes(1) +
             esc(acutes(1))},
        {"JoinerBetweenAccentedLetters", "\xC3\xA9" + zwj + "\xC3\xA9",
         "\xC3\xA9" + esc(zwj) + "\xC3\xA9"},
        {"NonJoinerBetweenAccentedLetters",
         "a\xC3\xA9" + zwnj +
             "\xC3\xA9"
             "b",
         "a\xC3\xA9" + esc(zwnj) +
             "\xC3\xA9"
             "b"},
        {"JoinerBetweenBirds", utf8_of(0x1F426) + zwj + utf8_of(0x1F426),
         utf8_of(0x1F426) + esc(zwj) + utf8_of(0x1F426)},
        {"JoinerOfFacesInNoSequence", utf8_of(0x1F600) + zwj + utf8_of(0x1F600),
         utf8_of(0x1F600) + esc(zwj) + utf8_of(0x1F600)},
        {"JoinerAfterViramaAtTheEnd", utf8_of(0x0915) + utf8_of(0x094D) + zwj,
         utf8_of(0x0915) + utf8_of(0x094D) + esc(zwj)},
        {"NonJoinerAfterALetterThatJoinsNothing", utf8_of(0x627) + zwnj + utf8_of(0x62E),
         utf8_of(0x627) + esc(zwnj) + utf8_of(0x62E)},
        {"NonJoinerBeforeALeftJoiningLetter", utf8_of(0x628) + zwnj + utf8_of(0xA872),
         utf8_of(0x628) + esc(zwnj) + utf8_of(0xA872)},
        {"NonJoinerBeforeAnEscapedMark", utf8_of(0x6CC) + zwnj + "\xC2\xAD" + utf8_of(0x62E),
         utf8_of(0x6CC) + esc(zwnj + "\xC2\xAD") + utf8_of(0x62E)},
        {"NonJoinerAfterAnEscapedMark", utf8_of(0x6CC) + "\xC2\xAD" + zwnj + utf8_of(0x62E),
         utf8_of(0x6CC) + esc("\xC2\xAD" + zwnj) + utf8_of(0x62E)},
        {"AssignedAfterTheFloor", utf8_of(0x1F971) + ".pcx", esc(utf8_of(0x1F971)) + ".pcx"},
        {"ShakingFace", "rep" + utf8_of(0x1FAE8) + "ort.pcx",
         "rep" + esc(utf8_of(0x1FAE8)) + "ort.pcx"},
        {"EgyptianOfUnicode15", utf8_of(0x13440), esc(utf8_of(0x13440))},
        {"IdeographOfExtensionI", utf8_of(0x2EBF0), esc(utf8_of(0x2EBF0))},
        // tmux 3.5 puts five regional indicators into one cell of 20 bytes.
        {"MarkAfterFiveRegionalIndicators",
         utf8_of(0x1F1E9) + utf8_of(0x1F1EA) + utf8_of(0x1F1EB) + utf8_of(0x1F1F7) +
             utf8_of(0x1F1EE) + acutes(1),
         utf8_of(0x1F1E9) + utf8_of(0x1F1EA) + utf8_of(0x1F1EB) + utf8_of(0x1F1F7) +
             utf8_of(0x1F1EE) + esc(acutes(1))},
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
// its tags and added before each and at the end. Only a recommended one
// that a cell holds whole would show its tags, and none does: England's
// flag is 7 code points and 28 bytes. Each shows the black flag alone.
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
                // Built piece by piece: GCC 16 warns falsely on an insert here.
                std::vector<std::uint32_t> added;
                for (std::size_t i = 0; i <= tags.size(); ++i) {
                    if (i == at)
                        added.push_back(cp);
                    if (i < tags.size())
                        added.push_back(tags[i]);
                }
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
        ShownSoFar so_far;
        const std::size_t got =
            shown_length(reinterpret_cast<const unsigned char *>(name.c_str()), so_far, true);
        const bool fits = 1 + ended + 1 <= 6 && 4 + 4 * ended + 4 <= 21;
        const std::size_t want = valid && fits ? 4 + 4 * ended + 4 : 4;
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
                ShownSoFar so_far;
                so_far.before = base;
                const std::size_t got = shown_length(
                    reinterpret_cast<const unsigned char *>(rest.c_str()), so_far, true);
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
