// The Unicode Character Database's facts that the terminal rule needs, as
// sorted tables (unicode_tables.cpp, written by unicode_tables.py).
#pragma once

#include <stddef.h>

struct CodeRange {
    unsigned first;
    unsigned last;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
extern const CodeRange unassigned_ranges[];
extern const size_t unassigned_ranges_count;
extern const CodeRange unified_ideograph_ranges[];
extern const size_t unified_ideograph_ranges_count;
extern const CodeRange white_space_ranges[];
extern const size_t white_space_ranges_count;
extern const unsigned variation_sequences[];
extern const size_t variation_sequences_count;
extern const unsigned variation_sequence_selectors[];
extern const size_t variation_sequence_selectors_count;
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)
