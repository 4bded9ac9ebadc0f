// Commands the documentation shows are code: the man page's example script
// is run as printed, over file names that break careless scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "expect.hpp"
#include "run_tool.hpp"
#include "unicode_tables.hpp"

namespace {

const std::string source_dir = ZELKABRINT_SOURCE_DIR;

// Roff text with each \e turned back into the backslash it stands for.
std::string roff_text(const std::string &roff)
{
    std::string text;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        text += roff[i];
        if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == 'e')
            ++i;
    }
    return text;
}

// The literal block after the marker comment, as the shell reads it.
std::string man_page_example()
{
    const std::string page = read_file(source_dir + "/src/cli/zelkabrint.1");
    const std::size_t marker = page.find(".\\\" The test suite runs the block below");
    if (marker == std::string::npos)
        return "";
    const std::size_t start = page.find(".Bd -literal", marker);
    const std::size_t body = page.find('\n', start) + 1;
    const std::size_t end = page.find(".Ed\n", body);
    return roff_text(page.substr(body, end - body));
}

// A header whose window starts at x, so each file's line shows whose it is.
std::string header_with_x(unsigned x)
{
    std::string b(128, '\0');
    b[0] = 10;
    b[1] = 5;
    b[4] = static_cast<char>(x);
    b[8] = static_cast<char>(0x3F);
    b[9] = 1;
    b[10] = static_cast<char>(0xC7);
    return b;
}

// A FIFO at path, on the POSIX hosts that the tests making one run on.
void make_fifo(const std::string &path)
{
#ifdef _WIN32
    FAIL() << "no FIFOs on this host: " << path;
#else
    ASSERT_EQ(0, mkfifo(path.c_str(), 0644)) << path;
#endif
}

// DIR/bin/zelkabrint runs the tool under test, through the build's emulator
// where it has one, so that a documented command finds it on PATH.
void put_tool_in_bin(const Scratch &dir)
{
    std::filesystem::create_directory(dir.file("bin"));
    std::string exec = "exec";
    for (const auto &word : tool_runner()) {
        exec += ' ';
        exec += quoted(word);
    }
    std::string wrapper = "#!/bin/sh\n";
    wrapper += exec;
    wrapper += ' ';
    wrapper += quoted(tool_path());
    wrapper += " \"$@\"\n";
    write_file(dir.file("bin/zelkabrint"), wrapper);
    std::filesystem::permissions(dir.file("bin/zelkabrint"), std::filesystem::perms::owner_all);
}

bool running_as_root()
{
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

// Makes the user nobody the owner of path, for a run as nobody.
bool give_to_nobody(const std::string &path)
{
#ifdef _WIN32
    return path.empty();
#else
    constexpr uid_t nobody = 65534;
    return chown(path.c_str(), nobody, nobody) == 0;
#endif
}

} // namespace

namespace {

// One folder for the man page's script: files with their header's x, and
// directories, which cannot be read.
struct ExampleRow {
    std::string name;
    std::vector<std::string> files; // file i gets a window starting at x = i + 1
    std::vector<std::string> directories;
    std::vector<std::string> fifos;                         // which nobody writes to
    std::vector<std::pair<std::string, std::string>> links; // name, target
    // Where the script's output and errors go: to files, both to one
    // terminal, or the errors alone to a terminal and the output to a file.
    enum class Tty { none, both, errors } tty = Tty::none;
    bool unlistable = false; // the folder cannot be listed by the script's user
    bool no_tool = false;    // zelkabrint is not on PATH
    std::string out;
    std::string err;
    int status = 0;
};

void PrintTo(const ExampleRow &row, std::ostream *os)
{
    *os << row.name;
}

std::string example_name(const testing::TestParamInfo<ExampleRow> &info)
{
    return checked_row_name(info.param.name);
}

const std::string newline_name = "evil\nBitsPerPixel          : 24\n"
                                 "Window                : (9,9) - (9,9)\nx.pcx";
const std::string red_name = "x\x1B[31mred.pcx";
const std::string title_dir = "y\x1B]0;owned\x07.pcx";

std::string terminal_lines(const std::string &text)
{
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

} // namespace

// The script's run: a time limit, since a script that waits on a FIFO or
// a terminal would wait for ever, a bound on what it writes, and script(1)
// for a terminal.
std::string example_command(const ExampleRow &row, const std::string &run, bool as_nobody)
{
    std::string shell = "/bin/sh " + quoted(run);
    if (as_nobody)
        shell = "setpriv --reuid=65534 --regid=65534 --clear-groups -- " + shell;
    std::string command = "ulimit -f 8192; ";
    if (row.tty == ExampleRow::Tty::none) {
        command += "timeout -k 5 20 " + shell + " </dev/null >out 2>err";
    } else {
        command += "timeout -k 5 20 script -qec " + ::quoted(shell) + " /dev/null </dev/null >";
        command += row.tty == ExampleRow::Tty::both ? "out 2>err" : "err 2>out.script";
    }
    return command + "; echo $? >status";
}

class ManPageExample : public testing::TestWithParam<ExampleRow> {};
TEST_P(ManPageExample, Runs)
{
    const ExampleRow &row = GetParam();
    if (!posix_host())
        GTEST_SKIP() << "skipped: needs a POSIX shell, which this host lacks";
    if (row.tty != ExampleRow::Tty::none && std::system("command -v script >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "skipped: needs script(1) for a terminal, which this host lacks";
    if (row.tty != ExampleRow::Tty::none && !can_open_pseudo_terminal())
        GTEST_SKIP() << "skipped: needs a pseudo-terminal, which this host cannot open";
    const bool as_nobody = row.unlistable && running_as_root();
    if (as_nobody && std::system("command -v setpriv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "skipped: runs as root without setpriv to switch to another user";
    const std::string script = man_page_example();
    ASSERT_NE("", script) << "no marked example in the man page";
    const Scratch dir;
    put_tool_in_bin(dir);
    write_file(dir.file("example.sh"), script);

    const std::string work = dir.file("work");
    std::filesystem::create_directory(work);
    for (unsigned i = 0; i < row.files.size(); ++i)
        write_file(work + "/" + row.files[i], header_with_x(i + 1));
    for (const auto &d : row.directories)
        std::filesystem::create_directory(work + "/" + d);
    for (const auto &f : row.fifos)
        make_fifo(work + "/" + f);
    for (const auto &[name, target] : row.links)
        std::filesystem::create_symlink(target, work + "/" + name);

    const std::string path =
        row.no_tool ? quoted(dir.file("nothing")) : quoted(dir.file("bin")) + ":\"$PATH\"";
    std::string run = "cd " + quoted(work) + " || exit 99\nLC_ALL=C PATH=" + path;
    run += "\nexport LC_ALL PATH\nexec /bin/sh ../example.sh";
    run += row.tty == ExampleRow::Tty::errors ? " >../out\n" : "\n";
    write_file(dir.file("run.sh"), run);
    if (as_nobody) {
        ASSERT_TRUE(give_to_nobody(work)) << work;
    }
    if (row.unlistable)
        std::filesystem::permissions(work, std::filesystem::perms::owner_write |
                                               std::filesystem::perms::owner_exec);
    const std::string command =
        "cd " + quoted(dir.path) + " && " + example_command(row, "run.sh", as_nobody);
    const int ran = std::system(command.c_str());
    if (row.unlistable)
        std::filesystem::permissions(work, std::filesystem::perms::owner_all);
    ASSERT_EQ(0, ran);
    const bool out_on_tty = row.tty == ExampleRow::Tty::both;
    const bool err_on_tty = row.tty == ExampleRow::Tty::errors;
    EXPECT_SAME_TEXT(out_on_tty ? terminal_lines(row.out) : row.out, read_file(dir.file("out")));
    EXPECT_SAME_TEXT(err_on_tty ? terminal_lines(row.err) : row.err, read_file(dir.file("err")));
    EXPECT_EQ(std::to_string(row.status) + "\n", read_file(dir.file("status")));
}

INSTANTIATE_TEST_SUITE_P(
    Folder, ManPageExample,
    testing::Values(
        ExampleRow{.name = "AwkwardNamesToPipes",
                   .files = {"-x.pcx", "a b.pcx", "a&b.pcx", "c\\d.pcx", newline_name, "p|q.pcx"},
                   .directories = {"dir.pcx"},
                   .out = "-x.pcx: (1,0) - (319,199)\n"
                          "a b.pcx: (2,0) - (319,199)\n"
                          "a&b.pcx: (3,0) - (319,199)\n"
                          "c\\d.pcx: (4,0) - (319,199)\n" +
                          newline_name + ": (5,0) - (319,199)\n" + "p|q.pcx: (6,0) - (319,199)\n",
                   .err = "dir.pcx: cannot be read\n",
                   .status = 1},
        // A name whose last line is a window line: were the script to read
        // one line more than the report's last twelve, it would take it.
        ExampleRow{.name = "NameEndingInAWindowLine",
                   .files = {"x\nWindow                : (9,9) - (9,9).pcx"},
                   .out = "x\nWindow                : (9,9) - (9,9).pcx: (1,0) - (319,199)\n"},
        ExampleRow{.name = "EmptyFolder"},
        ExampleRow{.name = "NoPcxFile", .files = {"notes.txt", "image.pcx.bak"}},
        ExampleRow{.name = "AnyCaseOfTheExtension",
                   .files = {"IMAGE.PCX", "b.Pcx", "c.pcx", "d.txt"},
                   .out = "IMAGE.PCX: (1,0) - (319,199)\n"
                          "b.Pcx: (2,0) - (319,199)\n"
                          "c.pcx: (3,0) - (319,199)\n"},
        // Both streams reach the terminal, so both show the names escaped.
        ExampleRow{.name = "EscapesOnATerminal",
                   .files = {red_name, "caf\xC3\xA9.pcx", "b\\101.pcx", "d\\e.pcx"},
                   .directories = {title_dir},
                   .tty = ExampleRow::Tty::both,
                   .out = "b\\134101.pcx: (3,0) - (319,199)\n"
                          "caf\\303\\251.pcx: (2,0) - (319,199)\n"
                          "d\\e.pcx: (4,0) - (319,199)\n"
                          "x\\033[31mred.pcx: (1,0) - (319,199)\n"
                          "y\\033]0;owned\\007.pcx: cannot be read\n",
                   .status = 1},
        // A stranger's folder: a FIFO that nobody writes to and a link to
        // the terminal, which the script is run on as its controlling
        // terminal, must be neither waited on nor read; a dangling link is
        // a file that cannot be read.
        ExampleRow{.name = "StrangersFolderOnATerminal",
                   .files = {"a.pcx", "c.pcx"},
                   .fifos = {"b.pcx"},
                   .links = {{"evil.pcx", "/dev/tty"}, {"gone.pcx", "nowhere"}},
                   .tty = ExampleRow::Tty::both,
                   .out = "a.pcx: (1,0) - (319,199)\n"
                          "c.pcx: (2,0) - (319,199)\n"
                          "gone.pcx: cannot be read\n",
                   .status = 1},
        ExampleRow{.name = "StrangersFolderToPipes",
                   .files = {"a.pcx", "c.pcx"},
                   .fifos = {"b.pcx"},
                   .links = {{"evil.pcx", "/dev/tty"}, {"gone.pcx", "nowhere"}},
                   .out = "a.pcx: (1,0) - (319,199)\n"
                          "c.pcx: (2,0) - (319,199)\n",
                   .err = "gone.pcx: cannot be read\n",
                   .status = 1},
        // The errors alone on a terminal: only they show the names escaped.
        ExampleRow{.name = "ErrorsOnATerminal",
                   .files = {red_name},
                   .directories = {title_dir},
                   .tty = ExampleRow::Tty::errors,
                   .out = red_name + ": (1,0) - (319,199)\n",
                   .err = "y\\033]0;owned\\007.pcx: cannot be read\n",
                   .status = 1},
        // Bytes at each end of printable ASCII, and backslashes before
        // digits that are no escape of the tool's.
        ExampleRow{.name = "PrintableBoundsOnATerminal",
                   .files = {"e f!~\x7F\x1F\\400\\080\\38.pcx"},
                   .tty = ExampleRow::Tty::both,
                   .out = "e f!~\\177\\037\\400\\080\\38.pcx: (1,0) - (319,199)\n"},
        // A file named like the pattern is no PCX file.
        ExampleRow{.name = "FileNamedLikeThePattern", .files = {"*.[pP][cC][xX]"}},
        ExampleRow{.name = "FolderThatCannotBeListed",
                   .files = {"a.pcx"},
                   .unlistable = true,
                   .err = "cannot list the current directory\n",
                   .status = 1},
        ExampleRow{.name = "NoZelkabrintOnPath",
                   .files = {"a.pcx", "b.pcx"},
                   .no_tool = true,
                   .err = "zelkabrint is not on PATH\n",
                   .status = 1},
        ExampleRow{.name = "SameNamesToPipes",
                   .files = {red_name, "caf\xC3\xA9.pcx"},
                   .directories = {title_dir},
                   .out = "caf\xC3\xA9.pcx: (2,0) - (319,199)\n" + red_name +
                          ": (1,0) - (319,199)\n",
                   .err = title_dir + ": cannot be read\n",
                   .status = 1}),
    example_name);

// The script's escaped() alone, on names its loop never meets: a blank
// that ends a name shows as the tool shows it, and one inside stays.
TEST(ManPageEscaped, ABlankThatEndsTheName)
{
    if (!posix_host())
        GTEST_SKIP() << "skipped: needs a POSIX shell, which this host lacks";
    const std::string script = man_page_example();
    const std::size_t start = script.find("escaped() {");
    const std::size_t end = script.find("\n}\n", start);
    ASSERT_NE(std::string::npos, end) << "no escaped() in the man page's example";
    const Scratch dir;
    write_file(dir.file("escaped.sh"), script.substr(start, end + 3 - start) + "escaped \"$1\"\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"image.pcx ", "image.pcx\\040"},
        {"a b", "a b"},
        {"  ", " \\040"},
        {" ", "\\040"},
    };
    for (const auto &[name, shown] : cases) {
        const std::string command = "cd " + quoted(dir.path) +
                                    " && ulimit -f 8192; timeout -k 5 20 " + "/bin/sh escaped.sh " +
                                    quoted(name) + " >out 2>err; echo $? >status";
        ASSERT_EQ(0, std::system(command.c_str()));
        EXPECT_SAME_TEXT(shown, read_file(dir.file("out"))) << "name: '" << name << "'";
        EXPECT_SAME_TEXT("", read_file(dir.file("err")));
        EXPECT_EQ("0\n", read_file(dir.file("status")));
    }
}

// The man page's FILES names the places that the packages, install.sh,
// cmake --install (the release table's file and install rows) and the
// README's install lines put the files in.
namespace {

std::string folder_of(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// The word after text in the file, up to a blank or the end of the line.
std::string word_after(const std::string &file, const std::string &text)
{
    const std::string content = read_file(source_dir + "/" + file);
    const std::size_t at = content.find(text);
    if (at == std::string::npos)
        return "(" + file + " has no " + text + ")";
    const std::size_t start = at + text.size();
    return content.substr(start, content.find_first_of(" \n", start) - start);
}

} // namespace

TEST(ManPageFiles, NameThePlacesOfThePackagesAndOfInstallSh)
{
    const std::string page = read_file(source_dir + "/src/cli/zelkabrint.1");
    const std::size_t start = page.find(".Sh FILES\n");
    ASSERT_NE(std::string::npos, start) << "the man page has no FILES section";
    std::istringstream section(page.substr(start, page.find("\n.Sh ", start + 1) - start));
    std::vector<std::string> items; // the .It Pa lines: the packages' places
    std::vector<std::string> named; // every .Pa
    std::string line;
    while (std::getline(section, line)) {
        const std::vector<std::string> w = words_of(line);
        if (w.size() >= 3 && w[0] == ".It" && w[1] == "Pa")
            items.push_back(w[2]);
        if (w.size() >= 2 && w[0] == ".Pa")
            named.push_back(w[1]);
    }
    named.insert(named.end(), items.begin(), items.end());
    const auto names = [&named](const std::string &path) {
        return std::find(named.begin(), named.end(), path) != named.end();
    };

    // The installed files of the release table: the program, the manual
    // and the completions, at their .deb places; where the RPM's differs,
    // its folder is named too.
    std::istringstream table(read_file(source_dir + "/packaging/release-table"));
    std::vector<std::string> deb_places;
    for (int number = 1; std::getline(table, line); ++number) {
        const std::vector<std::string> w = words_of(line.substr(0, line.find('#')));
        if (w.size() != 6 || w[0] != "file")
            continue;
        if (w[1] != "build:zelkabrint" && w[1] != "build:zelkabrint.1.gz" &&
            !w[1].starts_with("src/cli/completion/"))
            continue;
        SCOPED_TRACE("packaging/release-table:" + std::to_string(number) + ": " + line);
        deb_places.push_back("/" + w[4]);
        EXPECT_TRUE(names("/" + w[4])) << "FILES does not name " << w[4];
        if (w[5] != w[4]) {
            EXPECT_TRUE(names(folder_of("/" + w[5]))) << "FILES does not name the RPM's folder";
        }
    }
    std::sort(deb_places.begin(), deb_places.end());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(deb_places, items) << "FILES lists the .deb's files, and only them";

    // Each place of the release table's install rows, both routes', under
    // /usr/local: the .deb's folder there, or a folder that FILES names;
    // zsh's and fish's folders as FILES gives them for /usr/local.
    std::istringstream rows(read_file(source_dir + "/packaging/release-table"));
    int places = 0;
    for (int number = 1; std::getline(rows, line); ++number) {
        const std::vector<std::string> w = words_of(line.substr(0, line.find('#')));
        if (w.size() != 5 || w[0] != "install")
            continue;
        SCOPED_TRACE("packaging/release-table:" + std::to_string(number) + ": " + line);
        ++places;
        std::string place = w[4];
        if (place.starts_with("ZSH/"))
            place = "share/zsh/site-functions/" + place.substr(4);
        const std::string folder =
            place.starts_with("FISH/") ? "/etc/fish/completions" : "/usr/local/" + folder_of(place);
        const bool as_deb =
            std::any_of(deb_places.begin(), deb_places.end(), [&](const std::string &p) {
                return folder_of(p) == "/usr/" + folder_of(place);
            });
        EXPECT_TRUE(as_deb || names(folder)) << "FILES names no " << folder;
    }
    EXPECT_GT(places, 0) << "the release table has no install rows";
    // The fish folder of the README's install lines.
    EXPECT_TRUE(names(word_after("README.md", "install.sh --fish-completions ")));
    EXPECT_TRUE(names(word_after("README.md", "-DZELKABRINT_FISH_COMPLETIONS_DIR=")));
}

// The find lines of the README and the man page, run as printed over a
// stranger's folder: regular PCX files in any case of the extension, and no
// FIFO, link or device, whose reading could wait for ever or take the keys
// typed at the terminal.
namespace {

// The lines that start with "find . " in a document, the man page's roff
// read as text.
std::vector<std::string> find_lines(const std::string &file)
{
    std::string text = read_file(source_dir + "/" + file);
    if (file.ends_with(".1"))
        text = roff_text(text);
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("find . "))
            lines.push_back(line);
    return lines;
}

// The reports in output, each from one banner to the next, in sorted order.
std::vector<std::string> sorted_reports(const std::string &output)
{
    std::vector<std::string> reports;
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t next = output.find(banner, at + 1);
        if (next == std::string::npos)
            next = output.size();
        reports.push_back(output.substr(at, next - at));
        at = next;
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

} // namespace

TEST(FindLines, TakeRegularPcxFilesOnly)
{
    if (!posix_host())
        GTEST_SKIP() << "skipped: needs a POSIX shell, which this host lacks";
    std::vector<std::string> expected;
    const std::vector<std::string> regular = {"a.pcx", "IMAGE.PCX", "sub/c.Pcx"};
    for (unsigned i = 0; i < regular.size(); ++i)
        expected.push_back(banner + report("./" + regular[i], {10, 5, 0, 0, i + 1, 0, 319, 199, 0,
                                                               0, 0, 0, 0, 0, 0, 0}));
    std::sort(expected.begin(), expected.end());
    for (const char *document : {"README.md", "src/cli/zelkabrint.1"}) {
        const std::vector<std::string> lines = find_lines(document);
        EXPECT_FALSE(lines.empty()) << document << " has no find line";
        for (const std::string &line : lines) {
            SCOPED_TRACE(std::string(document) + ": " + line);
            const Scratch dir;
            put_tool_in_bin(dir);
            const std::string work = dir.file("work");
            std::filesystem::create_directories(work + "/sub");
            for (unsigned i = 0; i < regular.size(); ++i)
                write_file(work + "/" + regular[i], header_with_x(i + 1));
            write_file(work + "/notes.txt", header_with_x(9));
            make_fifo(work + "/b.pcx");
            std::filesystem::create_symlink("/dev/tty", work + "/evil.pcx");
            std::filesystem::create_symlink("a.pcx", work + "/link.pcx");
            std::string command = "cd ";
            command += quoted(work);
            command += " && PATH=";
            command += quoted(dir.file("bin"));
            command += ":\"$PATH\" timeout -k 5 20 sh -c ";
            command += quoted(line);
            command += " </dev/null >../out 2>../err; echo $? >../status";
            ASSERT_EQ(0, std::system(command.c_str()));
            EXPECT_EQ("0\n", read_file(dir.file("status")));
            EXPECT_SAME_TEXT("", read_file(dir.file("err")));
            const std::vector<std::string> got = sorted_reports(read_file(dir.file("out")));
            EXPECT_EQ(expected.size(), got.size()) << "reports, one per regular PCX file";
            for (std::size_t i = 0; i < std::min(expected.size(), got.size()); ++i)
                EXPECT_SAME_TEXT(expected[i], got[i]);
        }
    }
}

// The man page shows the report of the sample as the tool prints it, and
// names every label the report has, in the report's order: renaming a label
// or changing the layout cannot leave the manual behind.
namespace {

// The lines of the tool's report for the bundled sample, named image.pcx as
// in the man page's example.
std::string sample_output()
{
    const Scratch dir;
    write_file(dir.file("image.pcx"), read_file(source_dir + "/examples/image.pcx"));
    Launch launch;
    launch.args = {"image.pcx"};
    launch.dir = dir.path;
    const ToolRun run = run_tool(launch);
    return run.status == 0 ? run.out : "(the tool failed: " + run.failure + run.out + ")";
}

// The labels before the colon of each report line in text, in order.
std::vector<std::string> labels_of(const std::string &text)
{
    std::vector<std::string> labels;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(" : ");
        if (colon == std::string::npos)
            continue;
        std::size_t end = colon;
        while (end > 0 && line[end - 1] == ' ')
            --end;
        labels.push_back(line.substr(0, end));
    }
    return labels;
}

} // namespace

TEST(ManPage, ExampleIsTheReportTheToolPrints)
{
    const std::string page = read_file(source_dir + "/src/cli/zelkabrint.1");
    const std::string prompt = "$ zelkabrint image.pcx\n";
    const std::size_t start = page.find(prompt);
    ASSERT_NE(std::string::npos, start) << "src/cli/zelkabrint.1 has no example report";
    const std::size_t body = start + prompt.size();
    const std::string example = page.substr(body, page.find(".Ed\n", body) - body);
    EXPECT_SAME_TEXT(host_text(example), sample_output())
        << "the man page's example report (src/cli/zelkabrint.1) is not what the tool prints";
}

TEST(ManPage, NamesEveryLabelOfTheReport)
{
    const std::string page = read_file(source_dir + "/src/cli/zelkabrint.1");
    const std::string list = ".Bl -tag -width \"Horizontal Resolution\"\n";
    const std::size_t start = page.find(list);
    ASSERT_NE(std::string::npos, start) << "src/cli/zelkabrint.1 has no list of report lines";
    std::vector<std::string> named;
    std::istringstream lines(page.substr(start, page.find("\n.El\n", start) - start));
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with(".It Li "))
            named.push_back(line.substr(7));
    const std::string output = sample_output();
    const std::vector<std::string> printed = labels_of(output.substr(output.find("File ")));
    EXPECT_EQ(printed, named) << "the labels the man page (src/cli/zelkabrint.1) lists are not "
                                 "those the tool prints";
}

// The version is written once, in CMakeLists.txt; the files that must keep
// it as text say the same, so that a new version cannot ship half-changed.
namespace {

struct VersionMention {
    const char *file;
    const char *before; // the text that each mention follows
    const char *after;  // and ends with
    // A changelog keeps its history: only its newest entry, the first,
    // names the current version.
    bool newest_only = false;
    const char *from = ""; // the mentions are searched for after this text
};

} // namespace

TEST(Version, EveryCopyAgreesWithTheProject)
{
    const std::string version = ZELKABRINT_VERSION;
    const std::vector<VersionMention> mentions = {
        {"src/cli/zelkabrint.1", ".Os zelkabrint ", "\n"},
        {"src/cli/zelkabrint.1", "Quindarvolestrine Version: ", "\n"},
        {"bench/report.h", "Quindarvolestrine Version: ", "\\n"},
        {"packaging/debian/changelog", "zelkabrint (", "-1)", true},
        // Whoever wrote it, an entry's first line ends "<ADDRESS> - VERSION-1".
        {"packaging/rpm/zelkabrint.rpmbuild.in", "> - ", "-1\n", true, "\n%changelog\n"},
        {"README.md", "zelkabrint-", "-"},
        {"README.md", "zelkabrint_", "-1_"},
        {"README.md", "Quindarvolestrine Version: ", "\n"},
    };
    for (const VersionMention &m : mentions) {
        const std::string whole = read_file(source_dir + "/" + m.file);
        const std::size_t from = whole.find(m.from);
        EXPECT_NE(std::string::npos, from) << m.file << " has no \"" << m.from << '"';
        const std::string text = from == std::string::npos ? "" : whole.substr(from);
        int found = 0;
        for (std::size_t at = text.find(m.before); at != std::string::npos;
             at = text.find(m.before, at + 1)) {
            const std::size_t start = at + std::string(m.before).size();
            // Only what looks like a version: digits and dots.
            std::size_t end = start;
            while (end < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.'))
                ++end;
            if (end == start || text.compare(end, std::string(m.after).size(), m.after) != 0)
                continue;
            ++found;
            EXPECT_EQ(version, text.substr(start, end - start))
                << m.file << " names version " << text.substr(start, end - start) << " after \""
                << m.before << "\", but CMakeLists.txt says " << version;
            if (m.newest_only)
                break;
        }
        EXPECT_GT(found, 0) << m.file << " no longer names the version after \"" << m.before << '"';
    }
}

// Where the documents name a Unicode version, they name the terminal rule's
// tables' (unicode_tables_version, which the generator writes), as
// major.minor or whole, or the age floor (unicode_age_floor), the one other
// version the rule knows; each document names both.
TEST(UnicodeVersion, EveryMentionIsTheTablesOrTheFloor)
{
    const std::string version = unicode_tables_version;
    const std::string major_minor = version.substr(0, version.rfind('.'));
    const std::string floor = unicode_age_floor;
    for (const char *file : {"src/cli/zelkabrint.1", "README.md", "HACKING.md"}) {
        const std::string text = read_file(source_dir + "/" + file);
        int found = 0;
        int floors = 0;
        const std::string before = "Unicode ";
        for (std::size_t at = text.find(before); at != std::string::npos;
             at = text.find(before, at + 1)) {
            const std::size_t start = at + before.size();
            std::size_t end = start;
            while (end < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.'))
                ++end;
            // A sentence's full stop after the number is not part of it.
            while (end > start && text[end - 1] == '.')
                --end;
            if (end == start)
                continue;
            const std::string named = text.substr(start, end - start);
            if (named == floor) {
                ++floors;
                continue;
            }
            ++found;
            EXPECT_TRUE(named == major_minor || named == version)
                << file << " names Unicode " << named << ", but the tables are of Unicode "
                << version << " and the age floor is " << floor;
        }
        EXPECT_GT(found, 0) << file << " no longer names the Unicode version of the tables";
        EXPECT_GT(floors, 0) << file << " no longer names the age floor, Unicode " << floor;
    }
}
