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
# PREFIX/share/zelkabrint/uninstall.sh records every file this writes and
# every folder it makes, and removes them: the files, then the folders
# once they are empty, and nothing that was there before. It is written
# before any file, so even an install that stops halfway can be removed.
#
# A file or link already at one of those places stops the install before
# it writes anything, unless an earlier install.sh recorded it; what one
# recorded is replaced (never written through), and the new record keeps
# the earlier one's too, so a failed reinstall leaves that install working.
set -eu
unset CDPATH
umask 022
# Names are bytes: sed, awk and sort must not read them as characters.
LC_ALL=C
export LC_ALL
me=install.sh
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
# uninstall.sh records one path a line, and must work from anywhere.
nl='
'
for path in "$prefix" "$fish_dir"; do
    case $path in *"$nl"*) fail "the folder name holds a newline, which uninstall.sh cannot record: choose another" ;; esac
done
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
case $fish_dir in /*) ;; *) fish_dir=$PWD/$fish_dir ;; esac
here=$(cd -- "$(dirname -- "$0")" && pwd)
uninstall=$prefix/share/zelkabrint/uninstall.sh

# $1 as one word of a shell command, in single quotes.
quoted() {
    printf "'"
    printf '%s' "$1" | sed "s/'/'\\\\''/g"
    printf "'"
}

# What each file is, and where it goes: source, mode, destination.
places() {
    printf '%s\n' "zelkabrint 755 $prefix/bin/zelkabrint" \
        "zelkabrint.1 644 $prefix/share/man/man1/zelkabrint.1" \
        "completion/zelkabrint.bash 644 $prefix/share/bash-completion/completions/zelkabrint" \
        "completion/_zelkabrint 644 $prefix/share/zsh/site-functions/_zelkabrint" \
        "completion/zelkabrint.fish 644 $fish_dir/zelkabrint.fish"
}

# Whether the earlier install recorded the file $1.
recorded() {
    printf '%s\n' "$earlier" | line="file $(quoted "$1")" awk '$0 == ENVIRON["line"] { found = 1 } END { exit !found }'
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
    plan_folder "$(dirname -- "$1")"
    case $nl$to_make in *"$nl$1$nl"*) ;; *) to_make=$to_make$1$nl ;; esac
}
plan_file() {
    if [ -d "$1" ] && [ ! -L "$1" ]; then
        fail "$1 is a folder: remove it, or choose another prefix"
    elif { [ -e "$1" ] || [ -L "$1" ]; } && ! recorded "$1"; then
        fail "$1 is already there and no earlier install.sh recorded it: remove it, or choose another prefix"
    fi
    plan_folder "$(dirname -- "$1")"
}
# Names go out by printf, never echo, which expands a backslash in dash.
# Lines alone, from here on: no word splitting at blanks, no globbing.
IFS=$nl
set -f
# Runs "$1 SOURCE MODE DESTINATION" for each line of places, in this shell.
each_place() {
    for line in $(places); do
        rest=${line#* }
        "$1" "${line%% *}" "${rest%% *}" "${rest#* }"
    done
}
check_place() {
    if [ ! -f "$here/$1" ] || [ ! -r "$here/$1" ]; then fail "$here/$1 is missing"; fi
    plan_file "$3"
}
each_place check_place
plan_file "$uninstall"

# Until uninstall.sh is written, a failure takes back the folders made.
made=
record_written=
finished=
replacing=
cleanup() {
    [ -z "$replacing" ] || rm -f -- "$replacing"
    [ -z "$finished" ] || return 0
    if [ -n "$record_written" ]; then
        printf '%s: the install failed; sh %s removes what it made\n' "$me" "$uninstall" >&2
        return 0
    fi
    for folder in $made; do rmdir -- "$folder" 2>/dev/null || :; done
    printf '%s: the install failed, and wrote nothing\n' "$me" >&2
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

for folder in $to_make; do
    mkdir -m 755 -- "$folder"
    made=$folder$nl$made
done

# Writes standard input to the file $1 with the mode $2, by a new file in
# the same folder renamed over it: a link at $1 is replaced, and what it
# points to is left alone.
replace() {
    replacing=$(mktemp "$(dirname -- "$1")/.zelkabrint.XXXXXX")
    cat >"$replacing"
    chmod "$2" "$replacing"
    mv -f -- "$replacing" "$1"
    replacing=
}

# The record: the earlier install's files and this one's, uninstall.sh
# itself last, then the folders, each before the one it is in.
file_line() {
    printf 'file %s\n' "$(quoted "$3")"
}
files=$({
    printf '%s\n' "$earlier" | sed -n '/^file /p'
    each_place file_line
} | self="file $(quoted "$uninstall")" awk '$0 != ENVIRON["self"] && !seen[$0]++')
folders=$({
    printf '%s\n' "$earlier" | sed -n '/^folder /p'
    for folder in $to_make; do printf 'folder %s\n' "$(quoted "$folder")"; done
} | LC_ALL=C sort -u -r)
replace "$uninstall" 644 <<EOF
#!/bin/sh
# Removes what zelkabrint's install.sh installed, then the folders it made
# once they are empty. If a file cannot be removed, it says which, removes
# no folder, keeps itself for another try, and exits 1.
status=0
file() {
    if [ -e "\$1" ] || [ -L "\$1" ]; then
        rm -f -- "\$1" || { printf 'uninstall.sh: could not remove %s\\n' "\$1" >&2; status=1; }
    fi
}
folder() {
    if [ -d "\$1" ] && [ ! -L "\$1" ]; then rmdir -- "\$1" 2>/dev/null || :; fi
}
$files
[ "\$status" -eq 0 ] || exit 1
file $(quoted "$uninstall")
$folders
EOF
record_written=yes

install_place() {
    replace "$3" "$2" <"$here/$1"
}
each_place install_place
finished=yes
printf 'installed zelkabrint under %s; sh %s removes it\n' "$prefix" "$uninstall"
