// Writing a file name where a terminal may read it.
#pragma once

#include <stddef.h>
#include <stdio.h>

// Writes path to out, and nothing around it. To a pipe or a file the bytes
// are exactly the path's. On a terminal they are written as write_shown
// writes them, in the terminal's character set.
void write_path(FILE *out, const char *path);

// Writes path as a terminal is to see it. Every byte that the terminal could
// take as a command, that could hide in the name or make it look like
// another, or that is not part of a printable character of the character set
// is written as a backslash and three octal digits, and so is a backslash
// that would read as the start of such an escape (\134). Replacing each
// \ooo of the result by the byte ooo gives back the name exactly; and on
// tmux and libvterm what is shown differs from what any other name shows,
// but for names that differ only in the kind of a blank, by canonical
// equivalence or by look-alike letters of other scripts.
void write_shown(FILE *out, const char *path, bool utf8);

// What a terminal keeps of one cell, the character drawn there and what
// combines into it: libvterm keeps 6 code points, tmux 21 bytes, and both
// drop what follows without a trace. No more than this is shown as it is.
constexpr unsigned cell_most_code_points = 6;
constexpr unsigned cell_most_bytes = 21;

// What the rule needs to know of what it has shown of a name so far.
struct ShownSoFar {
    // The character shown last, or 0 at the start and after an escaped byte.
    unsigned before = 0;
    // The terminal cell being drawn, in code points and bytes. At the start
    // it is the blank before the name, after an escape its last digit.
    unsigned cell_code_points = 1;
    unsigned cell_bytes = 1;
    // Whether the last character shown that is not transparent to joining
    // joins the one after it (Joining_Type L or D), as the non-joiner's
    // context needs.
    bool joins_following = false;
    // The bytes still to come of the emoji ZWJ sequence being shown.
    size_t sequence_left = 0;
};

// How many bytes at s a terminal may be given as they are, or 0 when the
// byte at s is to be escaped; so_far is what was shown before s, and is
// brought up to date. The bytes after s, up to its terminating NUL, are read
// where a sequence needs them.
//
// In UTF-8 what may be shown is printable ASCII and a well-formed sequence
// from U+00A0 up, less the characters that reorder or break the line, the
// code points unassigned or assigned after the age floor (unicode_age_floor)
// and noncharacters, the format characters (but the
// Prepended_Concatenation_Marks, which draw) and the default-ignorable ones
// but where text needs them: a joiner (U+200C, U+200D) where IDNA's CONTEXTJ
// rules allow one (after a virama; U+200C between letters that join, by
// their Joining_Type) or inside an RGI emoji ZWJ sequence shown whole, and
// before a character past ASCII that draws and is shown; a variation
// selector after a base the Unicode Character Database gives it (an
// ideographic selector after a unified ideograph), or U+FE0F in a keycap; and
// the tags of an emoji tag sequence that Unicode recommends, where a cell
// holds it whole (none does: England's flag is 7 code points). Of a cell, a
// character and what combines with it (marks, selectors, tags, emoji
// modifiers, Hangul vowel and final jamo, a joiner and what it joins, a
// regional indicator after a character past ASCII), no more than
// cell_most_code_points and cell_most_bytes are shown: what would not fit is
// escaped, but for a regional indicator, which then starts a cell of its own
// as tmux draws it. In any other character set, printable ASCII alone. In
// both, a blank that ends the name is escaped (in UTF-8, any White_Space
// character and U+2800 BRAILLE PATTERN BLANK).
size_t shown_length(const unsigned char *s, ShownSoFar &so_far, bool utf8);

// Whether the Unicode Character Database lists base followed by selector
// as a standardized or emoji variation sequence (ASCII bases left out).
bool is_variation_sequence(unsigned base, unsigned selector);

// Whether Unicode gives the code point the White_Space property.
bool is_white_space(unsigned code_point);

// Whether the code point is unassigned (General_Category Cn), a
// noncharacter included.
bool is_unassigned_code_point(unsigned code_point);

// Whether the code point was assigned after the age floor, Unicode
// unicode_age_floor: a terminal whose C library is of that age draws nothing
// for it.
bool is_after_age_floor(unsigned code_point);

// Whether a terminal may put the code point into the cell of the character
// before it: a mark, selector, tag, emoji modifier or Hangul vowel or final
// jamo (Grapheme_Cluster_Break Extend, SpacingMark, Prepend, ZWJ, V or T, or
// General_Category Mn, Mc or Me).
bool combines_into_cell(unsigned code_point);

// Whether the code point is a virama (Canonical_Combining_Class 9).
bool is_virama(unsigned code_point);

// The code point's Joining_Type as ArabicShaping.txt gives it: 'L', 'R',
// 'D' or 'T', and 'U' for the rest (Join_Causing among them).
char joining_type(unsigned code_point);

// Whether the length bytes at sequence are an RGI emoji ZWJ sequence all of
// whose code points the age floor has.
bool is_emoji_zwj_sequence(const char *sequence, size_t length);

// Whether Unicode gives the code point the Unified_Ideograph property: a
// base of the ideographic variation sequences.
bool is_unified_ideograph(unsigned code_point);

// Whether Unicode gives the code point the Default_Ignorable_Code_Point
// property: a character that draws nothing where it is not supported.
bool is_default_ignorable(unsigned code_point);

// Whether the code point is a format character (General_Category Cf) that
// draws nothing: every one but the Prepended_Concatenation_Marks.
bool is_format_character(unsigned code_point);

// Whether U+1F3F4, the tags that stand for the ASCII text tags, and U+E007F
// are an emoji tag sequence that Unicode recommends (RGI), such as "gbeng".
bool is_emoji_tag_sequence(const char *tags);

// Whether a locale setting such as de_DE.UTF-8@euro names UTF-8: its
// codeset, after the first '.' and up to '@', is UTF-8 or utf8 in any case.
bool locale_is_utf8(const char *value);

// Whether a Windows console with this output code page takes UTF-8.
bool code_page_is_utf8(unsigned code_page);
