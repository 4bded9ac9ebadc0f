#!/usr/bin/env python3
"""The one reader of packaging/release-table and of the project's version,
for packaging/release, packaging/check-release and CI:

    packaging/release_table.py rows KIND [NAME]   each row of KIND (of NAME)
    packaging/release_table.py runs NAME          each way the tests run NAME
    packaging/release_table.py version            the version of CMakeLists.txt
    packaging/release_table.py hosts              each host preset that tests a row

A row prints as its fields apart by blanks, without its kind; "runs" prints
one line for each way, the emulator's words, or "-" for none (an unknown
NAME is an error);
"hosts" prints each host preset but the default once, with the Debian
package of its compiler (from CMakePresets.json) and qemu-user where it
runs under an emulator. The
table and CMakeLists.txt are read from the tree this file is in. A row that
does not have its kind's fields is an error that names its line; the status
is then 1.
"""
import json
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The fields of each kind of row, in order; a kind whose fields are a list
# of any length has one name ending in "...".
FIELDS = {
    "arch": ["name", "preset", "deb", "rpm", "tests", "triplet", "musl", "musl_from", "elf",
             "link", "emulator", "cpus"],
    "builder": ["id", "version", "name..."],
    "packages": ["name", "package..."],
    "file": ["source", "mode", "tarball", "deb", "rpm"],
    "install": ["route", "source", "mode", "place"],
    "system": ["folder..."],
    "zip": ["source", "mode", "place"],
}

# The fields that tell one row of a kind from another: no two rows of the
# kind may have the same values in them (one system row in all).
KEYS = {
    "arch": ["name"],
    "builder": [],
    "packages": ["name"],
    "file": ["source"],
    "install": ["route", "place"],
    "system": [],
    "zip": ["place"],
}

# What some fields may hold.
CHOICES = {
    "arch": {"musl_from": {"debian", "source"}, "link": {"gcc", "ld"}},
    "install": {"route": {"tarball", "cmake"}},
}


class TableError(Exception):
    """A row the table's readers cannot take."""


class Row(dict):
    """A row's fields by name, and where it is written."""

    def __init__(self, fields, where):
        super().__init__(fields)
        self.where = where


def elf_of(row):
    """An arch row's ELF field, 64/lsb/62, as (EI_CLASS, EI_DATA, e_machine)."""
    parts = row["elf"].split("/")
    if len(parts) != 3 or parts[0] not in ("32", "64") or parts[1] not in ("lsb", "msb") \
            or not re.fullmatch(r"[0-9]+", parts[2]):
        raise TableError(f"{row.where}: ELF {row['elf']} is not CLASS/ORDER/MACHINE, "
                         "such as 64/lsb/62")
    return (2 if parts[0] == "64" else 1, 1 if parts[1] == "lsb" else 2, int(parts[2]))


def cpus_of(row):
    """An arch row's CPUS field as a list, [] for "-"; raises TableError."""
    if row["cpus"] == "-":
        return []
    cpus = row["cpus"].split(",")
    if any(not re.fullmatch(r"[A-Za-z0-9_.+-]+", cpu) for cpu in cpus) or \
            len(set(cpus)) != len(cpus):
        raise TableError(f"{row.where}: CPUS {row['cpus']} is not a list of CPUs apart by commas, "
                         "each once, such as arm1176,cortex-a7")
    return cpus


def runs_of(row):
    """An arch row's ways to run its binary, each a list of words ([] directly)."""
    if row["emulator"] == "-":
        return [[]]
    cpus = cpus_of(row)
    if not cpus:
        return [[row["emulator"]]]
    return [[row["emulator"], "-cpu", cpu] for cpu in cpus]


def read(path=None):
    """The table's rows by kind, each a Row; raises TableError."""
    path = path or os.path.join(TOP, "packaging", "release-table")
    shown = os.path.relpath(path, TOP) if path.startswith(TOP) else path
    table = {kind: [] for kind in FIELDS}
    seen = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except (OSError, UnicodeDecodeError) as e:
        raise TableError(f"{shown}: cannot be read: {reason(e)}") from None
    for number, line in enumerate(lines, 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        where = f"{shown}:{number}"
        kind, values = words[0], words[1:]
        names = FIELDS.get(kind)
        if names is None:
            raise TableError(f"{where}: no kind of row {kind}")
        if names[-1].endswith("..."):
            fixed = names[:-1]
            if len(values) < len(fixed) + 1:
                raise TableError(f"{where}: this {kind} row needs {' '.join(names).upper()}")
            fields = dict(zip(fixed, values))
            fields[names[-1][:-3]] = values[len(fixed):]
        else:
            if len(values) != len(names):
                raise TableError(f"{where}: this {kind} row has {len(values)} fields; it needs "
                                 f"{len(names)}: {' '.join(names).upper()}")
            fields = dict(zip(names, values))
        for name, allowed in CHOICES.get(kind, {}).items():
            if fields[name] not in allowed:
                raise TableError(f"{where}: {name.upper()} is {fields[name]}, not one of "
                                 f"{', '.join(sorted(allowed))}")
        row = Row(fields, where)
        if kind == "arch":
            elf_of(row)
            cpus_of(row)
        key = (kind, *(fields[k] for k in KEYS[kind]))
        if key in seen:
            named = " ".join(fields[k] for k in KEYS[kind])
            raise TableError(f"{where}: a second {kind} row{' for ' + named if named else ''}; "
                             f"the first is {seen[key]}")
        seen[key] = where
        table[kind].append(row)
    return table


def reason(error):
    """What went wrong, in one line, without Python's own words for it."""
    if isinstance(error, OSError) and error.strerror:
        return error.strerror
    if isinstance(error, UnicodeDecodeError):
        return f"not UTF-8 text (byte {error.start})"
    return str(error).splitlines()[0] if str(error) else type(error).__name__


def project_version(top=TOP):
    """The VERSION of the project() call in CMakeLists.txt."""
    try:
        with open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8") as f:
            for line in f:
                m = re.match(r"^ *VERSION ([0-9.]+)$", line)
                if m:
                    return m.group(1)
    except (OSError, UnicodeDecodeError) as e:
        raise TableError(f"{top}/CMakeLists.txt: cannot be read: {reason(e)}") from None
    raise TableError(f"{top}/CMakeLists.txt has no VERSION")


def hosts(table):
    """Each host preset of the arch rows but default, once, with the Debian
    packages it needs: its compiler's, and qemu-user for an emulator."""
    path = os.path.join(TOP, "CMakePresets.json")
    try:
        with open(path, encoding="utf-8") as f:
            presets = {p["name"]: p for p in json.load(f)["configurePresets"]}
    except (OSError, UnicodeDecodeError, ValueError, KeyError, TypeError) as e:
        raise TableError(f"{path}: cannot be read as CMake's presets: {reason(e)}") from None
    seen = []
    for row in table["arch"]:
        if row["tests"] == "default" or row["tests"] in (h for h, _ in seen):
            continue
        cache = presets.get(row["tests"], {}).get("cacheVariables", {})
        compiler = cache.get("CMAKE_CXX_COMPILER", "")
        if not compiler.endswith("-g++"):
            raise TableError(f"{row.where}: host preset {row['tests']} names no TRIPLET-g++")
        needs = ["g++-" + compiler[:-len("-g++")]]
        if row["emulator"] != "-":
            needs.append("qemu-user")
        seen.append((row["tests"], needs))
    return seen


def printed(value):
    return " ".join(value) if isinstance(value, list) else value


def main(argv):
    try:
        if len(argv) == 1 and argv[0] == "version":
            print(project_version())
        elif len(argv) in (2, 3) and argv[0] == "rows" and argv[1] in FIELDS:
            for row in read()[argv[1]]:
                if len(argv) == 2 or next(iter(row.values())) == argv[2]:
                    print(" ".join(printed(v) for v in row.values()))
        elif argv == ["hosts"]:
            for name, needs in hosts(read()):
                print(name, *needs)
        elif len(argv) == 2 and argv[0] == "runs":
            rows = [row for row in read()["arch"] if row["name"] == argv[1]]
            if not rows:
                raise TableError(f"no arch row for {argv[1]}")
            for words in runs_of(rows[0]):
                print(" ".join(words) or "-")
        else:
            print("usage: packaging/release_table.py rows KIND [NAME] | runs NAME | hosts | version",
                  file=sys.stderr)
            return 2
    except TableError as e:
        print(f"packaging/release_table.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
