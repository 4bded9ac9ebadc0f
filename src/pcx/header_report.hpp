// The thirteen-line report of a PCX header record.
#pragma once

#include <stdio.h>

#include "pcx_header.hpp"

// Writes the report lines, and nothing else, to out.
void print_header(const PcxHeader &header, FILE *out = stdout);
