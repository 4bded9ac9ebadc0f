# What .ci/run and .ci/install-routes share: the ways they run a command,
# a workflow and a suite, each returning 1 where what it runs fails (with
# or without set -e), and the
# readers of README.md and packaging/release-table they take their steps'
# words from. Sourced, with $scratch (a scratch folder) and $jobs set; the
# CI test sources it alone.
# shellcheck shell=bash disable=SC2154 # scratch and jobs are the sourcing script's

# The host presets that test the release binaries, and the compilers and
# emulator they need, as packaging/release-table has them.
hosts() { python3 packaging/release_table.py hosts | cut -d ' ' -f 1; }
cross_packages() { python3 packaging/release_table.py hosts | cut -d ' ' -f 2- | tr ' ' '\n' | sort -u; }

heading() { printf '\n==== %s\n' "$*"; }
project_version() { python3 packaging/release_table.py version; }
needs() { .ci/install-packages "$@"; }
# The packages that the command $@ lists (blank- or line-separated),
# installed; a failure where the command fails.
needs_listed() {
    local listed
    listed=$("$@") || return 1
    read -ra listed <<<"${listed//$'\n'/ }"
    needs "${listed[@]}"
}
# Runs a command with its output kept back, and shows it only if it fails.
quietly() { "$@" >"$scratch/quiet.log" 2>&1 || { cat "$scratch/quiet.log"; return 1; }; }
# A workflow preset (configure, build, test) with its output kept back but
# for CTest's summary.
workflow() {
    quietly cmake --workflow --preset "$1" || return 1
    ! grep -q 'tests passed' "$scratch/quiet.log" || tests_summary "$1"
}
# NAME, and the count of passed and skipped tests of the last quiet ctest.
tests_summary() {
    echo "$1: $(grep 'tests passed' "$scratch/quiet.log"), $(grep -c '\*\*\*Skipped' "$scratch/quiet.log") skipped"
}
# The tests of the tool in the test tree TREE against the binary BIN, run
# by the words RUNNER (ZELKABRINT_EMULATOR) if any; the tests labelled
# tool-free never run it.
suite_against() {
    local tree=$1 bin=$2 runner=${3-}
    ZELKABRINT_EXE=$bin ZELKABRINT_EMULATOR=$runner quietly ctest --test-dir "$tree" \
        --output-on-failure --no-tests=error --parallel "$jobs" --label-exclude tool-free || return 1
    echo "$bin${runner:+ under $runner}: $(grep -E 'tests passed' "$scratch/quiet.log")"
}
# A build tree of a preset, configured and built if it is not yet.
tree() {
    quietly cmake --preset "$1" || return 1
    quietly cmake --build --preset "$1" --parallel "$jobs"
}

# The machine's apt sources and settings (or those of the folder $1), each
# file with its checksum.
apt_sources() {
    find "${1:-/etc/apt}" -type f -exec sha256sum {} + | LC_ALL=C sort
}

# The apt sources (of the folder $2, /etc/apt unless given) are those
# apt_sources listed in the file $1.
same_apt_sources() {
    if ! apt_sources "${2-}" | diff "$1" - >"$scratch/apt-diff"; then
        cat "$scratch/apt-diff"
        echo "the machine's apt sources changed (< before, > after)" >&2
        return 1
    fi
}

# The rows of one kind of packaging/release-table, without the kind.
table_rows() { python3 packaging/release_table.py rows "$1"; }

# The ways the tests run the binary of the architecture $1, one a line:
# the emulator's words, or "-" for natively; a failure where there is none.
ways_to_run() {
    local ways
    ways=$(python3 packaging/release_table.py runs "$1") || return 1
    [ -n "$ways" ] || { echo "no way to run the $1 binary" >&2; return 1; }
    printf '%s\n' "$ways"
}

# What an RPM erased from the root $1 left under its usr: every path but
# the system's own folders, listed in the file $2.
rpm_leftovers() {
    (cd "$1" && find usr | { grep -vxF -f "$2" || true; })
}

# The command lines of README.md's Quick start's first code block.
quick_start_commands() {
    awk 'tolower($0) ~ /^#+ .*quick ?start/ {q = 1; next}
         q && /^```/ {if (in_block) exit; in_block = 1; next}
         in_block && NF {print}' README.md
}

# The packages README.md's Quick start names for the whole suite, or a
# failure where it names none.
whole_suite_packages() {
    local listed
    listed=$(awk 'tolower($0) ~ /^#+ .*quick ?start/ {q = 1; next} q && /^apt-get install / {print; exit}' README.md)
    [ -n "$listed" ] || { echo "no apt-get line for the whole suite in README.md's quick start" >&2; return 1; }
    printf '%s\n' "${listed#apt-get install }"
}

# The Nth code block (1 unless given) under the README heading HEADING.
readme_block() {
    awk -v heading="$1" -v n="${2:-1}" '
        $0 == heading { q = 1; next }
        !q { next }
        /^```/ { if (in_block) { in_block = 0; if (++seen == n) exit } else in_block = 1; next }
        !in_block && /^#/ { exit }
        in_block && seen == n - 1 { print }' README.md
}

# Whether the folders $1 and $2 hold the same files, byte for byte; each
# file that differs is shown with diffoscope, if there is one.
same_files() {
    local f status=0
    for f in "$1"/*; do
        if ! cmp -s "$f" "$2/${f##*/}"; then
            if command -v diffoscope >/dev/null; then diffoscope "$f" "$2/${f##*/}" | head -n 200 || true; fi
            echo "${f##*/} differs between $1 and $2" >&2
            status=1
        fi
    done
    [ "$(ls "$1")" = "$(ls "$2")" ] || { echo "$1 and $2 do not hold the same files" >&2; status=1; }
    return $status
}
