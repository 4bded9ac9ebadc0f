#!/usr/bin/env python3
"""The terminal rule's Unicode tables, unicode_tables.cpp, written from the
files of the Unicode Character Database kept beside it in unicode-data.tar.xz,
which comes from a Debian unicode-data package.

    src/terminal/unicode_tables.py
        writes unicode_tables.cpp from unicode-data.tar.xz
    src/terminal/unicode_tables.py --output FILE
        writes FILE instead (the test suite compares it with the committed file)
    src/terminal/unicode_tables.py fetch VERSION SHA256
        replaces unicode-data.tar.xz and unicode-data.sha256 by the files of
        Debian's unicode-data VERSION (such as 17.0.0-2), whose package must
        have the SHA-256 given; apt fetches it with a state of its own
        (packaging/private-apt), from the Debian suites that have it

The output is written to a temporary file and renamed, so a failure leaves
the file as it was, and it is the committed text byte for byte: no
formatter is run on it (clang-format leaves it alone).
"""
import hashlib
import io
import lzma
import os
import re
import subprocess
import sys
import tarfile
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ARCHIVE = os.path.join(HERE, "unicode-data.tar.xz")
SUMS = os.path.join(HERE, "unicode-data.sha256")
OUTPUT = os.path.join(HERE, "unicode_tables.cpp")

# The database files the tables come from, and that the test suite reads,
# as the package has them under usr/share/unicode; and the package's
# copyright notice.
FILES = [
    "ArabicShaping.txt",
    "DerivedAge.txt",
    "DerivedCoreProperties.txt",
    "PropList.txt",
    "StandardizedVariants.txt",
    "auxiliary/GraphemeBreakProperty.txt",
    "emoji/emoji-sequences.txt",
    "emoji/emoji-variation-sequences.txt",
    "emoji/emoji-zwj-sequences.txt",
    "extracted/DerivedCombiningClass.txt",
    "extracted/DerivedGeneralCategory.txt",
]
COPYRIGHT = "copyright"

# The age floor: a code point assigned after this version of Unicode is
# escaped on a terminal. A terminal that takes its widths from the C library
# (tmux before 3.5, as Debian 12, Ubuntu 22.04 and RHEL 8 ship it) draws
# nothing for a character the library does not know, so a name with one
# would look like the name without it. 11.0 is the Unicode of glibc 2.28, the
# C library of the oldest maintained system the RPMs serve (RHEL 8 and its
# rebuilds, to 2029). Raising it is this one change and a run of the
# generator.
AGE_FLOOR = "11.0"

# The selectors a variation sequence table may hold, by their index in the
# packed form: the standardized ones and the Mongolian free variation
# selectors.
SELECTORS = [0xFE00 + i for i in range(16)] + [0x180B, 0x180C, 0x180D, 0x180F]
BLACK_FLAG = 0x1F3F4
CANCEL_TAG = 0xE007F
ZWJ = 0x200D
# Room for the tags of one sequence, and the NUL that ends them
# (emoji_tag_text_size in unicode_tables.hpp).
TAG_TEXT_SIZE = 8
NOLINT = ("// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the "
          "release build has\n")


def fail(message):
    sys.exit(f"unicode_tables.py: {message}")


def read_archive():
    """The archive's files by name, each checked against unicode-data.sha256."""
    try:
        with open(SUMS, encoding="utf-8") as f:
            sums = {name: digest for digest, name in (line.split() for line in f if line.strip())}
        with tarfile.open(ARCHIVE, "r:xz") as tar:
            files = {m.name: tar.extractfile(m).read() for m in tar.getmembers() if m.isfile()}
    except (OSError, ValueError, tarfile.TarError, lzma.LZMAError) as e:
        fail(f"cannot read {ARCHIVE} or {SUMS}: {e}")
    for name in FILES + [COPYRIGHT]:
        if name not in files:
            fail(f"{ARCHIVE} lacks {name}")
        if hashlib.sha256(files[name]).hexdigest() != sums.get(name):
            fail(f"{name} in {ARCHIVE} is not the file whose SHA-256 {SUMS} records")
    return files


def data_lines(text):
    """Each line of a database file that holds data, its comment left out."""
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            yield line


def merged(points):
    """Sorted (first, last) ranges, those that touch or overlap merged."""
    out = []
    for first, last in sorted(points):
        if out and first <= out[-1][1] + 1:
            out[-1] = (out[-1][0], max(last, out[-1][1]))
        else:
            out.append((first, last))
    return out


def valued_ranges(text):
    """The (first, last, value) of each line of a file of code points or
    ranges of them, each with the value of its second field."""
    for line in data_lines(text):
        field, value = [x.strip() for x in line.split(";")[:2]]
        first, _, last = field.partition("..")
        yield int(first, 16), int(last or first, 16), value


def ranges_of(text, value):
    """The (first, last) ranges of the code points a file gives VALUE."""
    return [(first, last) for first, last, given in valued_ranges(text) if given == value]


def points_of(ranges):
    """The code points of the (first, last) ranges, as a set."""
    return {cp for first, last in ranges for cp in range(first, last + 1)}


def without(ranges, taken):
    """The code points of RANGES that are in none of TAKEN, as ranges."""
    gone = points_of(taken)
    kept = [(cp, cp) for first, last in ranges for cp in range(first, last + 1) if cp not in gone]
    return merged(kept)


def sequences(text):
    pairs = []
    for line in data_lines(text):
        base, selector = [int(x, 16) for x in line.split(";")[0].split()]
        if base >= 0x80:
            pairs.append((base, selector))
    return pairs


def tag_sequences(text):
    """The tags of each RGI emoji tag sequence, as the ASCII they stand for."""
    out = []
    for line in data_lines(text):
        points, kind = [x.strip() for x in line.split(";")[:2]]
        if kind != "RGI_Emoji_Tag_Sequence":
            continue
        points = [int(x, 16) for x in points.split()]
        if points[0] != BLACK_FLAG or points[-1] != CANCEL_TAG:
            fail(f"a tag sequence that is not a black flag's: {line}")
        if len(points) - 2 >= TAG_TEXT_SIZE:
            fail(f"a tag sequence longer than emoji_tag_text_size holds: {line}")
        out.append("".join(chr(p - 0xE0000) for p in points[1:-1]))
    return sorted(out)


def version_key(version, where):
    """A version such as 11.0 as numbers, to compare two."""
    if not re.fullmatch(r"[0-9]+\.[0-9]+", version):
        fail(f"not a Unicode version of the form 11.0 in {where}: {version!r}")
    return tuple(int(x) for x in version.split("."))


def ages(text):
    """The (first, last, version key) of each range of DerivedAge.txt."""
    return [(first, last, version_key(age, "DerivedAge.txt"))
            for first, last, age in valued_ranges(text)]


def joining_types(text, category):
    """The code points of each Joining_Type of ArabicShaping.txt: those it
    lists, and as it says of the rest, the marks (Mn, Me) and format
    characters (Cf) it leaves out are transparent (T)."""
    types = {}
    for line in data_lines(text):
        fields = [x.strip() for x in line.split(";")]
        if len(fields) < 3 or fields[2] not in ("R", "L", "D", "C", "U", "T"):
            fail(f"not a line of ArabicShaping.txt: {line}")
        types[int(fields[0], 16)] = fields[2]
    for value in ("Mn", "Me", "Cf"):
        for cp in points_of(ranges_of(category, value)):
            types.setdefault(cp, "T")
    return types


def zwj_sequences(text, known):
    """The RGI emoji ZWJ sequences of emoji-zwj-sequences.txt whose every code
    point is in KNOWN, each as its UTF-8 bytes, sorted."""
    out = []
    for line in data_lines(text):
        points, kind = [x.strip() for x in line.split(";")[:2]]
        if kind != "RGI_Emoji_ZWJ_Sequence":
            fail(f"not an RGI emoji ZWJ sequence: {line}")
        points = [int(x, 16) for x in points.split()]
        if ZWJ not in points[1:-1] or points[0] == ZWJ or points[-1] == ZWJ:
            fail(f"a ZWJ sequence with no joiner inside it: {line}")
        if all(cp in known for cp in points):
            out.append("".join(chr(cp) for cp in points).encode("utf-8"))
    return sorted(out)


def tables(files):
    """The text of unicode_tables.cpp from the database's files."""
    text = {name: files[name].decode("utf-8") for name in FILES}
    category = text["extracted/DerivedGeneralCategory.txt"]
    match = re.match(r"# DerivedGeneralCategory-(\d+\.\d+\.\d+)\.txt", category)
    if not match:
        fail("DerivedGeneralCategory.txt names no Unicode version on its first line")
    version = match.group(1)
    floor = version_key(AGE_FLOOR, "AGE_FLOOR")
    if floor > version_key(".".join(version.split(".")[:2]), "DerivedGeneralCategory.txt"):
        fail(f"the age floor {AGE_FLOOR} is past the database's version {version}")
    props = text["PropList.txt"]
    pairs = sorted(set(sequences(text["StandardizedVariants.txt"]) +
                       sequences(text["emoji/emoji-variation-sequences.txt"])))
    packed = [base << 5 | SELECTORS.index(selector) for base, selector in pairs]
    tags = tag_sequences(text["emoji/emoji-sequences.txt"])
    age = ages(text["DerivedAge.txt"])
    known = points_of([(first, last) for first, last, key in age if key <= floor])
    grapheme = text["auxiliary/GraphemeBreakProperty.txt"]
    combining = [r for value in ("Extend", "SpacingMark", "Prepend", "ZWJ", "V", "T")
                 for r in ranges_of(grapheme, value)]
    combining += [r for value in ("Mn", "Mc", "Me") for r in ranges_of(category, value)]
    joining = joining_types(text["ArabicShaping.txt"], category)
    zwj = zwj_sequences(text["emoji/emoji-zwj-sequences.txt"], known)

    out = io.StringIO()
    out.write("// The terminal rule's tables, from the Unicode Character Database, written\n"
              "// by unicode_tables.py from unicode-data.tar.xz; the test suite checks them\n"
              "// against the database's files.\n"
              '#include "unicode_tables.hpp"\n\n'
              "// clang-format off\n\n"
              f'{NOLINT}const char unicode_tables_version[] = "{version}";\n'
              f'{NOLINT}const char unicode_age_floor[] = "{AGE_FLOOR}";\n\n')

    def rows(items, per_row, width):
        for i in range(0, len(items), per_row):
            row = [item.ljust(width) for item in items[i:i + per_row]]
            out.write(("    " + " ".join(row)).rstrip() + "\n")

    def ranges(name, found, comment):
        items = [f"{{0x{a:X}, 0x{b:X}}}," for a, b in merged(found)]
        out.write(f"// {comment}\n{NOLINT}const CodeRange {name}[] = {{\n")
        rows(items, 4, 20)
        out.write(f"}};\nconst size_t {name}_count = sizeof {name} / sizeof {name}[0];\n\n")

    ranges("unassigned_ranges", ranges_of(category, "Cn"),
           "General_Category Cn: unassigned, noncharacters included.")
    ranges("after_age_floor_ranges", [(first, last) for first, last, key in age if key > floor],
           f"Assigned after Unicode {AGE_FLOOR}, the age floor (DerivedAge.txt).")
    ranges("default_ignorable_ranges",
           ranges_of(text["DerivedCoreProperties.txt"], "Default_Ignorable_Code_Point"),
           "Default_Ignorable_Code_Point: characters that draw nothing where they are\n"
           "// not supported.")
    ranges("format_ranges",
           without(merged(ranges_of(category, "Cf")),
                   ranges_of(props, "Prepended_Concatenation_Mark")),
           "General_Category Cf, the format characters, which draw nothing, less the\n"
           "// Prepended_Concatenation_Marks, which draw (U+0600 ARABIC NUMBER SIGN).")
    ranges("unified_ideograph_ranges", ranges_of(props, "Unified_Ideograph"),
           "Unified_Ideograph, the bases of the ideographic variation sequences.")
    ranges("white_space_ranges", ranges_of(props, "White_Space"), "White_Space.")
    ranges("combining_ranges", combining,
           "What a terminal may put into the cell of the character before: the\n"
           "// Grapheme_Cluster_Break values Extend, SpacingMark, Prepend, ZWJ, V and T\n"
           "// (marks, selectors, tags, emoji modifiers, Hangul vowel and final jamo),\n"
           "// and every mark (General_Category Mn, Mc, Me).")
    ranges("virama_ranges", ranges_of(text["extracted/DerivedCombiningClass.txt"], "9"),
           "Canonical_Combining_Class 9, the viramas.")
    # Runs of code points of one Joining_Type, but U and C, which the rule
    # takes alike (as no letter that joins), and whose code points go unlisted.
    runs = []
    for cp in sorted(cp for cp, t in joining.items() if t in "LRDT"):
        if runs and runs[-1][1] == cp - 1 and runs[-1][2] == joining[cp]:
            runs[-1][1] = cp
        else:
            runs.append([cp, cp, joining[cp]])
    out.write("// The Joining_Type of ArabicShaping.txt of each range, in\n"
              "// joining_range_types: L, R and D, the letters that join the character\n"
              "// after them, before them and both, and T, transparent to joining (the\n"
              "// unlisted Mn, Me and Cf included); the code points of no range are U or C.\n"
              f"{NOLINT}const CodeRange joining_ranges[] = {{\n")
    rows([f"{{0x{a:X}, 0x{b:X}}}," for a, b, _ in runs], 4, 20)
    out.write("};\nconst size_t joining_ranges_count = sizeof joining_ranges / sizeof joining_ranges[0];\n"
              f"{NOLINT}const char joining_range_types[] =\n")
    types = "".join(t for _, _, t in runs)
    for i in range(0, len(types), 64):
        out.write(f'    "{types[i:i + 64]}"\n')
    out.write(";\n\n")

    out.write("// The variation sequences of StandardizedVariants.txt and\n"
              "// emoji-variation-sequences.txt whose base is not ASCII, each as its\n"
              "// base << 5 | the selector's index in variation_sequence_selectors, in\n"
              f"// ascending order.\n{NOLINT}const unsigned variation_sequences[] = {{\n")
    rows([f"0x{p:X}," for p in packed], 8, 10)
    out.write("};\nconst size_t variation_sequences_count =\n"
              "    sizeof variation_sequences / sizeof variation_sequences[0];\n\n")
    out.write(f"{NOLINT}const unsigned variation_sequence_selectors[] = {{\n")
    rows([f"0x{s:X}," for s in SELECTORS], 10, 7)
    out.write("};\nconst size_t variation_sequence_selectors_count =\n"
              "    sizeof variation_sequence_selectors / sizeof variation_sequence_selectors[0];\n\n")

    out.write("// The RGI emoji tag sequences of emoji-sequences.txt: U+1F3F4, these tags\n"
              "// (each the ASCII character it stands for, U+E0067 as 'g'), U+E007F. Only\n"
              "// these draw as a flag, in ascending order.\n"
              f"{NOLINT}const char emoji_tag_sequences[][emoji_tag_text_size] = {{\n")
    rows([f'"{t}",' for t in tags], 8, 0)
    out.write("};\nconst size_t emoji_tag_sequences_count =\n"
              "    sizeof emoji_tag_sequences / sizeof emoji_tag_sequences[0];\n\n")

    starts = [0]
    for sequence in zwj:
        starts.append(starts[-1] + len(sequence))
    if starts[-1] > 0xFFFF:
        fail("the emoji ZWJ sequences take more bytes than an unsigned short counts")
    out.write("// The RGI emoji ZWJ sequences of emoji-zwj-sequences.txt whose every code\n"
              f"// point is assigned by Unicode {AGE_FLOOR}, as UTF-8, one after the other in\n"
              "// ascending order of their bytes; sequence i is the bytes from\n"
              "// emoji_zwj_sequence_starts[i] to emoji_zwj_sequence_starts[i + 1].\n"
              f"{NOLINT}const char emoji_zwj_sequences[] =\n")
    for sequence in zwj:
        out.write('    "' + "".join(f"\\{b:03o}" for b in sequence) + '"\n')
    out.write(";\n"
              f"{NOLINT}const unsigned short emoji_zwj_sequence_starts[] = {{\n")
    rows([f"{n}," for n in starts], 12, 6)
    out.write("};\nconst size_t emoji_zwj_sequences_count =\n"
              "    sizeof emoji_zwj_sequence_starts / sizeof emoji_zwj_sequence_starts[0] - 1;\n\n"
              "// clang-format on\n")
    return out.getvalue()


def write(path, text):
    """PATH holds TEXT, or is as it was: a temporary file beside it, renamed."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(prefix=".unicode_tables.", dir=folder)
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except OSError as e:
        os.unlink(temporary)
        fail(f"cannot write {path}: {e}")


def fetch(version, sha256):
    """unicode-data.tar.xz and its sums from Debian's unicode-data VERSION."""
    top = os.path.dirname(os.path.dirname(HERE))
    with tempfile.TemporaryDirectory() as work:
        # The suites that may have it: the unstable one has every new version
        # first, the others keep the older ones.
        suites = "deb sid forky trixie bookworm"
        result = subprocess.run([os.path.join(top, "packaging", "private-apt"), work + "/apt",
                                 suites, "apt-get", "download", "-q", f"unicode-data={version}"],
                                cwd=work, capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"cannot fetch unicode-data {version}:\n{result.stdout}{result.stderr}")
        package = os.path.join(work, f"unicode-data_{version.split(':')[-1]}_all.deb")
        with open(package, "rb") as f:
            got = hashlib.sha256(f.read()).hexdigest()
        if got != sha256:
            fail(f"{os.path.basename(package)} has the SHA-256 {got}, not {sha256}")
        root = os.path.join(work, "root")
        subprocess.run(["dpkg-deb", "-x", package, root], check=True)
        places = {name: os.path.join(root, "usr/share/unicode", name) for name in FILES}
        places[COPYRIGHT] = os.path.join(root, "usr/share/doc/unicode-data/copyright")
        files = {}
        for name, place in places.items():
            with open(place, "rb") as f:
                files[name] = f.read()
    # The same bytes from the same package, whoever makes it: sorted members,
    # no owners, modes or times of the machine's.
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        for name in sorted(files):
            member = tarfile.TarInfo(name)
            member.size = len(files[name])
            member.mode = 0o644
            member.mtime = 0
            tar.addfile(member, io.BytesIO(files[name]))
    with open(ARCHIVE, "wb") as f:
        f.write(lzma.compress(buffer.getvalue(), preset=9 | lzma.PRESET_EXTREME))
    sums = [f"{sha256}  {os.path.basename(package)}"]
    sums += [f"{hashlib.sha256(files[n]).hexdigest()}  {n}" for n in sorted(files)]
    write(SUMS, "\n".join(sums) + "\n")
    print(f"{ARCHIVE} and {SUMS} now hold unicode-data {version}; "
          "run src/terminal/unicode_tables.py to write the tables from them")


def main():
    args = sys.argv[1:]
    if args[:1] == ["fetch"]:
        if len(args) != 3 or not re.fullmatch(r"[0-9a-f]{64}", args[2]):
            fail("usage: unicode_tables.py fetch VERSION SHA256")
        fetch(args[1], args[2])
        return
    output = OUTPUT
    if args[:1] == ["--output"] and len(args) == 2:
        output = args[1]
    elif args:
        fail("usage: unicode_tables.py [--output FILE] | fetch VERSION SHA256")
    write(output, tables(read_archive()))


if __name__ == "__main__":
    main()
