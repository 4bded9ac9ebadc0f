// Tab completion in the real shells: for each typed line, the exact set of
// matches that bash (with bash-completion, and without it), zsh (its completion system, in
// a pseudo-terminal) and fish offer over one fixture folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "expect.hpp"
#include "run_tool.hpp"

namespace {

const std::string source_dir = ZELKABRINT_SOURCE_DIR;
const std::string completion_dir = source_dir + "/src/cli/completion";
const std::string driver_dir = source_dir + "/tests/completion";

enum class Shell { bash, bash_plain, zsh, fish };

struct Row {
    std::string name;
    Shell shell;
    std::vector<std::string> words; // as typed, the command first; the last is completed
    std::vector<std::string> offered;
    std::vector<std::string> more_files = {}; // in the fixture folder besides its own
};

// What the host lacks to run the row, or "".
std::string missing(Shell shell)
{
    switch (shell) {
    case Shell::bash:
        return on_path("bash") &&
                       std::filesystem::exists("/usr/share/bash-completion/bash_completion")
                   ? ""
                   : "bash with bash-completion";
    case Shell::bash_plain:
        return on_path("bash") ? "" : "bash";
    case Shell::zsh:
        return on_path("zsh") ? "" : "zsh";
    case Shell::fish:
        return on_path("fish") ? "" : "fish";
    }
    return "";
}

std::string joined(const std::vector<std::string> &words)
{
    std::string line;
    for (const auto &w : words) {
        if (!line.empty())
            line += ' ';
        line += w;
    }
    return line;
}

std::string command_for(const Row &row)
{
    switch (row.shell) {
    case Shell::bash:
    case Shell::bash_plain: {
        std::string c = quoted(driver_dir + "/bash_complete") +
                        (row.shell == Shell::bash_plain ? " --plain " : " ") +
                        quoted(completion_dir + "/zelkabrint.bash");
        for (const auto &w : row.words)
            c += ' ' + quoted(w);
        return c;
    }
    case Shell::zsh:
        return quoted(driver_dir + "/zsh_complete") + ' ' + quoted(completion_dir) + ' ' +
               quoted(joined(row.words));
    case Shell::fish: {
        // fish loads the file by itself, from a folder of its completion
        // path, by the command's name. complete -C prints each match and a
        // tab before its description.
        const std::string script = "set -p fish_complete_path " + quoted(completion_dir) +
                                   "; complete -C " + quoted(joined(row.words));
        return "fish --no-config -c " + quoted(script) + " | cut -f 1";
    }
    }
    return "";
}

// One fixture folder: PCX files in three cases of the extension, a file of
// another kind, a directory with a PCX file and one without, names with a
// space and a leading '-', and a FIFO, which is a file to read too.
void make_fixture(const Scratch &dir)
{
    for (const char *name : {"a.pcx", "B.PCX", "c.Pcx", "notes.txt", "my holiday.pcx", "-lead.pcx"})
        write_file(dir.file(name), "x");
    std::filesystem::create_directory(dir.file("dir"));
    write_file(dir.file("dir/x.pcx"), "x");
    write_file(dir.file("dir/other.txt"), "x");
    std::filesystem::create_directory(dir.file("empty"));
    write_file(dir.file("empty/readme"), "x");
    ASSERT_EQ(0, mkfifo(dir.file("pipe.pcx").c_str(), 0644));
}

std::string sorted_lines(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto &l : lines)
        text += l + "\n";
    return text;
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

std::string row_name(const testing::TestParamInfo<Row> &info)
{
    return checked_row_name(info.param.name);
}

const std::vector<std::string> first_word = {"-lead.pcx", "B.PCX",  "a.pcx",   "c.Pcx",
                                             "dir/",      "empty/", "pipe.pcx"};

std::vector<std::string> with(std::vector<std::string> words, const std::string &more)
{
    words.push_back(more);
    return words;
}

// The rows every shell shares; how a name with a space is shown differs.
std::vector<Row> rows()
{
    struct Shown {
        const char *id;
        Shell shell;
        std::string spaced; // "my holiday.pcx" as the shell offers it
    };
    const std::vector<Shown> shells = {
        // readline quotes a match itself, once it knows they are file names.
        {"Bash", Shell::bash, "my holiday.pcx"},
        // Sourced where bash-completion is missing: bash's own compgen.
        {"BashWithoutBashCompletion", Shell::bash_plain, "my holiday.pcx"},
        {"Zsh", Shell::zsh, "my\\ holiday.pcx"},
        // fish escapes a match as it inserts it.
        {"Fish", Shell::fish, "my holiday.pcx"},
    };
    std::vector<Row> all;
    for (const Shown &s : shells) {
        const std::string id = s.id;
        all.push_back({id + "_FirstArgumentPcxAnyCaseAndDirectories",
                       s.shell,
                       {"zelkabrint", ""},
                       with(first_word, s.spaced)});
        all.push_back(
            {id + "_NothingMatchesSoAnyFile", s.shell, {"zelkabrint", "no"}, {"notes.txt"}});
        all.push_back(
            {id + "_IntoDirectoryWithPcx", s.shell, {"zelkabrint", "dir/"}, {"dir/x.pcx"}});
        all.push_back(
            {id + "_IntoDirectoryWithoutPcx", s.shell, {"zelkabrint", "empty/"}, {"empty/readme"}});
        all.push_back({id + "_DirectoryPrefix", s.shell, {"zelkabrint", "di"}, {"dir/"}});
        all.push_back({id + "_NameWithSpace", s.shell, {"zelkabrint", "my"}, {s.spaced}});
        all.push_back(
            {id + "_LeadingDashIsAFileName", s.shell, {"zelkabrint", "-"}, {"-lead.pcx"}});
        all.push_back({id + "_Fifo", s.shell, {"zelkabrint", "pi"}, {"pipe.pcx"}});
        all.push_back(
            {id + "_NothingAfterTheFirstArgument", s.shell, {"zelkabrint", "-lead.pcx", ""}, {}});
        // A name of the home folder, typed with ~/, is offered so. (bash with
        // bash-completion is left out: from 2.12 its _filedir quotes the ~,
        // which only an interactive readline takes back.)
        const std::vector<std::string> home = {"~/img.pcx", "~/notes.txt", "~/pictures/"};
        if (s.shell != Shell::bash) {
            all.push_back({id + "_HomeFolder",
                           s.shell,
                           {"zelkabrint", "~/"},
                           {"~/img.pcx", "~/pictures/"},
                           home});
            all.push_back(
                {id + "_HomeFolderPrefix", s.shell, {"zelkabrint", "~/i"}, {"~/img.pcx"}, home});
            all.push_back(
                {id + "_HomeFolderAnyFile", s.shell, {"zelkabrint", "~/n"}, {"~/notes.txt"}, home});
        }
        all.push_back({id + "_NothingAfterTheFirstArgumentEvenAPrefix",
                       s.shell,
                       {"zelkabrint", "a.pcx", "B"},
                       {}});
    }
    // A typed escape or quote is taken as the shell reads it. (bash is left
    // out: outside an interactive shell readline does not dequote the word.)
    all.push_back(
        {"Zsh_TypedBackslashSpace", Shell::zsh, {"zelkabrint", "my\\ h"}, {"my\\ holiday.pcx"}});
    all.push_back({"Zsh_TypedQuote", Shell::zsh, {"zelkabrint", "'my h"}, {"my holiday.pcx"}});
    all.push_back(
        {"Fish_TypedBackslashSpace", Shell::fish, {"zelkabrint", "my\\ h"}, {"my holiday.pcx"}});
    all.push_back({"Fish_TypedQuote", Shell::fish, {"zelkabrint", "'my h"}, {"my holiday.pcx"}});
    // Without bash-completion, names of glob characters, brackets, quotes
    // and a newline, which a word split or a glob of compgen's matches would
    // spoil: each is offered whole, and one with a newline, which compgen
    // prints as two lines, is left out. (With bash-completion, its own
    // _filedir decides.)
    const std::vector<std::string> odd = {
        "*/", "[ab].pcx", "it's.pcx", "say \"hi\".pcx", "new\nline.pcx", "nl\n"};
    std::vector<std::string> offered = with(first_word, "my holiday.pcx");
    offered.insert(offered.end(), odd.begin(), odd.begin() + 4);
    const std::string plain = "BashWithoutBashCompletion";
    all.push_back({plain + "_OddNamesWholeAndNewlinesLeftOut",
                   Shell::bash_plain,
                   {"zelkabrint", ""},
                   offered,
                   odd});
    all.push_back(
        {plain + "_BracketTyped", Shell::bash_plain, {"zelkabrint", "["}, {"[ab].pcx"}, odd});
    all.push_back(
        {plain + "_StarFolderTyped", Shell::bash_plain, {"zelkabrint", "*"}, {"*/"}, odd});
    all.push_back(
        {plain + "_QuoteInName", Shell::bash_plain, {"zelkabrint", "it"}, {"it's.pcx"}, odd});
    all.push_back(
        {plain + "_NewlineNameLeftOut", Shell::bash_plain, {"zelkabrint", "new"}, {}, odd});
    // Where the halves of a name with a newline are files too, each is
    // offered once, and only as what it is.
    std::vector<std::string> halves = odd;
    halves.insert(halves.end(), {"line.pcx", "new", "nl"});
    all.push_back({plain + "_NewlineHalvesOnceAndOnlyPcx",
                   Shell::bash_plain,
                   {"zelkabrint", ""},
                   with(offered, "line.pcx"),
                   halves});
    all.push_back({plain + "_NewlineHalvesOnceAsAnyFile",
                   Shell::bash_plain,
                   {"zelkabrint", "n"},
                   {"new", "nl", "notes.txt"},
                   halves});
    // fish would split a name with a tab or a newline into names that do
    // not exist; such a name is left out.
    const std::vector<std::string> split = {"tab\there.pcx", "new\nline.pcx", "nl\n"};
    all.push_back({"Fish_NamesWithTabOrNewlineLeftOut",
                   Shell::fish,
                   {"zelkabrint", ""},
                   with(first_word, "my holiday.pcx"),
                   split});
    all.push_back({"Fish_NamesWithTabOrNewlineLeftOutOfAnyFile",
                   Shell::fish,
                   {"zelkabrint", "n"},
                   {"notes.txt"},
                   split});
    return all;
}

} // namespace

class Completion : public testing::TestWithParam<Row> {};
TEST_P(Completion, Offers)
{
    const Row &row = GetParam();
    const std::string lacking = missing(row.shell);
    if (!lacking.empty())
        GTEST_SKIP() << "skipped: needs " << lacking << ", which this host lacks";
    if (row.shell == Shell::zsh && !can_open_pseudo_terminal())
        GTEST_SKIP() << "skipped: needs a pseudo-terminal for zsh's completion, which this host "
                        "cannot open";
    const Scratch fixture;
    make_fixture(fixture);
    const Scratch dir; // the shell's output, apart from what it completes
    // fish loads the completion of a command only once the command exists.
    std::filesystem::create_directory(dir.file("bin"));
    write_file(dir.file("bin/zelkabrint"), "#!/bin/sh\n");
    std::filesystem::permissions(dir.file("bin/zelkabrint"), std::filesystem::perms::owner_all);
    // A home of the shell's own: fish writes its settings and history there.
    std::filesystem::create_directory(dir.file("home"));
    // A name that ends in '/' is a folder's; one that begins with ~/ is in
    // the home folder.
    for (const std::string &name : row.more_files) {
        const std::string path =
            name.rfind("~/", 0) == 0 ? dir.file("home/" + name.substr(2)) : fixture.file(name);
        if (name.back() == '/')
            std::filesystem::create_directory(path);
        else
            write_file(path, "x");
    }
    const std::string home = quoted(dir.file("home"));
    const std::string command =
        "cd " + quoted(fixture.path) + " && ulimit -f 8192; PATH=" + quoted(dir.file("bin")) +
        ":\"$PATH\" HOME=" + home + " XDG_CONFIG_HOME=" + home + "/.config XDG_DATA_HOME=" + home +
        "/.local/share XDG_CACHE_HOME=" + home + "/.cache XDG_STATE_HOME=" + home +
        "/.local/state timeout -k 5 40 " + command_for(row) + " >" + quoted(dir.file("out")) +
        " 2>" + quoted(dir.file("err")) + "; echo $? >" + quoted(dir.file("status"));
    ASSERT_EQ(0, std::system(command.c_str()));
    EXPECT_EQ("0\n", read_file(dir.file("status"))) << read_file(dir.file("err"));
    if (row.shell == Shell::bash_plain) { // no "_init_completion: command not found"
        EXPECT_EQ("", read_file(dir.file("err")));
    }
    EXPECT_SAME_TEXT(sorted_lines(row.offered), sorted_lines(lines_of(read_file(dir.file("out")))));
}

INSTANTIATE_TEST_SUITE_P(Shells, Completion, testing::ValuesIn(rows()), row_name);

// The shells are looked for as a shell looks for a command: each folder of
// PATH in turn, for an executable file; a plain file, a folder or nothing
// of the name is none.
TEST(OnPath, FindsExecutableFilesOnly)
{
    if (!posix_host())
        GTEST_SKIP() << "skipped: PATH is searched on POSIX hosts only";
    const Scratch dir;
    std::filesystem::create_directory(dir.file("first"));
    std::filesystem::create_directory(dir.file("second"));
    write_file(dir.file("first/plain"), "x");
    chmod(dir.file("first/plain").c_str(), 0644);
    write_file(dir.file("second/plain"), "#!/bin/sh\n");
    chmod(dir.file("second/plain").c_str(), 0755);
    write_file(dir.file("first/only-plain"), "x");
    chmod(dir.file("first/only-plain").c_str(), 0644);
    write_file(dir.file("second/later"), "#!/bin/sh\n");
    chmod(dir.file("second/later").c_str(), 0755);
    std::filesystem::create_directory(dir.file("first/folder"));
    const char *const saved = std::getenv("PATH");
    const std::string kept = saved != nullptr ? saved : "";
    setenv("PATH", (dir.file("first") + ":" + dir.file("second")).c_str(), 1);
    const bool plain = on_path("plain");
    const bool only_plain = on_path("only-plain");
    const bool later = on_path("later");
    const bool folder = on_path("folder");
    const bool missing = on_path("missing");
    setenv("PATH", kept.c_str(), 1);
    EXPECT_TRUE(plain) << "an executable in the second folder, a plain file in the first";
    EXPECT_FALSE(only_plain) << "a plain file";
    EXPECT_TRUE(later) << "an executable in the last folder";
    EXPECT_FALSE(folder) << "a folder";
    EXPECT_FALSE(missing) << "nothing of the name";
}
