# What the install tests share: a scratch folder that goes whatever
# happens, bounded writes and times, the listing that shows a folder tree
# as it is, the tally of failures, and the stand-ins that cut an install
# short at one of its commands.
set -uo pipefail
ulimit -c 0
# The fixtures get the modes they name, whatever the user's umask; the
# routes under test run with the user's (as_user_umask), and must give
# their files and folders their own modes under any.
user_umask=$(umask)
umask 022
as_user_umask() { (umask "$user_umask" && "$@"); }
# 64 MiB: more than any install writes, so a looping fault fails the test.
ulimit -f 131072
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zelkabrint-install-test.XXXXXX")
cleanup() {
    chmod -R u+rwx "$scratch" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
# A user switched to where a test must run without root's rights.
chmod 755 "$scratch"
failures=0
cases=0

# Every path below $1, with its type, mode and, for a file, its checksum:
# two listings are equal only if the trees are.
listing() {
    (cd "$1" && find . -printf '%y %m %p -> %l\n' | LC_ALL=C sort &&
        find . -type f -exec cksum {} + | LC_ALL=C sort)
}

# Fails case $1 with the text $2.
fail_case() {
    failures=$((failures + 1))
    printf 'FAIL %s: %s\n' "$1" "$2"
}

# Case $1 expects the status $2 and got $3 (the output of the command is
# in $4).
expect_status() {
    if [ "$2" = nonzero ] && [ "$3" -ne 0 ]; then return 0; fi
    if [ "$2" = "$3" ]; then return 0; fi
    fail_case "$1" "status $3, expected $2; its output:"
    sed 's/^/    /' "$4"
    return 1
}

# Case $1: the listing of $2 is the one saved in $3.
expect_listing() {
    if ! diff "$3" <(listing "$2") >"$scratch/diff"; then
        fail_case "$1" "the folder is not as expected (< expected, > actual):"
        sed 's/^/    /' "$scratch/diff"
        return 1
    fi
}

# Case $1: the output in $2 names $3.
expect_named() {
    grep -Fq -- "$3" "$2" || { fail_case "$1" "the output does not name $3:"; sed 's/^/    /' "$2"; return 1; }
}

# Runs the rest as the user nobody where the tests run as root, so that
# file permissions hold; as anyone else, as that user.
as_other_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
    else
        "$@"
    fi
}
can_switch_user() {
    [ "$(id -u)" -ne 0 ] || command -v setpriv >/dev/null
}

# Whether this runs as root, which no folder's mode stops.
as_root() { [ "$(id -u)" -eq 0 ]; }

# Case $1 needs a user whom a folder's mode stops: true if this is one,
# else it says the case runs in the pass as another user.
needs_a_user_without_root() {
    as_root || return 0
    echo "skipped here: $1 (root ignores a folder's mode; it runs in the pass as nobody)"
    return 1
}

# The cases again as the user nobody, when this runs as root: the script $1
# (this test) and this file copied where nobody reads them, run with the
# words after it, in a scratch folder of nobody's own; their failures count
# as this pass's. Without setpriv it says so.
pass_as_nobody() {
    local script=$1
    shift
    as_root || return 0
    if ! command -v setpriv >/dev/null; then
        echo "skipped: the pass as nobody (running as root without setpriv to switch to another user)"
        return 0
    fi
    if ! setpriv --reuid=65534 --regid=65534 --clear-groups -- test -x "$scratch"; then
        echo "skipped: the pass as nobody (nobody cannot reach $scratch: TMPDIR is closed to that user)"
        return 0
    fi
    mkdir -p "$scratch/nobody/tmp" "$scratch/nobody/test"
    cp "$script" "$(dirname "$script")/common.bash" "$scratch/nobody/test/"
    chmod -R a+rX "$scratch/nobody/test"
    chown 65534:65534 "$scratch/nobody/tmp"
    echo "---- the same cases as nobody"
    if ! (cd / && TMPDIR=$scratch/nobody/tmp setpriv --reuid=65534 --regid=65534 --clear-groups -- \
        bash "$scratch/nobody/test/$(basename "$script")" "$@"); then
        failures=$((failures + 1))
        echo "FAIL: the pass as nobody failed"
    fi
}

# A user's files: one beside where the install goes, in the folder $1.
users_files() {
    printf 'the user'"'"'s own\n\200\377\n' >"$1/beside.txt"
}

# The end of a test: a line a case, and the status.
finish() {
    echo "$cases cases, $failures failed"
    [ "$failures" -eq 0 ]
}

# Stand-ins for the commands $@ that an install and its removal run, put on
# PATH before the real ones: each counts itself in $stand_ins/count, and
# the one whose count is $STAND_IN_AT sends $STAND_IN_SIGNAL to the install
# (whose PID is in $stand_ins/pid), after running the real command or,
# with STAND_IN_WHEN=before, instead of it; with STAND_IN_SIGNAL=STOP it
# writes its PID, count and name to $stand_ins/waiting and waits, the real
# command not yet run, until $stand_ins/go exists.
stand_ins=$scratch/stand-ins
make_stand_ins() {
    mkdir -p "$stand_ins"
    local command real
    for command in "$@"; do
        real=$(command -v "$command") || { echo "FAIL: no $command to stand in for"; exit 1; }
        sed -e "s|@DIR@|$stand_ins|g" -e "s|@REAL@|$real|g" -e "s|@NAME@|$command|g" >"$stand_ins/$command" <<'EOF'
#!/bin/sh
n=0
read -r n <"@DIR@/count" 2>/dev/null
n=$((n + 1))
echo "$n" >"@DIR@/count"
if [ "$n" = "${STAND_IN_AT-}" ]; then
    read -r pid <"@DIR@/pid"
    if [ "$STAND_IN_SIGNAL" = STOP ]; then
        echo "$$ $n @NAME@" >"@DIR@/waiting"
        while [ ! -e "@DIR@/go" ]; do sleep 0.01; done
    elif [ "${STAND_IN_WHEN-}" = before ]; then
        kill -"$STAND_IN_SIGNAL" "$pid"
        exit 1
    else
        "@REAL@" "$@"
        status=$?
        kill -"$STAND_IN_SIGNAL" "$pid"
        exit $status
    fi
fi
exec "@REAL@" "$@"
EOF
        chmod 755 "$stand_ins/$command"
    done
}

# Waits, five seconds at most, for a stand-in told to STOP to be waiting;
# where none is, fails case $1 and returns 1.
await_stand_in() {
    local tries
    for ((tries = 0; tries < 500; tries++)); do
        [ ! -e "$stand_ins/waiting" ] || return 0
        sleep 0.01
    done
    fail_case "$1" "the first install never reached the command it was to wait at"
    return 1
}

# The stand-ins' count and signs set back, before an install starts.
reset_stand_ins() {
    : >"$stand_ins/count"
    rm -f "$stand_ins/go" "$stand_ins/waiting"
}

