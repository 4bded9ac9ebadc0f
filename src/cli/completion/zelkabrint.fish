# fish completion for zelkabrint, which takes one argument: a PCX file.

# PCX files in any case of the extension and directories; every file when
# neither matches, since the tool reads any path (a FIFO, /dev/stdin).
function __zelkabrint_paths
    set -l typed (commandline -ct | string unescape)
    # A leading ~/ is the home folder, and the names are offered with it.
    set -l where $typed
    set -l home ''
    if string match -q -- '~/*' "$typed"
        set home $HOME/
        set where $home(string sub -s 3 -- "$typed")
    end
    set -l all
    # Quoted, the typed text is taken literally, however it starts.
    for path in "$where"*
        # fish reads a completion per line and a tab as the start of its
        # description, so a name with either cannot be offered whole.
        string match -q -r '[\t\n]' -- "$path"
        and continue
        set -l name $path
        test -n "$home"
        and set name '~/'(string sub -s (math (string length -- "$home") + 1) -- "$path")
        test -d "$path"
        and set -a all "$name/"
        or set -a all "$name"
    end
    set -l offered (string match -i -- '*.pcx' $all) (string match -- '*/' $all)
    if set -q offered[1]
        printf '%s\n' $offered
    else
        printf '%s\n' $all
    end
end

# Nothing after the first argument, and no options to offer.
complete -c zelkabrint -f
complete -c zelkabrint -n 'test (count (commandline -opc)) -eq 1' -a '(__zelkabrint_paths)'
