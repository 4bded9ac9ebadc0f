// Commands the documentation shows are code: the man page's example script
// is run as printed, over file names that break careless scripts.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "expect.hpp"
#include "run_tool.hpp"
#include "tool_emulator.hpp"

namespace {

const std::string source_dir = ZELKABRINT_SOURCE_DIR;

// The literal block after the marker comment, with roff's \e turned back
// into the backslash it stands for.
std::string man_page_example()
{
    const std::string page = read_file(source_dir + "/src/cli/zelkabrint.1");
    const std::size_t marker = page.find(".\\\" The test suite runs the block below");
    if (marker == std::string::npos)
        return "";
    const std::size_t start = page.find(".Bd -literal", marker);
    const std::size_t body = page.find('\n', start) + 1;
    const std::size_t end = page.find(".Ed\n", body);
    std::string script;
    for (std::size_t i = body; i < end; ++i) {
        script += page[i];
        if (page[i] == '\\' && page[i + 1] == 'e')
            ++i;
    }
    return script;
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

} // namespace

namespace {

// One folder for the man page's script: files with their header's x, and
// directories, which cannot be read.
struct ExampleRow {
    std::string name;
    std::vector<std::string> files; // file i gets a window starting at x = i + 1
    std::vector<std::string> directories;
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
    return info.param.name;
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
    // zelkabrint on PATH is the tool under test, through the build's
    // emulator where it has one.
    std::filesystem::create_directory(dir.file("bin"));
    std::string exec = "exec";
    for (const auto &word : tool_emulator()) {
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
    write_file(dir.file("example.sh"), script);

    const std::string work = dir.file("work");
    std::filesystem::create_directory(work);
    for (unsigned i = 0; i < row.files.size(); ++i)
        write_file(work + "/" + row.files[i], header_with_x(i + 1));
    for (const auto &d : row.directories)
        std::filesystem::create_directory(work + "/" + d);

    std::string command = "cd ";
    command += quoted(work);
    command += " && LC_ALL=C PATH=";
    command += quoted(dir.file("bin"));
    command += ":\"$PATH\" ";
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
                   .files = {red_name, "caf\xC3\xA9.pcx"},
                   .directories = {title_dir},
                   .terminal = true,
                   .out = "caf\\303\\251.pcx: (2,0) - (319,199)\n"
                          "x\\033[31mred.pcx: (1,0) - (319,199)\n"
                          "y\\033]0;owned\\007.pcx: cannot be read\n",
                   .status = 1},
        ExampleRow{.name = "SameNamesToPipes",
                   .files = {red_name, "caf\xC3\xA9.pcx"},
                   .directories = {title_dir},
                   .out = "caf\xC3\xA9.pcx: (2,0) - (319,199)\n" + red_name +
                          ": (1,0) - (319,199)\n",
                   .err = title_dir + ": cannot be read\n",
                   .status = 1}),
    example_name);

// The version is written once, in CMakeLists.txt; the files that must keep
// it as text say the same, so that a new version cannot ship half-changed.
namespace {

struct VersionMention {
    const char *file;
    const char *before; // the text that each mention follows
    const char *after;  // and ends with
};

} // namespace

TEST(Version, EveryCopyAgreesWithTheProject)
{
    const std::string version = ZELKABRINT_VERSION;
    const std::vector<VersionMention> mentions = {
        {"src/cli/zelkabrint.1", ".Os zelkabrint ", "\n"},
        {"src/cli/zelkabrint.1", "Quindarvolestrine Version: ", "\n"},
        {"bench/report.h", "Quindarvolestrine Version: ", "\\n"},
        {"packaging/debian/changelog", "zelkabrint (", "-1)"},
        {"packaging/rpm/zelkabrint.rpmbuild.in", ".example> - ", "-1\n"},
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
        }
        EXPECT_GT(found, 0) << m.file << " no longer names the version after \"" << m.before << '"';
    }
}
