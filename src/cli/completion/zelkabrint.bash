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

# Without bash-completion: the same choice, from compgen. Names are read
# one a line, so a name with a newline is left out rather than split.
_zelkabrint_plain()
{
    COMPREPLY=()
    ((COMP_CWORD == 1)) || return 0
    local cur=${COMP_WORDS[COMP_CWORD]} name
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    for name in $(compgen -d -- "$cur"); do
        COMPREPLY+=("$name")
    done
    for name in $(compgen -f -X '!*.[pP][cC][xX]' -- "$cur"); do
        [ -d "$name" ] || COMPREPLY+=("$name")
    done
    if ((${#COMPREPLY[@]} == 0)); then
        for name in $(compgen -f -- "$cur"); do
            COMPREPLY+=("$name")
        done
    fi
}

complete -F _zelkabrint zelkabrint

# ex: filetype=sh
