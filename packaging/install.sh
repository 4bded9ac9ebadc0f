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
# PREFIX/share/zelkabrint/uninstall.sh records each file this writes, as it
# writes it (a temporary file before it is made), and the folders it made,
# and removes them: the files, then the folders once they are empty, and
# nothing that was there before. An install that stops halfway can be
# removed by it; the new record keeps the earlier one's too, so a failed
# reinstall leaves that install working.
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
fail() {
    printf '%s: %s\n' "$me" "$*" >&2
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
uninstall=$resolved/uninstall.sh
# The record is rewritten by a new file renamed over it, always this one.
record_new=$uninstall.new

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
            return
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

# Adds the record's line $1 to the files written, once.
add_written() {
    case $nl$written$nl in *"$nl$1$nl"*) ;; *) written=$written$1$nl ;; esac
}

# Whether the earlier install recorded the file $1.
recorded() {
    quote "$1"
    case $nl$earlier$nl in *"${nl}file $quoted$nl"*) return 0 ;; esac
    return 1
}

# The earlier install's record, as its lines "file 'PATH'" and
# "folder 'PATH'" (older ones wrote rm and rmdir lines).
earlier=
if [ -e "$uninstall" ] || [ -L "$uninstall" ]; then
    if [ ! -f "$uninstall" ] || [ -L "$uninstall" ]; then
        fail "$uninstall is in the way and no install.sh made it: remove it, or choose another prefix"
    fi
    earlier=$(sed -n -e "s/^file \('.*'\)\$/file \1/p" -e "s/^folder \('.*'\)\$/folder \1/p" \
        -e "s/^rm -f -- \('.*'\)\$/file \1/p" -e "s/^rmdir -- \('.*'\) 2>\/dev\/null\$/folder \1/p" \
        "$uninstall")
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
    case $nl$to_make in *"$nl$1$nl"*) ;; *) to_make=$to_make$1$nl ;; esac
}
plan_file() {
    if [ -d "$1" ]; then
        fail "$1 is a folder, or a link to one: remove it, or choose another prefix"
    elif { [ -e "$1" ] || [ -L "$1" ]; } && ! recorded "$1"; then
        fail "$1 is already there and no earlier install.sh recorded it: remove it, or choose another prefix"
    fi
    plan_folder "${1%/*}"
}
# Names go out by printf, never echo, which expands a backslash in dash.
# Lines alone, from here on: no word splitting at blanks, no globbing.
IFS=$nl
set -f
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

# The record, uninstall.sh: the files written (the earlier install's and
# this one's so far), the temporary file about to be made, if any,
# uninstall.sh itself last, then the folders, each before the one it is in.
quote "$uninstall"
self_line="file $quoted"
quote "$record_new"
new_line="file $quoted"
written=
for line in $earlier; do
    case $line in "$self_line" | "$new_line" | "folder "*) ;; *) add_written "$line" ;; esac
done
pending=
pending_line=
folders=
record_head=$(cat <<'EOF'
#!/bin/sh
# Removes what zelkabrint's install.sh installed, then the folders it made
# once they are empty. It removes a file only where the kernel still finds
# its folder by the recorded path, with no link on the way, and leaves a
# folder that stands where a file was. Each file it cannot remove or leaves
# alone it names, then exits 1, removing no folder and keeping itself for
# another try.
status=0
nl='
'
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
folder() {
    if [ -d "$1" ] && [ ! -L "$1" ] && in_place "$1"; then rmdir -- "$1" 2>/dev/null || :; fi
}
EOF
)
write_record() {
    # Only ever this install's: an earlier one's is recorded, and anything
    # else there stopped the install before it wrote.
    [ ! -e "$record_new" ] || rm -f -- "$record_new"
    # shellcheck disable=SC2016 # the line is uninstall.sh's, expanded there
    why=$( (set -C && printf '%s\n' "$record_head" "$written" "$pending_line" '[ "$status" -eq 0 ] || exit 1' \
        "$new_line" "$self_line" "$folders" >"$record_new") 2>&1) || fail "cannot write $record_new: $why"
    mv -f -- "$record_new" "$uninstall"
}

# Until uninstall.sh is written, a failure takes back the folders made;
# after, the temporary file being written and its line in the record.
made=
record_written=
finished=
pending_made=
cleanup() {
    [ -z "$pending_made" ] || rm -f -- "$pending"
    if [ -n "$pending" ] && [ -n "$record_written" ]; then
        pending=
        pending_line=
        write_record || :
    fi
    [ -z "$finished" ] || return 0
    if [ -n "$record_written" ]; then
        printf '%s: the install failed; sh %s removes what it wrote\n' "$me" "$uninstall" >&2
        return 0
    fi
    rm -f -- "$record_new"
    for folder in $made; do rmdir -- "$folder" 2>/dev/null || :; done
    printf '%s: the install failed, and wrote nothing\n' "$me" >&2
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

for folder in $to_make; do
    why=$(mkdir -m 755 -- "$folder" 2>&1) || fail "cannot make the folder $folder: $why"
    made=$folder$nl$made
done
folders=$({
    printf '%s\n' "$earlier" | sed -n '/^folder /p'
    for folder in $to_make; do
        quote "$folder"
        printf 'folder %s\n' "$quoted"
    done
} | sort -u -r)
write_record
record_written=yes

# Writes the file $1 of the tarball to $3 with the mode $2, by a new file
# in the same folder renamed over it, recorded before it is made: a link
# at $3 is replaced, and what it points to is left alone.
install_place() {
    pending=${3%/*}/.zelkabrint.$$
    while [ -e "$pending" ] || [ -L "$pending" ]; do pending=$pending.1; done
    quote "$pending"
    pending_line="file $quoted"
    write_record
    why=$( (set -C && : >"$pending") 2>&1) || fail "cannot write $3: $why"
    pending_made=yes
    why=$(cat -- "$here/$1" 2>&1 >"$pending") || fail "cannot write $3: $why"
    chmod "$2" "$pending"
    [ ! -d "$3" ] || fail "$3 is a folder, or a link to one, now: remove it, or choose another prefix"
    why=$(mv -f -- "$pending" "$3" 2>&1) || fail "cannot write $3: $why"
    pending_made=
    quote "$3"
    add_written "file $quoted"
    pending=
    pending_line=
    write_record
}
for line in $plan; do
    rest=${line#* }
    install_place "${line%% *}" "${rest%% *}" "${rest#* }"
done
finished=yes
printf 'installed zelkabrint under %s; sh %s removes it\n' "$prefix" "$uninstall"
