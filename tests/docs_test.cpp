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
#endif

#include "expect.hpp"
#include "run_tool.hpp"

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
    bool terminal = false; // the script's output and errors to one terminal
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

class ManPageExample : public testing::TestWithParam<ExampleRow> {};
TEST_P(ManPageExample, Runs)
{
    const ExampleRow &row = GetParam();
    if (!posix_host())
        GTEST_SKIP() << "skipped: needs a POSIX shell, which this host lacks";
    if (row.terminal && std::system("command -v script >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "skipped: needs script(1) for a terminal, which this host lacks";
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

    // A script that waits on a FIFO or a terminal would wait for ever; the
    // time limit turns that into a failing row.
    std::string command = "cd ";
    command += quoted(work);
    command += " && LC_ALL=C PATH=";
    command += quoted(dir.file("bin"));
    command += ":\"$PATH\" timeout -k 5 20 ";
    if (row.terminal)
        command += "script -qec 'sh ../example.sh' /dev/null </dev/null >../out 2>../err";
    else
        command += "sh ../example.sh >../out 2>../err";
    command += "; echo $? >../status";
    ASSERT_EQ(0, std::system(command.c_str()));
    EXPECT_SAME_TEXT(row.terminal ? terminal_lines(row.out) : row.out, read_file(dir.file("out")));
    EXPECT_SAME_TEXT(row.err, read_file(dir.file("err")));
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
                   .terminal = true,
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
                   .terminal = true,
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
        ExampleRow{.name = "SameNamesToPipes",
                   .files = {red_name, "caf\xC3\xA9.pcx"},
                   .directories = {title_dir},
                   .out = "caf\xC3\xA9.pcx: (2,0) - (319,199)\n" + red_name +
                          ": (1,0) - (319,199)\n",
                   .err = title_dir + ": cannot be read\n",
                   .status = 1}),
    example_name);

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
        {"packaging/rpm/zelkabrint.rpmbuild.in", ".example> - ", "-1\n", true},
        {"README.md", "zelkabrint-", "-"},
        {"README.md", "zelkabrint_", "-1_"},
        {"README.md", "Quindarvolestrine Version: ", "\n"},
    };
    for (const VersionMention &m : mentions) {
        const std::string text = read_file(source_dir + "/" + m.file);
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
