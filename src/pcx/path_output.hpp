// Writing a file name where a terminal may read it.
#pragma once

#include <stdio.h>

// Writes path to out, and nothing around it. To a pipe or a file the bytes
// are exactly the path's. On a terminal every byte that the terminal could
// take as a command, or that is not part of a printable character of its
// character set, is written as a backslash and three octal digits.
void write_path(FILE *out, const char *path);
