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
// The age floor, such as "11.0": what was assigned after it is escaped.
extern const char unicode_age_floor[];
extern const CodeRange unassigned_ranges[];
extern const size_t unassigned_ranges_count;
extern const CodeRange after_age_floor_ranges[];
extern const size_t after_age_floor_ranges_count;
extern const CodeRange default_ignorable_ranges[];
extern const size_t default_ignorable_ranges_count;
extern const CodeRange format_ranges[];
extern const size_t format_ranges_count;
extern const CodeRange unified_ideograph_ranges[];
extern const size_t unified_ideograph_ranges_count;
extern const CodeRange white_space_ranges[];
extern const size_t white_space_ranges_count;
extern const CodeRange combining_ranges[];
extern const size_t combining_ranges_count;
extern const CodeRange virama_ranges[];
extern const size_t virama_ranges_count;
// The Joining_Type of each range, a letter of joining_range_types.
extern const CodeRange joining_ranges[];
extern const size_t joining_ranges_count;
extern const char joining_range_types[];
extern const unsigned variation_sequences[];
extern const size_t variation_sequences_count;
extern const unsigned variation_sequence_selectors[];
extern const size_t variation_sequence_selectors_count;
extern const char emoji_tag_sequences[][emoji_tag_text_size];
extern const size_t emoji_tag_sequences_count;
// The RGI emoji ZWJ sequences as UTF-8, one after the other, in ascending
// order: sequence i is the bytes from emoji_zwj_sequence_starts[i] up to
// emoji_zwj_sequence_starts[i + 1].
extern const char emoji_zwj_sequences[];
extern const unsigned short emoji_zwj_sequence_starts[];
extern const size_t emoji_zwj_sequences_count;
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)
