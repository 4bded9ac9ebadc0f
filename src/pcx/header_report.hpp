// The thirteen-line report of a PCX header record, and the printing of the
// path that it and the open-failure message share.
#pragma once

#include <stdio.h>

#include "pcx_header.hpp"

// Writes the report lines, and nothing else, to out.
void print_header(const PcxHeader &header, FILE *out = stdout);

// Writes format to out with path in place of its one "%s". On a terminal,
// each control byte of path is written as a backslash and three octal
// digits, so that a file name cannot send escape sequences to it.
void print_path(FILE *out, const char *format, const char *path);
