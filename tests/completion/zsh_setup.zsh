# Sourced by the interactive zsh that zsh_complete drives.
PROMPT=''
fpath=("$ZELKABRINT_FPATH" $fpath)
autoload -U compinit
compinit -u -D
zstyle ':completion:*' insert-tab false
# Every match as it is added, with the prefix it is shown after, goes to the
# file; asking for matches only (-O, -A, -D) adds none.
compadd() {
    if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then
        builtin compadd "$@"
        return
    fi
    local -a __hits __prefix
    zparseopts -E -a __prefix p:
    builtin compadd -A __hits "$@"
    local __hit
    for __hit in $__hits; do
        print -r -- "${__prefix[2]-}$__hit" >>"$ZELKABRINT_MATCHES"
    done
    builtin compadd "$@"
}
__zelkabrint_done() {
    compstate[insert]=''
    compstate[list]=''
    : >"$ZELKABRINT_MATCHES.done"
}
comppostfuncs=(__zelkabrint_done)
