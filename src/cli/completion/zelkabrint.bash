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
# glob characters, blanks or quotes is offered whole, and a name with a
# newline, which comes out as two lines that are no file, is left out.
_zelkabrint_plain()
{
    COMPREPLY=()
    ((COMP_CWORD == 1)) || return 0
    local cur=${COMP_WORDS[COMP_CWORD]} name
    local -a names
    compopt -o filenames 2>/dev/null
    mapfile -t names < <(compgen -d -- "$cur")
    for name in "${names[@]}"; do
        if [[ -d $name ]]; then COMPREPLY+=("$name"); fi
    done
    mapfile -t names < <(compgen -f -X '!*.[pP][cC][xX]' -- "$cur")
    for name in "${names[@]}"; do
        if [[ (-e $name || -L $name) && ! -d $name ]]; then COMPREPLY+=("$name"); fi
    done
    if ((${#COMPREPLY[@]} == 0)); then
        mapfile -t names < <(compgen -f -- "$cur")
        for name in "${names[@]}"; do
            if [[ -e $name || -L $name ]]; then COMPREPLY+=("$name"); fi
        done
    fi
}

complete -F _zelkabrint zelkabrint

# ex: filetype=sh
