// Writes a file name as data: byte for byte to scripts, and on a terminal
// with every byte escaped that could act as a command there or hide in the
// name, in a form that decodes back to the name.
#include "path_output.hpp"

#include "unicode_tables.hpp"

#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr unsigned utf8_code_page = 65001;

bool is_printable_ascii(unsigned char c)
{
    return c >= 0x20 && c < 0x7F;
}

// A name of printable ASCII without a backslash, and not ending in a
// blank, is the common case; it needs neither the terminal check nor the
// locale.
bool needs_care(const char *text)
{
    char last = '\0';
    for (; *text != '\0'; ++text) {
        if (!is_printable_ascii(static_cast<unsigned char>(*text)) || *text == '\\')
            return true;
        last = *text;
    }
    return last == ' ';
}

#ifdef _WIN32
// A console, not merely a character device: NUL is one too, and takes bytes.
bool is_console(FILE *out)
{
    DWORD mode = 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the CRT hands out handles as integers
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    return GetConsoleMode(handle, &mode) != 0;
}
#endif

bool is_terminal(FILE *out)
{
#ifdef _WIN32
    return is_console(out);
#else
    return isatty(fileno(out)) != 0;
#endif
}

// The terminal's character set. On POSIX hosts it is the locale's, looked up
// as the C library looks it up, but decided here rather than by setlocale(),
// because the C libraries differ on what no setting means (glibc takes C,
// musl C.UTF-8), and every build must print the same bytes. A Windows
// console decodes by its output code page, which the manifest's UTF-8 ANSI
// code page leaves at the OEM one unless the user changes it (chcp 65001).
bool terminal_takes_utf8()
{
#ifdef _WIN32
    return code_page_is_utf8(GetConsoleOutputCP());
#else
    const char *value = getenv("LC_ALL");
    if (value == nullptr || *value == '\0')
        value = getenv("LC_CTYPE");
    if (value == nullptr || *value == '\0')
        value = getenv("LANG");
    return value != nullptr && locale_is_utf8(value);
#endif
}

char to_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the characters from text to end spell lower, in any case.
bool same_letters(const char *text, const char *end, const char *lower)
{
    for (; text != end; ++text, ++lower)
        if (*lower == '\0' || to_lower(*text) != *lower)
            return false;
    return *lower == '\0';
}

// Characters that a terminal obeys although they print nothing: the bidi
// embeddings, overrides, isolates and marks, which reorder what follows
// ("Trojan Source", CVE-2021-42574), and the line and paragraph separators,
// which can make one name look like two lines.
bool reorders_or_breaks(unsigned code_point)
{
    return code_point == 0x061C || code_point == 0x200E || code_point == 0x200F ||
           (code_point >= 0x2028 && code_point <= 0x202E) ||
           (code_point >= 0x2066 && code_point <= 0x2069);
}

// The index of the entry that a binary search of count sorted entries
// finds to match, or count: order(entry) is negative where what is sought
// comes before the entry, positive where it comes after, and zero where the
// entry matches.
template <typename Entry, typename Order>
size_t index_of(const Entry *entries, size_t count, Order order)
{
    size_t low = 0;
    size_t high = count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int side = order(entries[middle]);
        if (side < 0)
            high = middle;
        else if (side > 0)
            low = middle + 1;
        else
            return middle;
    }
    return count;
}

// Whether a binary search of count sorted entries finds one that matches
// (order as for index_of).
template <typename Entry, typename Order>
bool found(const Entry *entries, size_t count, Order order)
{
    return index_of(entries, count, order) < count;
}

// The index of the range of count sorted, disjoint ranges that holds
// code_point, or count.
size_t range_of(const CodeRange *ranges, size_t count, unsigned code_point)
{
    return index_of(ranges, count, [code_point](const CodeRange &r) {
        return code_point < r.first ? -1 : code_point > r.last ? 1 : 0;
    });
}

// Whether code_point is in one of count sorted, disjoint ranges.
bool in_ranges(const CodeRange *ranges, size_t count, unsigned code_point)
{
    return range_of(ranges, count, code_point) < count;
}

// A code point that a terminal of the age floor's C library does not know:
// unassigned, or assigned since.
bool is_unknown(unsigned code_point)
{
    return is_unassigned_code_point(code_point) || is_after_age_floor(code_point);
}

// Characters that draw nothing: the default-ignorable ones and the format
// characters.
bool draws_nothing(unsigned code_point)
{
    return is_default_ignorable(code_point) || is_format_character(code_point);
}

// A character that a terminal draws as itself: past the C1 controls, and
// none that reorders, breaks the line, draws nothing or is unknown.
bool draws(unsigned code_point)
{
    return code_point >= 0xA0 && !reorders_or_breaks(code_point) && !draws_nothing(code_point) &&
           !is_unknown(code_point);
}

constexpr unsigned zero_width_non_joiner = 0x200C;
constexpr unsigned zero_width_joiner = 0x200D;

// The zero-width non-joiner and joiner: Persian and Indic names and emoji
// sequences are spelt with them; anywhere else they join nothing and hide.
bool is_joiner(unsigned code_point)
{
    return code_point == zero_width_non_joiner || code_point == zero_width_joiner;
}

// The selectors that ask for one form of the character before them: emoji
// or text style, a CJK ideograph's variant, a Mongolian letter's form.
bool is_variation_selector(unsigned code_point)
{
    return (code_point >= 0xFE00 && code_point <= 0xFE0F) ||
           (code_point >= 0xE0100 && code_point <= 0xE01EF) ||
           (code_point >= 0x180B && code_point <= 0x180D) || code_point == 0x180F;
}

// The regional indicators, pairs of which are flags. tmux 3.5 puts one into
// the cell of any character past ASCII before it, where it fits, and
// otherwise into a cell of its own.
bool is_regional_indicator(unsigned code_point)
{
    return code_point >= 0x1F1E6 && code_point <= 0x1F1FF;
}

constexpr unsigned black_flag = 0x1F3F4;
constexpr unsigned cancel_tag = 0xE007F;
constexpr unsigned emoji_selector = 0xFE0F;
constexpr unsigned combining_keycap = 0x20E3;

// The length of the well-formed UTF-8 sequence of two to four bytes at s,
// with its code point in code_point, or 0. The byte ranges are those of the
// Unicode standard's table of well-formed sequences, which already leave
// out overlong forms, surrogates and values past U+10FFFF. The terminating
// NUL is no continuation byte, so a cut-short sequence stops the scan there.
size_t decode(const unsigned char *s, unsigned &code_point)
{
    const unsigned lead = s[0];
    unsigned low = 0x80;
    unsigned high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        low = 0xA0;
        length = 3;
    } else if (lead == 0xED) {
        high = 0x9F;
        length = 3;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        length = 3;
    } else if (lead == 0xF0) {
        low = 0x90;
        length = 4;
    } else if (lead == 0xF4) {
        high = 0x8F;
        length = 4;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        length = 4;
    } else {
        return 0;
    }
    if (s[1] < low || s[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    // The lead byte keeps 5, 4 or 3 bits of the code point, each
    // continuation byte 6.
    code_point = lead & (0x7FU >> length);
    for (size_t i = 1; i < length; ++i)
        code_point = code_point << 6U | (s[i] & 0x3FU);
    return length;
}

constexpr unsigned first_tag = 0xE0020;
constexpr unsigned last_tag = 0xE007E;
// A tag is the ASCII character it stands for, moved up by this.
constexpr unsigned tag_offset = 0xE0000;
constexpr unsigned braille_blank = 0x2800;

// The length of the tags and the cancel tag that end an emoji tag sequence
// such as the flag of England (U+1F3F4, tags g b e n g, U+E007F), starting
// at s just after the flag, or 0 when there is no such ending; their count
// in tags. Only the sequences Unicode recommends draw as a flag; the black
// flag draws alone before any other tags, which would hide their text.
size_t tag_sequence_end(const unsigned char *s, unsigned &tags)
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
    char text[emoji_tag_text_size] = {};
    char *const letters = &text[0];
    size_t length = 0;
    tags = 0;
    for (;;) {
        unsigned code_point = 0;
        const size_t n = decode(s + length, code_point);
        if (n == 0)
            return 0;
        length += n;
        ++tags;
        if (code_point == cancel_tag)
            return is_emoji_tag_sequence(&text[0]) ? length : 0;
        if (code_point < first_tag || code_point > last_tag || tags == emoji_tag_text_size)
            return 0;
        letters[tags - 1] = static_cast<char>(code_point - tag_offset);
    }
}

// Whether the keycap base before s and the selector at s, of n bytes, are
// followed by the combining keycap, as in 1 U+FE0F U+20E3.
bool in_keycap(unsigned before, const unsigned char *s, size_t n)
{
    const bool base = (before >= '0' && before <= '9') || before == '#' || before == '*';
    unsigned next = 0;
    return base && decode(s + n, next) != 0 && next == combining_keycap;
}

constexpr unsigned first_ideographic_selector = 0xE0100;
constexpr unsigned last_ideographic_selector = 0xE01EF;

// Whether a variation selector may follow before: after a base that the
// Unicode Character Database gives a variation sequence with it (the table
// leaves out ASCII bases: a selector there only hides), after a unified ideograph for
// the ideographic selectors, or as the emoji selector of a keycap. A
// selector after any other character selects nothing and draws nothing.
bool selects(unsigned before, unsigned selector, const unsigned char *s, size_t n)
{
    if (selector >= first_ideographic_selector && selector <= last_ideographic_selector)
        return is_unified_ideograph(before);
    if (is_variation_sequence(before, selector))
        return true;
    return selector == emoji_selector && in_keycap(before, s, n);
}

// Whether a cell that holds what so_far says has room for one more code
// point of n bytes.
bool fits(const ShownSoFar &so_far, size_t n)
{
    return so_far.cell_code_points < cell_most_code_points &&
           so_far.cell_bytes + n <= cell_most_bytes;
}

// Whether the characters at s, shown after what so_far says, are
// transparent ones (Joining_Type T) up to one that joins the character
// before it (R or D), all of them shown: the right side of a non-joiner
// between letters that join.
bool joins_from_after(const unsigned char *s, ShownSoFar so_far)
{
    for (;;) {
        unsigned code_point = 0;
        if (decode(s, code_point) == 0)
            return false;
        const size_t n = shown_length(s, so_far, true);
        const char type = joining_type(code_point);
        if (n == 0 || (type != 'T' && type != 'R' && type != 'D'))
            return false;
        if (type != 'T')
            return true;
        s += n;
    }
}

// Whether the character at s, of n bytes, is a blank that ends the name,
// where it would not be seen: a White_Space character, or the braille
// pattern blank, which draws as one.
bool ends_in_blank(unsigned code_point, const unsigned char *s, size_t n)
{
    return s[n] == '\0' && (is_white_space(code_point) || code_point == braille_blank);
}

// Whether the backslash at s is followed by what reads as an escape of the
// tool's own, \000 to \377.
bool starts_escape(const unsigned char *s)
{
    return s[1] >= '0' && s[1] <= '3' && s[2] >= '0' && s[2] <= '7' && s[3] >= '0' && s[3] <= '7';
}

// Sequence i of the ZWJ table, as its first byte and its length.
const char *zwj_sequence(size_t i, size_t &length)
{
    length = static_cast<size_t>(emoji_zwj_sequence_starts[i + 1] - emoji_zwj_sequence_starts[i]);
    return &emoji_zwj_sequences[emoji_zwj_sequence_starts[i]];
}

// Whether some sequence of the ZWJ table begins with the length bytes at
// key (whole: is one of them).
bool zwj_sequence_found(const char *key, size_t length, bool whole)
{
    return found(&emoji_zwj_sequence_starts[0], emoji_zwj_sequences_count,
                 [key, length, whole](const unsigned short &start) {
                     size_t entry_length = 0;
                     const char *entry = zwj_sequence(
                         static_cast<size_t>(&start - &emoji_zwj_sequence_starts[0]), entry_length);
                     const size_t common = entry_length < length ? entry_length : length;
                     int side = memcmp(key, entry, common);
                     if (side == 0 && entry_length != length && (whole || entry_length < length))
                         side = entry_length < length ? 1 : -1;
                     return side;
                 });
}

// The length of the longest RGI emoji ZWJ sequence that s begins with and
// a cell holds whole, or 0.
size_t zwj_sequence_at(const unsigned char *s)
{
    // The sorted table's first and last sequences bound the byte they
    // begin with: most characters are out of that at once.
    size_t last_length = 0;
    const char *last = zwj_sequence(emoji_zwj_sequences_count - 1, last_length);
    if (*s < static_cast<unsigned char>(emoji_zwj_sequences[0]) ||
        *s > static_cast<unsigned char>(*last))
        return 0;
    const auto *key = reinterpret_cast<const char *>(s);
    size_t longest = 0;
    size_t length = 0;
    for (unsigned code_points = 1; code_points <= cell_most_code_points; ++code_points) {
        unsigned code_point = 0;
        const size_t n = decode(s + length, code_point);
        if (n == 0 || length + n > cell_most_bytes)
            break;
        length += n;
        if (!zwj_sequence_found(key, length, false))
            break;
        if (zwj_sequence_found(key, length, true))
            longest = length;
    }
    return longest;
}

// The bytes left of the emoji ZWJ sequence being shown once the character
// at s, of n bytes, is: the rest of the one it is in, or, where it starts a
// cell, of the longest that begins with it.
size_t sequence_left(const ShownSoFar &previous, const unsigned char *s, size_t n, bool extends)
{
    if (previous.sequence_left >= n)
        return previous.sequence_left - n;
    if (extends)
        return 0;
    const size_t sequence = zwj_sequence_at(s);
    return sequence > n ? sequence - n : 0;
}

// The cell the character code_point, of n bytes, goes into, as what it
// holds before it: the one being drawn where it combines, a joiner joins it
// there, or a regional indicator meets a character past ASCII in it (and
// extends is set); else an empty one of its own.
ShownSoFar cell_of(unsigned code_point, const ShownSoFar &previous, size_t n, bool &extends)
{
    const bool regional =
        is_regional_indicator(code_point) && previous.cell_bytes > 1 && fits(previous, n);
    extends = combines_into_cell(code_point) || is_joiner(previous.before) || regional;
    ShownSoFar cell = previous;
    if (!extends) {
        cell.cell_code_points = 0;
        cell.cell_bytes = 0;
    }
    return cell;
}

// Where code_point, at s and of n bytes, is the black flag with the tags of
// a recommended flag after it, and the cell holds them all: their length,
// so_far set to what they show; else 0.
size_t flag_length(unsigned code_point, const unsigned char *s, size_t n, const ShownSoFar &cell,
                   ShownSoFar &so_far)
{
    if (code_point != black_flag)
        return 0;
    unsigned tags = 0;
    const size_t tag_bytes = tag_sequence_end(s + n, tags);
    if (tag_bytes == 0 || cell.cell_code_points + 1 + tags > cell_most_code_points ||
        cell.cell_bytes + n + tag_bytes > cell_most_bytes)
        return 0;
    so_far.before = cancel_tag;
    so_far.cell_code_points = cell.cell_code_points + 1 + tags;
    so_far.cell_bytes = static_cast<unsigned>(cell.cell_bytes + n + tag_bytes);
    return n + tag_bytes;
}

// Whether the joiner at s, of n bytes, after what previous says was shown,
// joins: IDNA's CONTEXTJ rules allow it (after a virama; a non-joiner
// between a letter that joins the one after it and one that joins the one
// before it, with only transparent characters around it) or an RGI emoji
// ZWJ sequence shown whole holds it; and what follows is a character past
// ASCII that draws, is shown, and fits into the joiner's cell with it.
// Anywhere else the joiner would only hide in the cell.
bool joins(unsigned joiner, const ShownSoFar &previous, const unsigned char *s, size_t n)
{
    if (previous.before == 0 || !fits(previous, n))
        return false;
    ShownSoFar after = previous;
    after.before = joiner;
    after.cell_code_points += 1;
    after.cell_bytes += static_cast<unsigned>(n);
    after.sequence_left = sequence_left(previous, s, n, true);
    if (is_virama(previous.before) || previous.sequence_left > n) {
        unsigned next = 0;
        return decode(s + n, next) != 0 && draws(next) && shown_length(s + n, after, true) != 0;
    }
    return joiner == zero_width_non_joiner && previous.joins_following &&
           joins_from_after(s + n, after);
}

// Whether code_point, of n bytes at s, after what previous says was shown,
// is shown where it stands: a joiner where it joins, a selector where it
// selects, and no other character that draws nothing.
bool shows(unsigned code_point, const ShownSoFar &previous, const unsigned char *s, size_t n)
{
    if (is_joiner(code_point))
        return joins(code_point, previous, s, n);
    if (is_variation_selector(code_point))
        return selects(previous.before, code_point, s, n);
    return !draws_nothing(code_point);
}

} // namespace

bool is_variation_sequence(unsigned base, unsigned selector)
{
    size_t index = 0;
    while (index < variation_sequence_selectors_count &&
           variation_sequence_selectors[index] != selector)
        ++index;
    if (index == variation_sequence_selectors_count)
        return false;
    const unsigned key = base << 5U | static_cast<unsigned>(index);
    return found(&variation_sequences[0], variation_sequences_count, [key](unsigned entry) {
        return key < entry ? -1 : key > entry ? 1 : 0;
    });
}

bool is_white_space(unsigned code_point)
{
    return in_ranges(&white_space_ranges[0], white_space_ranges_count, code_point);
}

// Unassigned code points and noncharacters draw as nothing, or as a box
// that differs from font to font.
bool is_unassigned_code_point(unsigned code_point)
{
    return in_ranges(&unassigned_ranges[0], unassigned_ranges_count, code_point);
}

bool is_after_age_floor(unsigned code_point)
{
    return in_ranges(&after_age_floor_ranges[0], after_age_floor_ranges_count, code_point);
}

bool is_unified_ideograph(unsigned code_point)
{
    return in_ranges(&unified_ideograph_ranges[0], unified_ideograph_ranges_count, code_point);
}

bool is_default_ignorable(unsigned code_point)
{
    return in_ranges(&default_ignorable_ranges[0], default_ignorable_ranges_count, code_point);
}

bool is_format_character(unsigned code_point)
{
    return in_ranges(&format_ranges[0], format_ranges_count, code_point);
}

bool combines_into_cell(unsigned code_point)
{
    return in_ranges(&combining_ranges[0], combining_ranges_count, code_point);
}

bool is_virama(unsigned code_point)
{
    return in_ranges(&virama_ranges[0], virama_ranges_count, code_point);
}

char joining_type(unsigned code_point)
{
    const size_t at = range_of(&joining_ranges[0], joining_ranges_count, code_point);
    return at < joining_ranges_count ? joining_range_types[at] : 'U';
}

bool is_emoji_zwj_sequence(const char *sequence, size_t length)
{
    return zwj_sequence_found(sequence, length, true);
}

bool is_emoji_tag_sequence(const char *tags)
{
    return found(&emoji_tag_sequences[0], emoji_tag_sequences_count,
                 // NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): an entry of the C table
                 [tags](const char(&entry)[emoji_tag_text_size]) {
                     return strncmp(tags, &entry[0], emoji_tag_text_size);
                 });
}

size_t shown_length(const unsigned char *s, ShownSoFar &so_far, bool utf8)
{
    const ShownSoFar previous = so_far;
    // An escape, and printable ASCII, is a cell of one byte of its own.
    so_far = ShownSoFar{};
    if (*s == '\\' && starts_escape(s))
        return 0;
    // A blank that ends the name would not be seen.
    if (*s == ' ' && s[1] == '\0')
        return 0;
    if (is_printable_ascii(*s)) {
        so_far.before = *s;
        return 1;
    }
    // In any other character set a byte of 0x80 and up may be a C1 control,
    // or part of a character the tool cannot know, so all of them are escaped.
    unsigned code_point = 0;
    const size_t n = utf8 ? decode(s, code_point) : 0;
    // U+0080 to U+009F are the C1 controls, which terminals obey.
    if (n == 0 || code_point < 0xA0 || reorders_or_breaks(code_point) || is_unknown(code_point))
        return 0;
    bool extends = false;
    const ShownSoFar cell = cell_of(code_point, previous, n, extends);
    const size_t flag = flag_length(code_point, s, n, cell, so_far);
    if (flag > 0)
        return flag;
    if (ends_in_blank(code_point, s, n) || !shows(code_point, previous, s, n) || !fits(cell, n))
        return 0;
    so_far.before = code_point;
    so_far.cell_code_points = cell.cell_code_points + 1;
    so_far.cell_bytes = static_cast<unsigned>(cell.cell_bytes + n);
    const char type = joining_type(code_point);
    so_far.joins_following = type == 'T' ? previous.joins_following : type == 'L' || type == 'D';
    so_far.sequence_left = sequence_left(previous, s, n, extends);
    return n;
}

bool locale_is_utf8(const char *value)
{
    const char *codeset = value;
    for (const char *c = value; *c != '\0' && *c != '@'; ++c) {
        if (*c == '.') {
            codeset = c + 1;
            break;
        }
    }
    const char *end = codeset;
    while (*end != '\0' && *end != '@')
        ++end;
    return same_letters(codeset, end, "utf-8") || same_letters(codeset, end, "utf8");
}

bool code_page_is_utf8(unsigned code_page)
{
    return code_page == utf8_code_page;
}

void write_shown(FILE *out, const char *path, bool utf8)
{
    const auto *s = reinterpret_cast<const unsigned char *>(path);
    ShownSoFar so_far;
    while (*s != '\0') {
        const size_t n = shown_length(s, so_far, utf8);
        if (n > 0) {
            fwrite(s, 1, n, out);
            s += n;
        } else {
            fprintf(out, "\\%03o", *s++);
        }
    }
}

void write_path(FILE *out, const char *path)
{
    if (!needs_care(path) || !is_terminal(out)) {
        fputs(path, out);
        return;
    }
    write_shown(out, path, terminal_takes_utf8());
}
