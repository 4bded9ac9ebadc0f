#!/bin/sh
# Installs zelkabrint from the release tarball's folder this script is in:
#
#   ./install.sh [--fish-completions DIR] [PREFIX]
#
# PREFIX, /usr/local unless one is given, gets bin/zelkabrint, the man page
# share/man/man1/zelkabrint.1, and the completion for bash and zsh where
# each looks under it: share/bash-completion/completions/zelkabrint and
# share/zsh/site-functions/_zelkabrint. The fish completion goes to DIR,
# PREFIX/share/fish/vendor_completions.d unless one is given. fish reads no
# folder under /usr/local, so an install there wants
# --fish-completions /etc/fish/completions, where fish reads the
# administrator's completions. Nothing else is written.
#
# Every place is taken as the kernel takes it, once, before anything is
# written: made absolute from the folder this runs in, with each link on
# its way followed and a ".." after a link taken back from where the link
# leads, so the same folder spelled another way is the same install. A
# file, or a link to a file, at one of its places stops the install before
# it writes anything, unless an earlier install.sh recorded it; a folder, or
# a link to one, there always does. What an earlier one recorded is
# replaced by a new file renamed over it, never written through.
#
# PREFIX/share/zelkabrint/uninstall.sh is the record, as a package
# manager keeps one: each place is recorded before anything is written
# there (a file's temporary and its destination, a folder before it is
# made), and the record is replaced whole, by a new one renamed over it.
# So at any moment, a kill included, it names all this may have written and
# nothing that was there before, and removes it: the files, then the
# folders once they are empty. The record's own folders are made under a
# temporary name, with the first record in them, and renamed into place; a
# later install takes over what a kill left of them. The record keeps the
# earlier install's too, so a failed reinstall leaves that install working.
# One install at a time: it holds a lock (flock) on the record's folder, or
# on the folder its own folders are made in, while it writes.
set -eu
unset CDPATH
umask 022
# Names are bytes: sed, awk and sort must not read them as characters.
LC_ALL=C
export LC_ALL
me=install.sh
nl='
'
usage() {
    echo "usage: ./install.sh [--fish-completions DIR] [PREFIX]" >&2
    exit 2
}
# Why the install stopped, said once, by the exit trap, with what it left.
why=
fail() {
    why=$*
    exit 1
}
fish_dir=
while [ $# -gt 0 ]; do
    case $1 in
    --fish-completions)
        [ $# -ge 2 ] || usage
        fish_dir=$2
        shift 2
        ;;
    --)
        shift
        break
        ;;
    -*) usage ;;
    *) break ;;
    esac
done
[ $# -le 1 ] || usage
prefix=${1:-/usr/local}
[ -n "$prefix" ] || usage
[ -n "$fish_dir" ] || fish_dir=$prefix/share/fish/vendor_completions.d

# Until the exit trap is set, a failure has written nothing.
early_exit() {
    status=$?
    [ "$status" -eq 0 ] || printf '%s: %s; the install failed, and wrote nothing\n' "$me" "${why:-stopped by a signal}" >&2
    exit "$status"
}
trap early_exit EXIT
trap 'exit 1' HUP INT TERM

# Sets resolved to the folder $1 as the kernel resolves it: absolute from
# the current folder, with every link on its way followed and each ".."
# taken from where the part before it really is. The part that does not
# exist yet is taken as it will be made, where a ".." can only take back
# the name before it. A file or a dangling link on the way is an error.
# (Command substitution drops trailing newlines, so each pwd -P ends in x.)
resolve() {
    case $1 in
    /*) resolved= ;;
    *)
        resolved=$(pwd -P && echo x) || fail "cannot find the current folder"
        resolved=${resolved%"$nl"x}
        ;;
    esac
    [ "$resolved" != / ] || resolved=
    remaining=$1
    while [ -n "$remaining" ]; do
        part=${remaining%%/*}
        case $remaining in */*) remaining=${remaining#*/} ;; *) remaining= ;; esac
        case $part in
        '' | .) continue ;;
        ..)
            resolved=${resolved%/*}
            continue
            ;;
        esac
        next=$resolved/$part
        if [ -L "$next" ] && [ -d "$next" ]; then
            resolved=$(cd -P -- "$next" && pwd -P && echo x) || fail "cannot enter $next"
            resolved=${resolved%"$nl"x}
            [ "$resolved" != / ] || resolved=
        elif [ -d "$next" ] || { [ ! -e "$next" ] && [ ! -L "$next" ]; }; then
            resolved=$next
        else
            fail "$next is in the way (not a folder): remove it, or choose another place"
        fi
    done
    [ -n "$resolved" ] || resolved=/
}

# uninstall.sh records one path a line, and must work from anywhere: the
# checks are on the paths as resolved.
recordable() {
    case $1 in *"$nl"*) fail "the place $1 holds a newline, which uninstall.sh cannot record: choose another" ;; esac
}
resolve "$prefix"
prefix=$resolved
resolve "$fish_dir"
fish_dir=$resolved
case $0 in */*) resolve "${0%/*}" ;; *) resolve . ;; esac
here=$resolved
recordable "$prefix"
recordable "$fish_dir"
resolve "$prefix/share/zelkabrint"
recordable "$resolved"
record_dir=$resolved
uninstall=$record_dir/uninstall.sh
# The record is rewritten by a new file renamed over it, always this one.
record_new=$uninstall.new
command -v flock >/dev/null ||
    fail "install.sh needs flock (util-linux or busybox), to make sure that no other install writes there at once"

# Sets quoted to $1 as one word of a shell command, in single quotes (in
# the shell itself: an install writes its record a dozen times).
quote() {
    quote_rest=$1
    quoted="'"
    while :; do
        case $quote_rest in
        *"'"*)
            quoted=$quoted${quote_rest%%"'"*}"'\\''"
            quote_rest=${quote_rest#*"'"}
            ;;
        *)
            quoted=$quoted$quote_rest"'"
            return 0
            ;;
        esac
    done
}

# What each file is, and where it goes: source, mode, destination.
places() {
    printf '%s\n' "zelkabrint 755 $prefix/bin/zelkabrint" \
        "zelkabrint.1 644 $prefix/share/man/man1/zelkabrint.1" \
        "completion/zelkabrint.bash 644 $prefix/share/bash-completion/completions/zelkabrint" \
        "completion/_zelkabrint 644 $prefix/share/zsh/site-functions/_zelkabrint" \
        "completion/zelkabrint.fish 644 $fish_dir/zelkabrint.fish"
}

# Sets lines to the lines $1 with the line $2 added, once.
with_line() {
    case $nl$1 in *"$nl$2$nl"*) lines=$1 ;; *) lines=$1$2$nl ;; esac
}

# The lines of $1 less the line $2.
without_line() {
    without=
    for without_item in $1; do
        [ "$without_item" = "$2" ] || without=$without$without_item$nl
    done
}

# Names go out by printf, never echo, which expands a backslash in dash.
# Lines alone, from here on: no word splitting at blanks, no globbing.
IFS=$nl
set -f

# Opens the folder $2 on the descriptor $1 (8 or 9), which flock then
# locks; stderr is put aside meanwhile, as a redirection's message would
# say it again.
open_for_lock() {
    exec 7>&2 2>/dev/null
    opened=0
    case $1 in
    8) command exec 8<"$2" || opened=1 ;;
    *) command exec 9<"$2" || opened=1 ;;
    esac
    exec 2>&7 7>&-
    return "$opened"
}
# The folder the record's own folders are made in: the deepest one that
# is there (the record's own, when it is). Holding a lock on it, then on
# the record's folder, no two installs into one prefix write at once.
lock_at=$record_dir
while [ ! -d "$lock_at" ]; do lock_at=${lock_at%/*}; done
[ -n "$lock_at" ] || lock_at=/
open_for_lock 9 "$lock_at" || fail "cannot open $lock_at to lock it"
flock -n 9 || fail "another install.sh or uninstall.sh is writing under $prefix: try again once it has ended"

# The earlier install's record, as its lines "file 'PATH'" and
# "folder 'PATH'" (older ones wrote rm and rmdir lines).
# Whether the earlier install recorded the file $1.
recorded() {
    quote "$1"
    case $nl$earlier$nl in *"${nl}file $quoted$nl"*) return 0 ;; esac
    return 1
}

earlier=
if [ -e "$uninstall" ] || [ -L "$uninstall" ]; then
    if [ -f "$uninstall" ] && [ ! -L "$uninstall" ]; then
        earlier=$(sed -n -e "s/^file \('.*'\)\$/file \1/p" -e "s/^folder \('.*'\)\$/folder \1/p" \
            -e "s/^rm -f -- \('.*'\)\$/file \1/p" -e "s/^rmdir -- \('.*'\) 2>\/dev\/null\$/folder \1/p" \
            "$uninstall")
    fi
    recorded "$uninstall" ||
        fail "$uninstall is in the way and no install.sh made it: remove it, or choose another prefix"
fi

# Everything is checked before anything is written: the sources, what is
# at each destination, and the folders to make, top first.
to_make=
plan_folder() {
    [ ! -d "$1" ] || return 0
    if [ -e "$1" ] || [ -L "$1" ]; then
        fail "$1 is in the way (not a folder): remove it, or choose another prefix"
    fi
    plan_folder "${1%/*}"
    with_line "$to_make" "$1"
    to_make=$lines
}
plan_file() {
    if [ -d "$1" ]; then
        fail "$1 is a folder, or a link to one: remove it, or choose another prefix"
    elif { [ -e "$1" ] || [ -L "$1" ]; } && ! recorded "$1"; then
        fail "$1 is already there and no earlier install.sh recorded it: remove it, or choose another prefix"
    fi
    plan_folder "${1%/*}"
}
# Each place with its destination's folder resolved (it may be reached
# through a link, such as a share/man that leads elsewhere), as the
# destination the file is written to and recorded at.
plan=
for line in $(places); do
    rest=${line#* }
    destination=${rest#* }
    resolve "${destination%/*}"
    destination=$resolved/${destination##*/}
    recordable "$destination"
    if [ ! -f "$here/${line%% *}" ] || [ ! -r "$here/${line%% *}" ]; then fail "$here/${line%% *} is missing"; fi
    plan_file "$destination"
    plan="$plan${line%% *} ${rest%% *} $destination$nl"
done
plan_file "$uninstall"
plan_file "$record_new"

# The record's own folders, those of the plan up to the record's; the
# rest are made once the record is there.
chain=
rest_to_make=
for folder in $to_make; do
    case $record_dir/ in
    "$folder"/*) chain=$chain$folder$nl ;;
    *) rest_to_make=$rest_to_make$folder$nl ;;
    esac
done

# The record, uninstall.sh: the files this may have written (the earlier
# install's and this one's, each before it is written), the check that
# stops before the record goes if one could not be removed, uninstall.sh
# itself, then the folders, each before the one it is in.
quote "$uninstall"
self_line="file $quoted"
quote "$record_new"
new_line="file $quoted"
written=
folders=
for line in $earlier; do
    case $line in
    "$self_line" | "$new_line") ;;
    "folder "*)
        with_line "$folders" "$line"
        folders=$lines
        ;;
    *)
        with_line "$written" "$line"
        written=$lines
        ;;
    esac
done
record_folder() {
    quote "$1"
    with_line "$folders" "folder $quoted"
    folders=$lines
}
record_file() {
    quote "$1"
    with_line "$written" "file $quoted"
    written=$lines
}
record_head=$(cat <<'EOF'
#!/bin/sh
# Removes what zelkabrint's install.sh wrote, then the folders it made once
# they are empty. It removes a file only where the kernel still finds its
# folder by the recorded path, with no link on the way, and leaves a
# folder that stands where a file was. Each file it cannot remove or leaves
# alone it names, then exits 1, removing no folder and keeping itself for
# another try; so does a folder it cannot remove that holds nothing of
# another's. It exits 0 once nothing the install wrote is left.
status=0
nl='
'
here=$(cd -P -- "$(dirname -- "$0")" 2>/dev/null && pwd -P) || here=
if command -v flock >/dev/null && [ -n "$here" ]; then
    exec 7>&2 2>/dev/null
    if command exec 9<"$here" && ! flock -n 9; then
        exec 2>&7 7>&-
        printf 'uninstall.sh: an install.sh or uninstall.sh is writing under this prefix: try again once it has ended\n' >&2
        exit 1
    fi
    exec 2>&7 7>&-
fi
in_place() {
    real=$(cd -P -- "$1" 2>/dev/null && pwd -P && echo x) || return 1
    [ "${real%"$nl"x}" = "$1" ]
}
file() {
    if [ -d "$1" ]; then
        printf 'uninstall.sh: %s is a folder now, which no install.sh made; left alone\n' "$1" >&2
        status=1
    elif [ -e "$1" ] || [ -L "$1" ]; then
        if ! in_place "${1%/*}"; then
            printf 'uninstall.sh: %s is not where it was installed: a link is on its way now; left alone\n' "$1" >&2
            status=1
        else
            rm -f -- "$1" || { printf 'uninstall.sh: could not remove %s\n' "$1" >&2; status=1; }
        fi
    fi
}
folders=
folder() {
    folders=$folders$1$nl
}
# Each folder, deepest first, that is empty; one that will not go although
# it holds nothing is named. The record's own go once the record has.
remove_folders() {
    IFS=$nl
    for f in $folders; do
        if [ -d "$f" ] && [ ! -L "$f" ] && in_place "$f" && ! rmdir -- "$f" 2>/dev/null &&
            [ -z "$(ls -A -- "$f" 2>/dev/null)" ]; then
            printf 'uninstall.sh: could not remove the folder %s\n' "$f" >&2
            status=1
        fi
    done
    unset IFS
}
EOF
)
# shellcheck disable=SC2016 # the lines are uninstall.sh's, expanded there
record_tail=$(printf '%s\n' 'remove_folders' '[ "$status" -eq 0 ] || exit 1' "$new_line" "$self_line" \
    'remove_folders' 'exit "$status"')
record_text() {
    # shellcheck disable=SC2016 # the line is uninstall.sh's, expanded there
    printf '%s\n' "$record_head" "$written" '[ "$status" -eq 0 ] || exit 1'
    printf '%s' "$folders" | sort -u -r
    printf '%s\n' "$record_tail"
}
# Writes the record as it stands, whole: a new file renamed over it.
write_record() {
    [ ! -e "$record_new" ] || rm -f -- "$record_new"
    out=$( (set -C && record_text >"$record_new") 2>&1) || fail "cannot write $record_new: $out"
    out=$(mv -f -- "$record_new" "$uninstall" 2>&1) || fail "cannot write $uninstall: $out"
}

# What is left on the way out: the temporary file being written, the
# folders recorded but not made, and the message, once.
record_written=
finished=
pending=
pending_made=
placing=
temporary=
cleanup() {
    status=$?
    trap '' HUP INT TERM
    [ -n "$why" ] || why="stopped by a signal"
    if [ -n "$finished" ]; then
        exit "$status"
    fi
    # Stopped once the record's folders were renamed into place: the
    # record is there.
    if [ -n "$temporary" ] && [ ! -e "$temporary" ] && [ -f "$uninstall" ] && [ ! -L "$uninstall" ]; then
        record_written=yes
    fi
    if [ -z "$record_written" ]; then
        # Nothing of this install is in place: take back its temporary
        # record and the folders made for it.
        if [ -n "$temporary" ]; then
            rm -f -- "$temporary$record_rest/uninstall.sh"
            take_back "$temporary"
        elif [ -z "$chain" ]; then
            # The earlier record stands; the new one was not yet renamed
            # over it.
            rm -f -- "$record_new"
        fi
        if [ -n "$temporary" ] && { [ -e "$temporary" ] || [ -L "$temporary" ]; }; then
            printf '%s: %s; the install failed, and left %s, which the next install.sh takes away\n' \
                "$me" "$why" "$temporary" >&2
        else
            printf '%s: %s; the install failed, and wrote nothing\n' "$me" "$why" >&2
        fi
        exit 1
    fi
    [ -z "$pending_made" ] || rm -f -- "$pending" 2>/dev/null || :
    # The record names what was planned; it keeps only what is there: not
    # the temporary file, gone now, nor the file it was to become where it
    # is not there (free when planned, a file there now is this install's).
    if [ -n "$pending" ] || [ -n "$rest_to_make" ]; then
        if [ -n "$pending" ] && [ ! -e "$pending" ]; then
            quote "$pending"
            without_line "$written" "file $quoted"
            written=$without
            if [ -n "$placing" ] && [ ! -e "$placing" ] && [ ! -L "$placing" ]; then
                quote "$placing"
                without_line "$written" "file $quoted"
                written=$without
            fi
        fi
        for folder in $rest_to_make; do
            if [ ! -d "$folder" ]; then
                quote "$folder"
                without_line "$folders" "folder $quoted"
                folders=$without
            fi
        done
        (write_record) 2>/dev/null || :
    fi
    printf '%s: %s; the install failed, and sh %s removes what it wrote\n' "$me" "$why" "$uninstall" >&2
    exit 1
}

# Takes back the record's folders made under the temporary name $1: rmdir
# each that is there, deepest first, as far as they are empty.
take_back() {
    take_folder=$1$record_rest
    while :; do
        if [ -d "$take_folder" ] && ! rmdir -- "$take_folder" 2>/dev/null; then return 0; fi
        [ "$take_folder" != "$1" ] || return 0
        take_folder=${take_folder%/*}
    done
}

# The record's folders, made in one step: all of them, and the first record,
# under a temporary name beside the first, renamed into place. A kill before
# the rename leaves the temporary, which the next install takes away (under
# the lock nothing else makes one). record_rest is the record's folder below
# the first one made.
record_rest=
first=
if [ -n "$chain" ]; then
    first=${chain%%"$nl"*}
    record_rest=${record_dir#"$first"}
    set +f
    for left in "${first%/*}"/.zelkabrint.[0-9]*; do
        if [ ! -d "$left" ] || [ -L "$left" ]; then continue; fi
        rm -f -- "$left$record_rest/uninstall.sh" "$left$record_rest/uninstall.sh.new"
        take_back "$left"
    done
    set -f
fi
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
if [ -n "$chain" ]; then
    temporary=${first%/*}/.zelkabrint.$$
    while [ -e "$temporary" ] || [ -L "$temporary" ]; do temporary=$temporary.1; done
    for folder in $chain; do
        record_folder "$folder"
        made_at=$temporary${folder#"$first"}
        out=$(mkdir -m 755 -- "$made_at" 2>&1) || fail "cannot make the folder $folder: $out"
    done
    out=$( (set -C && record_text >"$temporary$record_rest/uninstall.sh") 2>&1) ||
        fail "cannot write $uninstall: $out"
    open_for_lock 8 "$temporary$record_rest" || fail "cannot open $record_dir to lock it"
    flock -n 8 || fail "another install.sh is writing under $prefix: try again once it has ended"
    if [ -e "$first" ] || [ -L "$first" ]; then
        fail "$first is in the way now: remove it, or choose another prefix"
    fi
    out=$(mv -- "$temporary" "$first" 2>&1) || fail "cannot make the folder $first: $out"
    temporary=
else
    # The record's folder is the one locked already.
    write_record
fi
record_written=yes

# The other folders, each recorded before it is made.
for folder in $rest_to_make; do
    record_folder "$folder"
done
[ -z "$rest_to_make" ] || write_record
for folder in $rest_to_make; do
    out=$(mkdir -m 755 -- "$folder" 2>&1) || fail "cannot make the folder $folder: $out"
done

# Writes the file $1 of the tarball to $3 with the mode $2, by a new file
# in the same folder renamed over it, both recorded before either is made:
# a link at $3 is replaced, and what it points to is left alone.
install_place() {
    pending=${3%/*}/.zelkabrint.$$
    while [ -e "$pending" ] || [ -L "$pending" ]; do pending=$pending.1; done
    record_file "$pending"
    record_file "$3"
    placing=$3
    write_record
    out=$( (set -C && : >"$pending") 2>&1) || fail "cannot write $3: $out"
    pending_made=yes
    out=$(cat -- "$here/$1" 2>&1 >"$pending") || fail "cannot write $3: $out"
    out=$(chmod "$2" "$pending" 2>&1) || fail "cannot write $3: $out"
    [ ! -d "$3" ] || fail "$3 is a folder, or a link to one, now: remove it, or choose another prefix"
    out=$(mv -f -- "$pending" "$3" 2>&1) || fail "cannot write $3: $out"
    pending_made=
    placing=
    quote "$pending"
    without_line "$written" "file $quoted"
    written=$without
    pending=
    write_record
}
for line in $plan; do
    rest=${line#* }
    install_place "${line%% *}" "${rest%% *}" "${rest#* }"
done
finished=yes
printf 'installed zelkabrint under %s; sh %s removes it\n' "$prefix" "$uninstall"
