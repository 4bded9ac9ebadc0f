# bash completion for zelkabrint, which takes one argument: a PCX file.
# Needs bash-completion, which loads it from its completions directory.

_zelkabrint()
{
    # _init_completion sets all four; _filedir reads cur.
    # shellcheck disable=SC2034
    local cur prev words cword
    _init_completion || return
    # A second argument only gets the usage text.
    ((cword == 1)) || return 0
    # PCX files in any case of the extension (DOS-era files are often
    # IMAGE.PCX) and directories to descend into.
    _filedir '[pP][cC][xX]'
    # The tool reads any path, a FIFO or /dev/stdin too.
    ((${#COMPREPLY[@]})) || _filedir
} &&
    complete -F _zelkabrint zelkabrint

# ex: filetype=sh
