#!/usr/bin/env python3
"""Writes unicode_tables.cpp, the terminal rule's tables, from the Unicode
Character Database: the unassigned code points (General_Category Cn), the
variation sequences (standardized and emoji) with a base that is not ASCII,
the Unified_Ideograph ranges and the White_Space characters.

    src/pcx/unicode_tables.py /usr/share/unicode >src/pcx/unicode_tables.cpp

The test suite checks the tables against the same files, code point by code
point, so a change of Unicode version is this and that check.
"""
import re
import sys


def data_lines(path):
    """Each line of a UCD file that holds data, its comment left out."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield line


def ranges_of(path, value):
    """The merged ranges of the code points a UCD file gives VALUE."""
    points = []
    for line in data_lines(path):
        field, prop = [x.strip() for x in line.split(";")[:2]]
        if prop != value:
            continue
        first, _, last = field.partition("..")
        points.append((int(first, 16), int(last or first, 16)))
    points.sort()
    merged = []
    for first, last in points:
        if merged and first <= merged[-1][1] + 1:
            merged[-1] = (merged[-1][0], max(last, merged[-1][1]))
        else:
            merged.append((first, last))
    return merged


# The selectors a variation sequence table may hold, by their index in the
# packed form: the standardized ones and the Mongolian free variation
# selectors.
SELECTORS = [0xFE00 + i for i in range(16)] + [0x180B, 0x180C, 0x180D, 0x180F]


def sequences(path):
    pairs = []
    for line in data_lines(path):
        base, selector = [int(x, 16) for x in line.split(";")[0].split()]
        if base >= 0x80:
            pairs.append((base, selector))
    return pairs


def main():
    ucd = sys.argv[1]
    version = "15.0"
    with open(ucd + "/extracted/DerivedGeneralCategory.txt", encoding="utf-8") as f:
        match = re.search(r"DerivedGeneralCategory-(\d+\.\d+)", f.readline())
        if match:
            version = match.group(1)
    unassigned = ranges_of(ucd + "/extracted/DerivedGeneralCategory.txt", "Cn")
    ideographs = ranges_of(ucd + "/PropList.txt", "Unified_Ideograph")
    blanks = ranges_of(ucd + "/PropList.txt", "White_Space")
    pairs = sorted(set(sequences(ucd + "/StandardizedVariants.txt") +
                       sequences(ucd + "/emoji/emoji-variation-sequences.txt")))
    packed = [base << 5 | SELECTORS.index(selector) for base, selector in pairs]

    out = sys.stdout
    out.write("// The terminal rule's tables, from the Unicode Character Database "
              f"({version}),\n// written by unicode_tables.py; the test suite checks them "
              "against the\n// database's files.\n")
    out.write('#include "unicode_tables.hpp"\n\n')

    def ranges(name, rows, comment):
        out.write(f"// {comment}\n")
        out.write("// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all "
                  "the release build has\n")
        out.write(f"const CodeRange {name}[] = {{\n")
        for i in range(0, len(rows), 4):
            out.write("    " + " ".join(f"{{0x{a:X}, 0x{b:X}}}," for a, b in rows[i:i + 4]) + "\n")
        out.write("};\n")
        out.write(f"const size_t {name}_count = sizeof {name} / sizeof {name}[0];\n\n")

    ranges("unassigned_ranges", unassigned, "General_Category Cn: unassigned, noncharacters included.")
    ranges("unified_ideograph_ranges", ideographs, "Unified_Ideograph, the bases of the "
           "ideographic variation sequences.")
    ranges("white_space_ranges", blanks, "White_Space.")
    out.write("// The variation sequences of StandardizedVariants.txt and "
              "emoji-variation-sequences.txt\n"
              "// whose base is not ASCII, each as its base << 5 | the selector's index in\n"
              "// variation_sequence_selectors, in ascending order.\n")
    out.write("// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all "
              "the release build has\n")
    out.write("const unsigned variation_sequences[] = {\n")
    for i in range(0, len(packed), 6):
        out.write("    " + " ".join(f"0x{p:X}," for p in packed[i:i + 6]) + "\n")
    out.write("};\n")
    out.write("const size_t variation_sequences_count = sizeof variation_sequences / "
              "sizeof variation_sequences[0];\n\n")
    out.write("// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all "
              "the release build has\n")
    out.write("const unsigned variation_sequence_selectors[] = {\n    " +
              " ".join(f"0x{s:X}," for s in SELECTORS) + "\n};\n")
    out.write("const size_t variation_sequence_selectors_count = "
              "sizeof variation_sequence_selectors / sizeof variation_sequence_selectors[0];\n")


if __name__ == "__main__":
    main()
