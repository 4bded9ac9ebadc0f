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
// \ooo of the result by the byte ooo gives back the name exactly.
void write_shown(FILE *out, const char *path, bool utf8);

// How many bytes at s a terminal may be given as they are, or 0 when the
// byte at s is to be escaped. before is the character shown just before s,
// or 0 at the start of the name and after an escaped byte; it is set to the
// last character of what may be shown, or to 0. The bytes after s, up to
// its terminating NUL, are read where a sequence needs them.
//
// In UTF-8 what may be shown is printable ASCII and a well-formed sequence
// from U+00A0 up, less the characters that reorder or break the line, the
// unassigned code points and noncharacters, the format characters (but the
// Prepended_Concatenation_Marks, which draw) and the default-ignorable ones
// but where text needs them: a joiner (U+200C, U+200D) between two drawn
// characters that are not ASCII and are shown; a variation selector after a
// base the Unicode Character Database gives it (an ideographic selector
// after a unified ideograph), or U+FE0F in a keycap; and the tags of an
// emoji tag sequence that Unicode recommends (U+1F3F4, the tags g b e n g,
// U+E007F: England's flag, Scotland's, Wales'). In any other character set,
// printable ASCII alone. In both, a blank that ends the name is escaped (in
// UTF-8, any White_Space character and U+2800 BRAILLE PATTERN BLANK).
size_t shown_length(const unsigned char *s, unsigned &before, bool utf8);

// Whether the Unicode Character Database lists base followed by selector
// as a standardized or emoji variation sequence (ASCII bases left out).
bool is_variation_sequence(unsigned base, unsigned selector);

// Whether Unicode gives the code point the White_Space property.
bool is_white_space(unsigned code_point);

// Whether the code point is unassigned (General_Category Cn), a
// noncharacter included.
bool is_unassigned_code_point(unsigned code_point);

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
