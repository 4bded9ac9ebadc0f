# bash completion for zelkabrint, which takes one argument: a PCX file.
# bash-completion loads it from its completions directory; sourced by hand
# where bash-completion is missing, it completes with bash's own compgen.

_zelkabrint()
{
    # _init_completion sets all four; _filedir reads cur.
    # shellcheck disable=SC2034
    local cur prev words cword
    if ! declare -F _init_completion >/dev/null; then
        _zelkabrint_plain
        return
    fi
    _init_completion || return
    # A second argument only gets the usage text.
    ((cword == 1)) || return 0
    # PCX files in any case of the extension (DOS-era files are often
    # IMAGE.PCX) and directories to descend into.
    _filedir '[pP][cC][xX]'
    # The tool reads any path, a FIFO or /dev/stdin too.
    ((${#COMPREPLY[@]})) || _filedir
}

# Without bash-completion: the same choice, from compgen, whose names are
# read one a line into an array, never split or globbed again: a name of
# glob characters, blanks or quotes is offered whole. A name with a newline
# comes out as two lines; each is offered only if it begins as typed and is
# a file of the kind sought, and once. compgen matches a leading ~ or ~user where it leads and
# prints it as typed, so each name is looked at there.
_zelkabrint_plain()
{
    COMPREPLY=()
    ((COMP_CWORD == 1)) || return 0
    local cur=${COMP_WORDS[COMP_CWORD]} tilde="" home="" name
    local -a names
    local -A seen=()
    if [[ $cur =~ ^(~[A-Za-z0-9._-]*)/ ]]; then
        tilde=${BASH_REMATCH[1]}
        # Safe: a tilde and the letters of a user's name only.
        eval "home=$tilde"
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t names < <(compgen -d -- "$cur")
    for name in "${names[@]}"; do
        _zelkabrint_offer "$name" -d
    done
    mapfile -t names < <(compgen -f -X '!*.[pP][cC][xX]' -- "$cur")
    for name in "${names[@]}"; do
        [[ $name == *.[pP][cC][xX] ]] && _zelkabrint_offer "$name" -f
    done
    if ((${#COMPREPLY[@]} == 0)); then
        mapfile -t names < <(compgen -f -- "$cur")
        for name in "${names[@]}"; do
            _zelkabrint_offer "$name" -e
        done
    fi
}

# Offers NAME once, if what it names is a folder (-d), anything else that
# is there, a dangling link included (-f), or anything (-e).
_zelkabrint_offer()
{
    local name=$1 path=$1
    # The second line of a name with a newline need not begin as typed.
    [[ -n $name && $name == "$cur"* ]] || return 0
    [[ -n $tilde && $name == "$tilde"/* ]] && path=$home${name#"$tilde"}
    [[ -z ${seen[$name]+set} ]] || return 0
    case $2 in
    -d) [[ -d $path ]] || return 0 ;;
    -f) [[ (-e $path || -L $path) && ! -d $path ]] || return 0 ;;
    *) [[ -e $path || -L $path ]] || return 0 ;;
    esac
    seen[$name]=1
    COMPREPLY+=("$name")
}

complete -F _zelkabrint zelkabrint

# ex: filetype=sh
