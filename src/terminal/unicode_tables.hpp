// The Unicode Character Database's facts that the terminal rule needs, as
// sorted tables (unicode_tables.cpp, written by unicode_tables.py).
#pragma once

#include <stddef.h>

struct CodeRange {
    unsigned first;
    unsigned last;
};

// Room for the tags of one emoji tag sequence and the NUL that ends them.
constexpr size_t emoji_tag_text_size = 8;

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
// The version of the database the tables are from, such as "17.0.0".
extern const char unicode_tables_version[];
extern const CodeRange unassigned_ranges[];
extern const size_t unassigned_ranges_count;
extern const CodeRange default_ignorable_ranges[];
extern const size_t default_ignorable_ranges_count;
extern const CodeRange format_ranges[];
extern const size_t format_ranges_count;
extern const CodeRange unified_ideograph_ranges[];
extern const size_t unified_ideograph_ranges_count;
extern const CodeRange white_space_ranges[];
extern const size_t white_space_ranges_count;
extern const unsigned variation_sequences[];
extern const size_t variation_sequences_count;
extern const unsigned variation_sequence_selectors[];
extern const size_t variation_sequence_selectors_count;
extern const char emoji_tag_sequences[][emoji_tag_text_size];
extern const size_t emoji_tag_sequences_count;
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)
