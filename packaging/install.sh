#!/bin/sh
# Installs zelkabrint from the release tarball's folder this script is in:
#
#   ./install.sh [--fish-completions DIR] [PREFIX]
#
# PREFIX, /usr/local unless one is given, gets bin/zelkabrint, the man page
# share/man/man1/zelkabrint.1, and the completion for bash and zsh where
# each looks under it: share/bash-completion/completions/zelkabrint and
# share/zsh/site-functions/_zelkabrint. The fish completion goes to DIR,
# PREFIX/share/fish/vendor_completions.d unless one is given; fish reads no
# folder under /usr/local, so there DIR is /etc/fish/completions, where fish
# reads the administrator's completions.
#
# It also writes PREFIX/share/zelkabrint/uninstall.sh, which removes every
# file this made and every folder this made that is empty again, and
# nothing that was there before. Over an earlier install, it first runs
# that install's uninstall.sh.
set -eu
usage() {
    echo "usage: ./install.sh [--fish-completions DIR] [PREFIX]" >&2
    exit 2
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
# The uninstall script must work from anywhere.
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
case $fish_dir in /*) ;; *) fish_dir=$PWD/$fish_dir ;; esac
here=$(cd "$(dirname "$0")" && pwd)

uninstall=$prefix/share/zelkabrint/uninstall.sh
if [ -f "$uninstall" ]; then
    sh "$uninstall"
fi

# What uninstall.sh is to do, gathered as the install goes: the files, and
# the folders newest first, so that each goes before the one it is in.
files=$(mktemp)
folders=$(mktemp)
trap 'rm -f "$files" "$folders" "$folders.new"' EXIT

# $1 as one word of a shell command, in single quotes.
quoted() {
    printf "'"
    printf '%s' "$1" | sed "s/'/'\\\\''/g"
    printf "'"
}

# Makes the folder $1, and each above it that is missing.
folder() {
    [ ! -d "$1" ] || return 0
    folder "$(dirname "$1")"
    mkdir -m 755 "$1"
    {
        printf 'rmdir -- '
        quoted "$1"
        printf ' 2>/dev/null\n'
        cat "$folders"
    } >"$folders.new"
    mv "$folders.new" "$folders"
}

# Copies $1 of this folder to $3 with the mode $2.
put() {
    folder "$(dirname "$3")"
    cp "$here/$1" "$3"
    chmod "$2" "$3"
    {
        printf 'rm -f -- '
        quoted "$3"
        printf '\n'
    } >>"$files"
}

put zelkabrint 755 "$prefix/bin/zelkabrint"
put zelkabrint.1 644 "$prefix/share/man/man1/zelkabrint.1"
put completion/zelkabrint.bash 644 "$prefix/share/bash-completion/completions/zelkabrint"
put completion/_zelkabrint 644 "$prefix/share/zsh/site-functions/_zelkabrint"
put completion/zelkabrint.fish 644 "$fish_dir/zelkabrint.fish"
folder "$prefix/share/zelkabrint"
{
    printf 'rm -f -- '
    quoted "$uninstall"
    printf '\n'
} >>"$files"
{
    echo '#!/bin/sh'
    echo '# Removes what zelkabrint'"'"'s install.sh installed, and the folders it made.'
    cat "$files" "$folders"
    echo 'exit 0'
} >"$uninstall"
chmod 644 "$uninstall"
printf 'installed zelkabrint under %s; sh %s removes it\n' "$prefix" "$uninstall"
