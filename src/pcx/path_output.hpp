// Writing a file name where a terminal may read it.
#pragma once

#include <stddef.h>
#include <stdio.h>

// Writes path to out, and nothing around it. To a pipe or a file the bytes
// are exactly the path's. On a terminal every byte that the terminal could
// take as a command, or that is not part of a printable character of its
// character set, is written as a backslash and three octal digits.
void write_path(FILE *out, const char *path);

// How many bytes at s a terminal may be given as they are: the length of one
// printable character, or 0 when the byte at s is to be escaped. In UTF-8
// that is printable ASCII or a well-formed sequence from U+00A0 up, less the
// characters that reorder or break the line; in any other character set,
// printable ASCII alone. s is NUL-terminated.
size_t shown_length(const unsigned char *s, bool utf8);

// Whether a locale setting such as de_DE.UTF-8@euro names UTF-8: its
// codeset, after the first '.' and up to '@', is UTF-8 or utf8 in any case.
bool locale_is_utf8(const char *value);

// Whether a Windows console with this output code page takes UTF-8.
bool code_page_is_utf8(unsigned code_page);
