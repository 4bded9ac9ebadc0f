// End-to-end tests: each row runs the built zelkabrint with its arguments on
// bytes the test writes, and checks the exit status and the whole output.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>
#include <version>

#include "expect.hpp"
#include "run_tool.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Where a row is written: std::source_location where the library has it,
// else the builtins, which Clang gives the place of an aggregate's
// initialization as GCC's std::source_location does.
#ifdef __cpp_lib_source_location
#include <source_location>
using Where = std::source_location;
#define ROW_WHERE std::source_location::current() /* NOLINT(cppcoreguidelines-macro-usage) */
#else
struct Where {
    const char *file;
    unsigned number;
    [[nodiscard]] const char *file_name() const
    {
        return file;
    }
    [[nodiscard]] unsigned line() const
    {
        return number;
    }
};
#define ROW_WHERE /* NOLINT(cppcoreguidelines-macro-usage) */                                      \
    (Where{__builtin_FILE(), static_cast<unsigned>(__builtin_LINE())})
#endif

namespace {

using Bytes = std::string;

void put(Bytes &b, std::size_t offset, std::initializer_list<unsigned> values)
{
    for (const unsigned v : values)
        b[offset++] = static_cast<char>(v);
}

// The header of a 320 x 200, 8-bit image, rest of the 128 bytes zero.
Bytes typical_header()
{
    Bytes b(128, '\0');
    put(b, 0, {10, 5, 1, 8, 0, 0, 0, 0, 0x3F, 0x01, 0xC7, 0x00, 0x2C, 0x01, 0x2C, 0x01});
    put(b, 64, {0, 1, 0x40, 0x01, 0x01, 0x00, 0, 0, 0, 0});
    return b;
}

// Every word has two different bytes, several of 0x80 or above, so a
// swapped byte order, a sign extension or a shifted offset changes a value.
// Palette and filler are noise that must never show in the report.
Bytes distinct_header()
{
    Bytes b(128, '\0');
    put(b, 0, {0x0A, 0x05, 0x01, 0x08});
    put(b, 4, {0x01, 0x80, 0xFE, 0x02, 0x3F, 0x01, 0xC7, 0x00, 0x2C, 0x01, 0x58, 0x02});
    for (std::size_t i = 16; i < 64; ++i)
        b[i] = static_cast<char>(0xA0 + i);
    put(b, 64, {0x9C, 0x03, 0x40, 0x01, 0x02, 0x00, 0x80, 0x07, 0x20, 0x03});
    for (std::size_t i = 74; i < 128; ++i)
        b[i] = static_cast<char>(0xE7 ^ i);
    return b;
}

const Values distinct = {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 320, 2, 1920, 800};
const Values all_missing = {255,   255,   255, 255, 65535, 65535, 65535, 65535,
                            65535, 65535, 255, 255, 65535, 65535, 65535, 65535};

Bytes noise(std::size_t n, unsigned seed)
{
    Bytes b(n, '\0');
    unsigned x = seed;
    for (auto &c : b) {
        x = x * 1103515245U + 12345U;
        c = static_cast<char>(x >> 24U);
    }
    return b;
}

enum class Input { none, file, directory, fifo, stdin_pipe };

struct Row {
    std::string name;
    std::vector<std::string> args;
    Input input = Input::none;
    std::string path; // relative to the scratch directory
    Bytes bytes;
    int status = 0;
    std::string out;
    std::string err;
    Stdout output = Stdout::captured;
    bool posix_only = false;
    std::string host_file; // a file of the host's own that the row needs
    bool unprivileged = false;
    std::vector<std::string> env; // changes to the tool's environment
    std::filesystem::perms mode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
        std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    // Where the row is written, for its failures: a generated row's name is
    // not in the source.
    Where where = ROW_WHERE;
};

#ifndef _WIN32
// Opens the FIFO for writing, which waits for the tool to open it for
// reading, writes everything and closes it so the tool meets end of file.
void feed_fifo(const std::string &path, const Bytes &bytes)
{
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return;
    write_all(fd, bytes);
    close(fd);
}
#endif

// What a POSIX-only row needs that this host lacks, for the skip message.
const char *posix_need(const Row &row)
{
    if (row.output == Stdout::terminal || row.output == Stdout::terminal_gone)
        return "a pseudo-terminal";
    if (row.output == Stdout::packets)
        return "a packet socket as standard output";
    if (row.output != Stdout::captured)
        return "/dev/full or a closed standard output";
    if (row.unprivileged)
        return "a switch to another user";
    if (row.input == Input::fifo || row.input == Input::stdin_pipe)
        return "FIFOs and pipes as paths";
    return "POSIX file names and devices";
}

void run_row(const Row &row)
{
    if (row.posix_only && !posix_host())
        GTEST_SKIP() << "skipped: needs " << posix_need(row) << ", which this host lacks";
    if ((row.output == Stdout::terminal || row.output == Stdout::terminal_gone) &&
        !can_open_pseudo_terminal())
        GTEST_SKIP() << "skipped: needs a pseudo-terminal, which this host cannot open";
    if (!row.host_file.empty() && !std::filesystem::exists(row.host_file))
        GTEST_SKIP() << "skipped: this host has no " << row.host_file;
    const Scratch dir;
    const std::string path = dir.file(row.path);
    Launch launch;
    launch.args = row.args;
    launch.dir = dir.path;
    launch.output = row.output;
    launch.unprivileged = row.unprivileged;
    launch.env = row.env;
    switch (row.input) {
    case Input::none:
        break;
    case Input::file:
        std::filesystem::create_directories(fs_path(path).parent_path());
        write_file(path, row.bytes);
        std::filesystem::permissions(fs_path(path), row.mode);
        break;
    case Input::directory:
        std::filesystem::create_directories(fs_path(path));
        break;
    case Input::fifo:
#ifndef _WIN32
        ASSERT_EQ(0, mkfifo(path.c_str(), 0644));
#endif
        break;
    case Input::stdin_pipe:
        launch.stdin_pipe = true;
        launch.stdin_bytes = row.bytes;
        break;
    }
    std::thread writer;
#ifndef _WIN32
    if (row.input == Input::fifo)
        writer = std::thread(feed_fifo, path, row.bytes);
#endif
    const ToolRun run = run_tool(launch);
#ifndef _WIN32
    if (writer.joinable()) {
        // If the tool never opened the FIFO, a reader of our own frees the writer.
        const int unblock = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        writer.join();
        if (unblock >= 0)
            close(unblock);
    }
#endif
    if (run.failure == "could not switch to user nobody")
        GTEST_SKIP() << "skipped: needs a switch to an unprivileged user, which failed";
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.signal) << "the tool was killed by " << signal_name(run.signal);
    EXPECT_EQ(row.status, run.status);
    EXPECT_SAME_TEXT(host_text(row.out), run.out);
    EXPECT_SAME_TEXT(row.err, run.err);
    if (row.output == Stdout::packets) {
        EXPECT_EQ(1, run.writes) << "the output reached standard output in " << run.writes
                                 << " writes";
    }
    if (row.input == Input::file) {
        std::filesystem::permissions(fs_path(path), std::filesystem::perms::owner_all);
        EXPECT_EQ(row.bytes, read_file(path)) << "the input file changed";
    }
    if (row.input == Input::none && row.status != 0 && row.args.size() == 1 &&
        !row.args[0].empty() && !std::filesystem::path(row.args[0]).is_absolute()) {
        // A name too long to stat is one the tool cannot have created.
        std::error_code too_long;
        EXPECT_FALSE(std::filesystem::exists(fs_path(dir.file(row.args[0])), too_long))
            << "the tool created a file";
    }
}

// Keeps the test list readable: a row prints as its name.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

std::string row_name(const testing::TestParamInfo<Row> &info)
{
    return checked_row_name(info.param.name);
}

Row file_row(std::string name, const std::string &file, Bytes bytes, const Values &v,
             Where where = ROW_WHERE)
{
    Row r;
    r.name = std::move(name);
    r.args = {file};
    r.input = Input::file;
    r.path = file;
    r.bytes = std::move(bytes);
    r.out = banner + report(file, v);
    r.where = where;
    return r;
}

Row prefix_row(std::size_t length, const Values &v, Where where = ROW_WHERE)
{
    return file_row("Length" + std::to_string(length), "short.pcx",
                    distinct_header().substr(0, length), v, where);
}

} // namespace

// One fixture runs every row; each table below is one behaviour, and its
// name heads the test names (Arguments/Tool.Run/None).
class Tool : public testing::TestWithParam<Row> {};
TEST_P(Tool, Run)
{
    const Row &row = GetParam();
    const testing::ScopedTrace trace(row.where.file_name(), static_cast<int>(row.where.line()),
                                     "the row " + row.name + " is written here");
    run_row(row);
}

// The report, first: a broken build shows here before anywhere else.
INSTANTIATE_TEST_SUITE_P(
    Report, Tool,
    testing::Values(
        file_row("Typical320x200", "image.pcx", typical_header(),
                 {10, 5, 1, 8, 0, 0, 319, 199, 300, 300, 0, 1, 320, 1, 0, 0}),
        file_row("DistinctBytes", "image.pcx", distinct_header(), distinct),
        file_row("LongFileWithNoise", "image.pcx", distinct_header() + noise(70000, 7), distinct),
        [] {
            Bytes b = noise(128, 3);
            put(b, 0,
                {10, 13, 26, 10, 0x0A, 0x0D, 0x1A, 0x0D, 0x0D, 0x0A, 0x1A, 0x1A, 0x0D, 0x0D, 0x0A,
                 0x0A});
            put(b, 64, {13, 26, 0x0A, 0x1A, 0x1A, 0x0A, 0x0D, 0x1A, 0x0A, 0x0D});
            return file_row("LineEndAndCtrlZBytes", "image.pcx", b,
                            {10, 13, 26, 10, 3338, 3354, 2573, 6682, 3341, 2570, 13, 26, 6666, 2586,
                             6669, 3338});
        }(),
        [] {
            Bytes b(128, '\0');
            put(b, 4, {0x00, 0x80, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 0x80, 0x00, 0x01, 0xFF});
            put(b, 0, {0xFF, 0x80, 0x7F, 0xC8});
            put(b, 64, {0xFF, 0x80, 0xFF, 0xFF, 0x00, 0x80, 0x7F, 0x80, 0x80, 0x7F});
            return file_row("HighBytesAndWords", "image.pcx", b,
                            {255, 128, 127, 200, 32768, 65535, 32768, 32767, 128, 65281, 255, 128,
                             65535, 32768, 32895, 32640});
        }()),
    row_name);

// Every byte the file cannot supply reads as 255; the lengths are where the
// result changes, including each half of a word.
INSTANTIATE_TEST_SUITE_P(
    ShortFile, Tool,
    testing::Values(
        prefix_row(0, all_missing),
        prefix_row(1, {10, 255, 255, 255, 65535, 65535, 65535, 65535, 65535, 65535, 255, 255, 65535,
                       65535, 65535, 65535}),
        prefix_row(5, {10, 5, 1, 8, 65281, 65535, 65535, 65535, 65535, 65535, 255, 255, 65535,
                       65535, 65535, 65535}),
        prefix_row(15, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 65368, 255, 255, 65535, 65535,
                        65535, 65535}),
        prefix_row(16, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 255, 255, 65535, 65535, 65535,
                        65535}),
        prefix_row(40, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 255, 255, 65535, 65535, 65535,
                        65535}),
        prefix_row(63, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 255, 255, 65535, 65535, 65535,
                        65535}),
        prefix_row(64, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 255, 255, 65535, 65535, 65535,
                        65535}),
        prefix_row(65, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 255, 65535, 65535, 65535,
                        65535}),
        prefix_row(67, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 65344, 65535, 65535,
                        65535}),
        prefix_row(71, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 320, 2, 65408, 65535}),
        prefix_row(73, {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 320, 2, 1920, 65312}),
        prefix_row(74, distinct)),
    row_name);

INSTANTIATE_TEST_SUITE_P(
    Arguments, Tool,
    testing::Values(
        Row{.name = "None", .args = {}, .status = 1, .out = usage},
        Row{.name = "TwoWithValidFirst",
            .args = {"image.pcx", "image.pcx"},
            .input = Input::file,
            .path = "image.pcx",
            .bytes = typical_header(),
            .status = 1,
            .out = usage},
        Row{.name = "Three", .args = {"a.pcx", "b.pcx", "c.pcx"}, .status = 1, .out = usage},
        Row{.name = "TwoEmpty", .args = {"", ""}, .status = 1, .out = usage}),
    row_name);

INSTANTIATE_TEST_SUITE_P(
    OpenFailure, Tool,
    testing::Values(
        Row{.name = "Missing",
            .args = {"missing.pcx"},
            .status = 1,
            .out = open_failure("missing.pcx")},
        Row{.name = "DashH", .args = {"-h"}, .status = 1, .out = open_failure("-h")},
        Row{.name = "DashDashHelp", .args = {"--help"}, .status = 1, .out = open_failure("--help")},
        Row{.name = "EmptyName", .args = {""}, .status = 1, .out = open_failure("")},
        Row{.name = "MissingDirectoryPart",
            .args = {"nowhere/image.pcx"},
            .status = 1,
            .out = open_failure("nowhere/image.pcx")},
        Row{.name = "Directory",
            .args = {"images"},
            .input = Input::directory,
            .path = "images",
            .status = 1,
            .out = open_failure("images")},
        Row{.name = "DirectoryWithSlash",
            .args = {"images/"},
            .input = Input::directory,
            .path = "images",
            .status = 1,
            .out = open_failure("images/")},
        Row{.name = "FormatTextInMissingName",
            .args = {"%s%n%x.pcx"},
            .status = 1,
            .out = open_failure("%s%n%x.pcx")}),
    row_name);

// A file that opens but cannot be read is no empty header: the read error is
// reported as a failure, like a file that cannot be opened.
INSTANTIATE_TEST_SUITE_P(ReadError, Tool,
                         testing::Values(Row{.name = "ProcSelfMem",
                                             .args = {"/proc/self/mem"},
                                             .status = 1,
                                             .out = open_failure("/proc/self/mem"),
                                             .posix_only = true,
                                             .host_file = "/proc/self/mem"}),
                         row_name);

// On a terminal every byte of a name that the terminal could obey, or that
// is not part of a printable character, arrives as an octal escape; a pipe
// or file gets the name byte for byte.
namespace {

// Retitles the window and clears the screen if it reaches a terminal as is.
const std::string raw_escapes = "x\x1B]0;title\x07\x1B[2J.pcx";
const std::string raw_controls = "a\x01"
                                 "b\x1F\x7F\x1B.pcx";

// Every terminal row sets all three locale variables itself, so that none
// depends on the machine's environment.
const std::vector<std::string> utf8_locale = {"LC_ALL=C.UTF-8", "LC_CTYPE", "LANG"};
const std::vector<std::string> c_locale = {"LC_ALL=C", "LC_CTYPE", "LANG"};
const std::vector<std::string> no_locale = {"LC_ALL", "LC_CTYPE", "LANG"};

Row terminal_row(Row r, bool terminal, const std::vector<std::string> &env = utf8_locale)
{
    r.posix_only = true;
    if (terminal)
        r.output = Stdout::terminal;
    r.env = env;
    return r;
}

// Names with bytes of 0x80 and up, and what a terminal must get for each in
// a UTF-8 locale and in any other.
struct OddName {
    std::string id;
    std::string name;
    std::string in_utf8;
    std::string in_other;
    Where where = ROW_WHERE;
};

const std::vector<OddName> odd_names = {
    // CSI as U+009B in UTF-8, twice, then as the single byte 0x9B: it clears
    // the screen and turns the terminal red if it gets through.
    {"Csi",
     "x\xC2\x9B"
     "2J\xC2\x9B"
     "31mred\x9B"
     "1m.pcx",
     "x\\302\\2332J\\302\\23331mred\\2331m.pcx", "x\\302\\2332J\\302\\23331mred\\2331m.pcx"},
    {"CafeJapanese", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.pcx",
     "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.pcx",
     "caf\\303\\251 \\346\\227\\245\\346\\234\\254\\350\\252\\236.pcx"},
    // U+00A0 is the first printable code point past the C1 controls.
    {"FirstPrintableAndFourByteForm", "\xC2\xA0\xF0\x9F\x98\x80.pcx",
     "\xC2\xA0\xF0\x9F\x98\x80.pcx", "\\302\\240\\360\\237\\230\\200.pcx"},
    {"StrayContinuation", "a\x80z.pcx", "a\\200z.pcx", "a\\200z.pcx"},
    {"OverlongSlash", "a\xC0\xAFz.pcx", "a\\300\\257z.pcx", "a\\300\\257z.pcx"},
    {"Surrogate", "a\xED\xA0\x80z.pcx", "a\\355\\240\\200z.pcx", "a\\355\\240\\200z.pcx"},
    {"PastU10FFFF", "a\xF4\x90\x80\x80z.pcx", "a\\364\\220\\200\\200z.pcx",
     "a\\364\\220\\200\\200z.pcx"},
    {"CutShortAtEnd", "a.pcx\xE6\x97", "a.pcx\\346\\227", "a.pcx\\346\\227"},
};

#define ENGLAND_TAGS                                                                               \
    "\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7"
#define ENGLAND_TAGS_ESCAPED                                                                       \
    "\\363\\240\\201\\247\\363\\240\\201\\242\\363\\240\\201\\245\\363\\240\\201\\256"             \
    "\\363\\240\\201\\247"

// Names that could hide a character or pass for another name, and the
// sequences that need the same characters to draw right.
const std::vector<OddName> hiding_names = {
    {"ZeroWidthSpace", "report\xE2\x80\x8B.pcx", "report\\342\\200\\213.pcx",
     "report\\342\\200\\213.pcx"},
    {"TagsAfterTheName",
     "report.pcx\xF3\xA0\x80\xA0\xF3\xA0\x81\xA5\xF3\xA0\x81\xB6\xF3\xA0\x81\xA9"
     "\xF3\xA0\x81\xAC",
     "report.pcx\\363\\240\\200\\240\\363\\240\\201\\245\\363\\240\\201\\266\\363\\240\\201\\251"
     "\\363\\240\\201\\254",
     "report.pcx\\363\\240\\200\\240\\363\\240\\201\\245\\363\\240\\201\\266\\363\\240\\201\\251"
     "\\363\\240\\201\\254"},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "\\357\\273\\277", "\\357\\273\\277"},
    {"StraySelector", "report\xEF\xB8\x8F.pcx", "report\\357\\270\\217.pcx",
     "report\\357\\270\\217.pcx"},
    {"HangulFiller", "\xE3\x85\xA4.pcx", "\\343\\205\\244.pcx", "\\343\\205\\244.pcx"},
    {"HeartAsEmoji", "\xE2\x9D\xA4\xEF\xB8\x8F.pcx", "\xE2\x9D\xA4\xEF\xB8\x8F.pcx",
     "\\342\\235\\244\\357\\270\\217.pcx"},
    // Seven code points, 28 bytes: more than a cell holds.
    {"FlagOfEngland", "\xF0\x9F\x8F\xB4" ENGLAND_TAGS "\xF3\xA0\x81\xBF.pcx",
     "\xF0\x9F\x8F\xB4" ENGLAND_TAGS_ESCAPED "\\363\\240\\201\\277.pcx",
     "\\360\\237\\217\\264" ENGLAND_TAGS_ESCAPED "\\363\\240\\201\\277.pcx"},
    {"TagsWithoutTheirEnd", "\xF0\x9F\x8F\xB4" ENGLAND_TAGS ".pcx",
     "\xF0\x9F\x8F\xB4" ENGLAND_TAGS_ESCAPED ".pcx",
     "\\360\\237\\217\\264" ENGLAND_TAGS_ESCAPED ".pcx"},
    // A name spelt with the escapes of another must not look like it.
    {"LiteralEscapes", "invoice\\342\\200\\256fdp.exe", "invoice\\134342\\134200\\134256fdp.exe",
     "invoice\\134342\\134200\\134256fdp.exe"},
    {"BackslashBeforeOtherText", "dir\\file.pcx", "dir\\file.pcx", "dir\\file.pcx"},
};

#undef ENGLAND_TAGS
#undef ENGLAND_TAGS_ESCAPED

// What any character set but UTF-8 shows: printable ASCII alone, and no
// blank at the end.
std::string shown_in_8_bits(const std::string &name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool trailing_blank = c == ' ' && i + 1 == name.size();
        out += c >= 0x80 || trailing_blank ? octal_escaped(name.substr(i, 1)) : name.substr(i, 1);
    }
    return out;
}

// The code points as UTF-8, and as the terminal must get them: the
// characters marked false escaped byte by byte.
OddName unicode_name(const std::string &id,
                     std::initializer_list<std::pair<std::string, bool>> pieces,
                     Where where = ROW_WHERE)
{
    OddName n{id, "", "", "", where};
    for (const auto &[bytes, shown] : pieces) {
        n.name += bytes;
        n.in_utf8 += shown ? bytes : octal_escaped(bytes);
    }
    n.in_other = shown_in_8_bits(n.name);
    return n;
}

// Characters that draw nothing where they stand, or are not yet
// characters, next to the sequences that need the same code points.
std::vector<OddName> unicode_names()
{
    const auto u = [](std::uint32_t cp) { return utf8_of(cp); };
    const auto tags = [](const std::string &text) {
        std::string s;
        for (const char c : text)
            s += utf8_of(0xE0000 + static_cast<unsigned char>(c));
        return s;
    };
    const std::string flag = u(0x1F3F4);
    const std::string cancel = u(0xE007F);
    const std::string fe0f = u(0xFE0F);
    const std::string keycap = u(0x20E3);
    const std::string zwj = u(0x200D);
    const std::string zwnj = u(0x200C);
    const auto repeat = [](const std::string &piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    std::vector<OddName> names = {
        unicode_name("NoncharacterFFFE", {{"image.pcx", true}, {u(0xFFFE), false}}),
        unicode_name("NoncharacterFDD0", {{"image.pcx", true}, {u(0xFDD0), false}}),
        unicode_name("UnassignedU0378", {{"image.pcx", true}, {u(0x0378), false}}),
        unicode_name("Noncharacter10FFFF", {{"image.pcx", true}, {u(0x10FFFF), false}}),
        unicode_name("PrivateUseShown", {{u(0xE000), true}, {".pcx", true}}),
        unicode_name(
            "FlagWithTextInTags",
            {{flag, true}, {tags("this is hidden text"), false}, {cancel, false}, {".pcx", true}}),
        // Only the flags Unicode recommends draw; before other tags the
        // black flag draws alone, and the tags would hide their text.
        unicode_name("FlagOfCalifornia",
                     {{flag, true}, {tags("usca") + cancel, false}, {".pcx", true}}),
        unicode_name("FlagOfScotland",
                     {{flag, true}, {tags("gbsct") + cancel, false}, {".pcx", true}}),
        unicode_name("FlagOfFirstAndLastTags",
                     {{flag, true}, {tags("az09") + cancel, false}, {".pcx", true}}),
        // Assigned after the age floor, which a terminal of its C library
        // draws as nothing: a face of Unicode 12.0, one of 15.0, an
        // Egyptian hieroglyph of 15.0, a CJK ideograph of extension I
        // (15.1), a Garay letter (16.0), the Saudi riyal sign (17.0); and
        // a face of 11.0, which is shown.
        unicode_name("YawningFace", {{u(0x1F971), false}, {".pcx", true}}),
        unicode_name("ShakingFace", {{"rep", true}, {u(0x1FAE8), false}, {"ort.pcx", true}}),
        unicode_name("EgyptianHieroglyph", {{u(0x13440), false}, {".pcx", true}}),
        unicode_name("IdeographOfExtensionI", {{u(0x2EBF0), false}, {".pcx", true}}),
        unicode_name("GarayLetter", {{u(0x10D50), false}, {".pcx", true}}),
        unicode_name("SaudiRiyalSign", {{"price", true}, {u(0x20C1), false}, {".pcx", true}}),
        unicode_name("SmilingFaceWithHearts", {{u(0x1F970) + ".pcx", true}}),
        // No more in a cell than every terminal keeps: 6 code points, 21
        // bytes.
        unicode_name("FiveAccents", {{"e" + repeat(u(0x301), 5) + ".pcx", true}}),
        unicode_name(
            "SevenAccents",
            {{"e" + repeat(u(0x301), 5), true}, {u(0x301), false}, {u(0x301) + ".pcx", true}}),
        unicode_name("ThaiToneMarks",
                     {{u(0xE01) + repeat(u(0xE48), 5), true}, {u(0xE48), false}, {".pcx", true}}),
        unicode_name("FamilyOfFour", {{u(0x1F468) + zwj + u(0x1F469) + zwj + u(0x1F467), true},
                                      {zwj, false},
                                      {u(0x1F466) + ".pcx", true}}),
        // Joiners only where they join.
        unicode_name("JoinerBetweenAccents", {{u(0xE9), true}, {zwj, false}, {u(0xE9), true}}),
        unicode_name("NonJoinerBetweenAccents",
                     {{"a" + u(0xE9), true}, {zwnj, false}, {u(0xE9) + "b", true}}),
        unicode_name("JoinerBetweenBirds",
                     {{u(0x1F426), true}, {zwj, false}, {u(0x1F426) + ".pcx", true}}),
        unicode_name("BlackBird", {{u(0x1F426) + zwj + u(0x2B1B) + ".pcx", true}}),
        unicode_name("UnassignedInPlane2", {{"image", true}, {u(0x2FFFE), false}, {".pcx", true}}),
        unicode_name("UnassignedTag", {{"image", true}, {u(0xE0080), false}, {".pcx", true}}),
        // Format characters that draw nothing, and one that draws.
        unicode_name("InterlinearAnnotation",
                     {{"inv", true}, {u(0xFFF9), false}, {"oice.pcx", true}}),
        unicode_name("EgyptianFormatControl",
                     {{u(0x13000), true}, {u(0x13430), false}, {u(0x13001) + ".pcx", true}}),
        unicode_name("ArabicNumberSign", {{u(0x600) + "12.pcx", true}}),
        unicode_name("JoinerBeforeTrailingNoBreakSpace",
                     {{"caf" + u(0xE9), true}, {zwj + u(0xA0), false}}),
        unicode_name("TrailingBrailleBlank", {{"image.pcx", true}, {u(0x2800), false}}),
        unicode_name("FlagOfTwoTags", {{flag, true}, {tags("gb") + cancel, false}, {".pcx", true}}),
        unicode_name("FlagOfSevenTags",
                     {{flag, true}, {tags("gbabcde") + cancel, false}, {".pcx", true}}),
        unicode_name("FlagWithDigitFirst",
                     {{flag, true}, {tags("1bcd") + cancel, false}, {".pcx", true}}),
        // A flag followed by a C1 control of two bytes: both are escaped.
        unicode_name("FlagThenCsi", {{flag, true}, {"\xC2\x9B", false}, {"2J.pcx", true}}),
        unicode_name("SelectorAfterAccent",
                     {{"caf", true}, {u(0xE9), true}, {fe0f, false}, {".pcx", true}}),
        unicode_name("TextSelectorAfterAccent",
                     {{"caf", true}, {u(0xE9), true}, {u(0xFE00), false}, {".pcx", true}}),
        unicode_name("SelectorAfterNoBreakSpace",
                     {{"a", true}, {u(0xA0), true}, {fe0f, false}, {".pcx", true}}),
        unicode_name("EmojiSelectorAfterIdeograph",
                     {{u(0x65E5), true}, {fe0f, false}, {".pcx", true}}),
        unicode_name("IdeographicVariation", {{u(0x8FBB) + u(0xE0100), true}, {".pcx", true}}),
        unicode_name("LastIdeographicSelector", {{u(0x65E5) + u(0xE01EF), true}, {".pcx", true}}),
        unicode_name("StandardizedVariant", {{u(0x2229) + u(0xFE00), true}, {".pcx", true}}),
        unicode_name("MongolianVariant",
                     {{u(0x1820) + u(0x180B) + u(0x1821), true}, {".pcx", true}}),
        unicode_name("JoinerBetweenLetters", {{"ima", true}, {zwj, false}, {"ge.pcx", true}}),
        unicode_name("NonJoinerAtTheEnd", {{"image.pcx", true}, {zwnj, false}}),
        unicode_name("NonJoinerAtTheStart", {{zwnj, false}, {u(0x645) + ".pcx", true}}),
        unicode_name("FourJoiners",
                     {{u(0x645), true}, {zwj + zwj + zwj + zwj, false}, {u(0x645) + ".pcx", true}}),
        unicode_name("HeartOnFire", {{u(0x2764) + fe0f + zwj + u(0x1F525), true}, {".pcx", true}}),
        unicode_name("FamilyOfThree",
                     {{u(0x1F468) + zwj + u(0x1F469) + zwj + u(0x1F467), true}, {".pcx", true}}),
        unicode_name("Devanagari", {{u(0x915) + u(0x94D) + zwj + u(0x937), true}, {".pcx", true}}),
        unicode_name("Persian", {{u(0x645) + u(0x6CC) + zwnj + u(0x62E) + u(0x648) + u(0x627) +
                                      u(0x647) + u(0x645),
                                  true},
                                 {".pcx", true}}),
        unicode_name("TrailingBlank", {{"image.pcx", true}, {" ", false}}),
        unicode_name("InnerBlankKept", {{"my image.pcx", true}}),
        unicode_name("TrailingNoBreakSpace", {{"image.pcx", true}, {u(0xA0), false}}),
        unicode_name("TrailingEnQuad", {{"image.pcx", true}, {u(0x2000), false}}),
        unicode_name("TrailingHairSpace", {{"image.pcx", true}, {u(0x200A), false}}),
        unicode_name("TrailingNarrowNoBreakSpace", {{"image.pcx", true}, {u(0x202F), false}}),
        unicode_name("TrailingMathematicalSpace", {{"image.pcx", true}, {u(0x205F), false}}),
        unicode_name("TrailingIdeographicSpace", {{"image.pcx", true}, {u(0x3000), false}}),
        unicode_name("InnerIdeographicSpaceKept", {{"my" + u(0x3000) + "image.pcx", true}}),
        // A keycap base without the keycap, and the keycap on a letter.
        unicode_name("SelectorAfterDigit", {{"1", true}, {fe0f, false}, {".pcx", true}}),
        unicode_name("KeycapOfALetter", {{"a", true}, {fe0f, false}, {keycap + ".pcx", true}}),
    };
    for (const char base : std::string("09#*")) {
        const std::string id = base == '#' ? "Hash" : base == '*' ? "Star" : std::string(1, base);
        names.push_back(unicode_name(
            "Keycap" + id, {{std::string(1, base) + fe0f + keycap, true}, {".pcx", true}}));
    }
    return names;
}

// A setting of the three locale variables, and whether it means UTF-8.
struct Order {
    std::string id;
    std::vector<std::string> env;
    bool utf8;
};

Row odd_name_row(const OddName &n, const std::string &id, const std::vector<std::string> &env,
                 const std::string &shown, bool terminal)
{
    Row r = file_row(n.id + "_" + id, n.name, distinct_header(), distinct, n.where);
    r.out = banner + report(shown, distinct);
    return terminal_row(r, terminal, env);
}

std::vector<Row> charset_rows()
{
    std::vector<Row> rows;
    for (const auto &n : odd_names) {
        rows.push_back(odd_name_row(n, "Utf8", utf8_locale, n.in_utf8, true));
        rows.push_back(odd_name_row(n, "C", c_locale, n.in_other, true));
        rows.push_back(odd_name_row(n, "NoLocale", no_locale, n.in_other, true));
        rows.push_back(odd_name_row(n, "Pipe", utf8_locale, n.name, false));
    }
    std::vector<OddName> hiding = hiding_names;
    const std::vector<OddName> more = unicode_names();
    hiding.insert(hiding.end(), more.begin(), more.end());
    for (const auto &n : hiding) {
        rows.push_back(odd_name_row(n, "Utf8", utf8_locale, n.in_utf8, true));
        rows.push_back(odd_name_row(n, "C", c_locale, n.in_other, true));
        rows.push_back(odd_name_row(n, "Pipe", utf8_locale, n.name, false));
    }
    // Which variable counts: the first of LC_ALL, LC_CTYPE and LANG that is
    // set and not empty, and UTF-8 in either spelling and any case.
    const OddName &cafe = odd_names[1];
    const std::vector<Order> orders = {
        {"LangUtf8", {"LC_ALL", "LC_CTYPE", "LANG=en_US.UTF-8"}, true},
        {"LcAllOverridesLang", {"LC_ALL=C", "LC_CTYPE", "LANG=C.UTF-8"}, false},
        {"LcCtypeOverridesLang", {"LC_ALL", "LC_CTYPE=en_US.utf8", "LANG=C"}, true},
        {"EmptyLcAllSkipped", {"LC_ALL=", "LC_CTYPE", "LANG=C.UTF-8"}, true},
        // An empty setting is skipped for the next one, not only for LANG.
        {"EmptyLcAllSkippedForLcCtype", {"LC_ALL=", "LC_CTYPE=C.UTF-8", "LANG=C"}, true},
        {"EmptyLcCtypeSkippedForLang", {"LC_ALL", "LC_CTYPE=", "LANG=C.UTF-8"}, true},
        {"Latin1", {"LC_ALL=de_DE.ISO-8859-1", "LC_CTYPE", "LANG"}, false},
        // The codeset names the character set, not a "utf8" anywhere else.
        {"CodesetWithModifier", {"LC_ALL=de_DE.UTF-8@euro", "LC_CTYPE", "LANG"}, true},
        {"CodesetLowerNoDash", {"LC_ALL=en_US.utf8", "LC_CTYPE", "LANG"}, true},
        {"CodesetOfC", {"LC_ALL=C.UTF-8", "LC_CTYPE", "LANG"}, true},
        {"Utf8OnlyInModifier", {"LC_ALL=en_US.ISO-8859-1@utf8", "LC_CTYPE", "LANG"}, false},
        {"Utf8Prefix", {"LC_ALL=en_US.utf88", "LC_CTYPE", "LANG"}, false},
        {"NoCodesetUtf8x", {"LC_ALL=utf8x", "LC_CTYPE", "LANG"}, false},
    };
    for (const Order &o : orders) {
        // cppcheck-suppress useStlAlgorithm
        rows.push_back(
            odd_name_row(cafe, o.id, o.env, o.utf8 ? cafe.in_utf8 : cafe.in_other, true));
    }
    // The bidi controls and the line and paragraph separators are obeyed by
    // a terminal although they print nothing: each byte is escaped.
    const std::vector<std::pair<std::string, std::string>> obeyed = {
        {"U061C", "\xD8\x9C"},     {"U200E", "\xE2\x80\x8E"}, {"U200F", "\xE2\x80\x8F"},
        {"U2028", "\xE2\x80\xA8"}, {"U2029", "\xE2\x80\xA9"}, {"U202A", "\xE2\x80\xAA"},
        {"U202B", "\xE2\x80\xAB"}, {"U202C", "\xE2\x80\xAC"}, {"U202D", "\xE2\x80\xAD"},
        {"U202E", "\xE2\x80\xAE"}, {"U2066", "\xE2\x81\xA6"}, {"U2067", "\xE2\x81\xA7"},
        {"U2068", "\xE2\x81\xA8"}, {"U2069", "\xE2\x81\xA9"},
    };
    for (const auto &[id, bytes] : obeyed) {
        // Appended piece by piece: GCC 12 warns falsely on chains of +.
        std::string name = "invoice";
        name += bytes;
        name += "fdp.exe";
        std::string escaped = "invoice";
        escaped += octal_escaped(bytes);
        escaped += "fdp.exe";
        const OddName n{"Bidi" + id, name, escaped, escaped};
        rows.push_back(odd_name_row(n, "Utf8", utf8_locale, n.in_utf8, true));
        rows.push_back(odd_name_row(n, "Pipe", utf8_locale, n.name, false));
    }
    // The joiners stay: Persian names and emoji sequences need them.
    const std::string joined = "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85 "
                               "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB.pcx";
    rows.push_back(
        odd_name_row({"JoinersAndArabic", joined, joined, ""}, "Utf8", utf8_locale, joined, true));
    Row missing{.name = "OpenFailureCsi_C",
                .args = {odd_names[0].name},
                .status = 1,
                .out = open_failure(odd_names[0].in_other)};
    rows.push_back(terminal_row(missing, true, c_locale));
    return rows;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    TerminalName, Tool,
    testing::Values(
        terminal_row(Row{.name = "OpenFailureEscaped",
                         .args = {raw_escapes},
                         .input = Input::directory,
                         .path = raw_escapes,
                         .status = 1,
                         .out = open_failure("x\\033]0;title\\007\\033[2J.pcx")},
                     true),
        [] {
            Row r = file_row("ReportEscaped", raw_controls, distinct_header(), distinct);
            r.out = banner + report("a\\001b\\037\\177\\033.pcx", distinct);
            return terminal_row(r, true);
        }(),
        terminal_row(Row{.name = "MissingEscaped",
                         .args = {"new\nline\ttab\rcr.pcx"},
                         .status = 1,
                         .out = open_failure("new\\012line\\011tab\\015cr.pcx")},
                     true),
        // A backslash stays one: the escapes are for the eye, not a quoting.
        terminal_row(file_row("Utf8AndBackslashKept", "caf\xC3\xA9 \\ \xE6\x97\xA5.pcx",
                              distinct_header(), distinct),
                     true),
        terminal_row(file_row("PlainName", "image.pcx", distinct_header(), distinct), true,
                     c_locale),
        terminal_row(Row{.name = "PipeGetsOpenFailureBytes",
                         .args = {raw_escapes},
                         .input = Input::directory,
                         .path = raw_escapes,
                         .status = 1,
                         .out = open_failure(raw_escapes)},
                     false),
        terminal_row(file_row("PipeGetsReportBytes", raw_controls, distinct_header(), distinct),
                     false)),
    row_name);

INSTANTIATE_TEST_SUITE_P(TerminalCharset, Tool, testing::ValuesIn(charset_rows()), row_name);

// The name is data: printed exactly as given, never read as a format.
INSTANTIATE_TEST_SUITE_P(
    FileName, Tool,
    testing::Values(file_row("Percent", "100%.pcx", distinct_header(), distinct),
                    file_row("FormatDirectives", "%s%n%i%x.pcx", distinct_header(), distinct),
                    file_row("Spaces", "my holiday image.pcx", distinct_header(), distinct),
                    file_row("DirectoryPart", "art/2026/image.pcx", distinct_header(), distinct),
                    file_row("DotSlash", "./image.pcx", distinct_header(), distinct),
                    file_row("OtherExtension", "image.bmp", distinct_header(), distinct),
                    file_row("NoExtension", "IMAGE", distinct_header(), distinct),
                    // UTF-8 names come back as the same bytes, on Windows too,
                    // where the second is in no ANSI code page.
                    file_row("Utf8Name", "caf\xC3\xA9.pcx", distinct_header(), distinct),
                    file_row("JapaneseName", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.pcx",
                             distinct_header(), distinct)),
    row_name);

// Input that cannot seek must give the same report as the same bytes in a
// regular file.
namespace {

Row stream_row(std::string name, Input input, Bytes bytes, const Values &v, Where where = ROW_WHERE)
{
    const std::string path = input == Input::fifo ? "header.fifo" : "/dev/stdin";
    Row r;
    r.name = std::move(name);
    r.args = {path};
    r.input = input;
    r.path = path;
    r.bytes = std::move(bytes);
    r.out = banner + report(path, v);
    r.posix_only = true;
    r.where = where;
    return r;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Stream, Tool,
    testing::Values(
        stream_row("PipeFull", Input::stdin_pipe, distinct_header() + noise(300, 5), distinct),
        stream_row("PipeEmpty", Input::stdin_pipe, "", all_missing),
        stream_row("PipeEndsInPalette", Input::stdin_pipe, distinct_header().substr(0, 40),
                   {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 255, 255, 65535, 65535, 65535,
                    65535}),
        stream_row("PipeEndsInScreenSize", Input::stdin_pipe, distinct_header().substr(0, 71),
                   {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 320, 2, 65408, 65535}),
        stream_row("FifoFull", Input::fifo, distinct_header() + noise(100, 9), distinct),
        stream_row("FifoShort", Input::fifo, distinct_header().substr(0, 66),
                   {10, 5, 1, 8, 32769, 766, 319, 199, 300, 600, 156, 3, 65535, 65535, 65535,
                    65535}),
        Row{.name = "DevNull",
            .args = {"/dev/null"},
            .out = banner + report("/dev/null", all_missing),
            .posix_only = true}),
    row_name);

// The next reader of a pipe or FIFO gets every byte after the header: the
// tool takes 74 bytes, however the C library buffers.
namespace {

const Bytes stream_input = distinct_header() + noise(10000, 11);

} // namespace

TEST(StreamRest, PipeKeepsEveryByteAfterOffset74)
{
    if (!posix_host())
        GTEST_SKIP() << "skipped: needs FIFOs and pipes as paths, which this host lacks";
    const Scratch dir;
    Launch launch;
    launch.args = {"/dev/stdin"};
    launch.dir = dir.path;
    launch.stdin_pipe = true;
    launch.keep_stdin_rest = true;
    launch.stdin_bytes = stream_input;
    const ToolRun run = run_tool(launch);
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.status);
    EXPECT_SAME_TEXT(banner + report("/dev/stdin", distinct), run.out);
    EXPECT_EQ(stream_input.size() - 74, run.stdin_rest.size());
    EXPECT_TRUE(run.stdin_rest == stream_input.substr(74)) << "the bytes left are not the rest";
}

#ifndef _WIN32
TEST(StreamRest, FifoKeepsEveryByteAfterOffset74)
{
    const Scratch dir;
    const std::string fifo = dir.file("header.fifo");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
    // Open for both reading and writing, the FIFO neither waits for the tool
    // nor ends when it closes, and what the tool leaves stays in it.
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_LE(0, fd);
    write_all(fd, stream_input);
    Launch launch;
    launch.args = {"header.fifo"};
    launch.dir = dir.path;
    const ToolRun run = run_tool(launch);
    const std::string rest = read_to_end(fd);
    close(fd);
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.status);
    EXPECT_SAME_TEXT(banner + report("header.fifo", distinct), run.out);
    EXPECT_EQ(stream_input.size() - 74, rest.size());
    EXPECT_TRUE(rest == stream_input.substr(74)) << "the bytes left are not the rest";
}
#endif

// Output that cannot be written is a failure, whatever was printed before.
namespace {

Row unwritable_row(std::string name, Stdout output, std::vector<std::string> args, std::string err,
                   Where where = ROW_WHERE)
{
    Row r;
    r.name = std::move(name);
    r.args = std::move(args);
    r.input = Input::file;
    r.path = "image.pcx";
    r.bytes = distinct_header();
    r.status = 1;
    r.err = std::move(err);
    r.output = output;
    r.posix_only = true;
    r.where = where;
    return r;
}

const std::string full = "zelkabrint: write error: No space left on device\n";
const std::string closed = "zelkabrint: write error: Bad file descriptor\n";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    OutputFailure, Tool,
    testing::Values(unwritable_row("ReportToFullDevice", Stdout::full_device, {"image.pcx"}, full),
                    unwritable_row("ReportToClosedStdout", Stdout::closed, {"image.pcx"}, closed),
                    unwritable_row("UsageToFullDevice", Stdout::full_device, {}, full),
                    unwritable_row("OpenFailureToFullDevice", Stdout::full_device, {"missing.pcx"},
                                   full)),
    row_name);

// The whole output of a run reaches standard output in one write, so that
// parallel runs into one pipe never interleave.
namespace {

Row one_write_row(Row r)
{
    r.output = Stdout::packets;
    r.posix_only = true;
    return r;
}

// About 2 KiB of path: longer than a line buffer, shorter than PIPE_BUF.
std::string long_path()
{
    std::string path;
    for (int i = 0; i < 10; ++i)
        path += std::string(200, static_cast<char>('a' + i)) + "/";
    return path + "image.pcx";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    OneWrite, Tool,
    testing::Values(one_write_row(file_row("Report", "image.pcx", distinct_header(), distinct)),
                    one_write_row(file_row("LongPath", long_path(), distinct_header(), distinct)),
                    one_write_row(Row{.name = "Usage", .args = {}, .status = 1, .out = usage}),
                    one_write_row(Row{.name = "OpenFailure",
                                      .args = {"missing.pcx"},
                                      .status = 1,
                                      .out = open_failure("missing.pcx")}),
                    // 12 KiB of output: more than any C library's own buffer
                    // for standard output, so only the tool's holds it whole.
                    one_write_row(Row{.name = "TwelveKiBName",
                                      .args = {std::string(12 * 1024, 'n')},
                                      .status = 1,
                                      .out = open_failure(std::string(12 * 1024, 'n'))})),
    row_name);

// The output buffer holds the whole report with a path of the longest
// length the system takes, every byte escaped for a terminal, so even that
// reaches the terminal in one write (counted by tracing the tool).
#ifndef _WIN32
namespace {

// A chain of directories in dir whose last entry is a file with bytes: the
// path, relative to dir, of PATH_MAX - 1 bytes in names of NAME_MAX bytes
// of 0x01, which a terminal must see escaped. Made and removed one level at
// a time, since the whole path from / is longer than the system takes.
struct LongestPath {
    int top = -1;
    std::vector<std::string> names;
    std::string path;

    LongestPath(const std::string &dir, const Bytes &bytes)
    {
        top = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const long path_max = pathconf(dir.c_str(), _PC_PATH_MAX);
        const long name_max = pathconf(dir.c_str(), _PC_NAME_MAX);
        if (top < 0 || path_max <= 0 || name_max <= 0)
            return;
        // Names of name_max bytes and a slash each, the last one shorter.
        std::size_t left = static_cast<std::size_t>(path_max) - 1;
        while (left > 0) {
            const std::size_t n = std::min(left, static_cast<std::size_t>(name_max));
            names.emplace_back(n, '\x01');
            path += names.back();
            left -= n;
            if (left > 0) {
                path += '/';
                --left;
            }
        }
        if (path.back() == '/' || names.back().empty())
            return;
        int at = dup(top);
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            mkdirat(at, names[i].c_str(), 0755);
            const int next = openat(at, names[i].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(at);
            at = next;
        }
        const int fd = openat(at, names.back().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            write_all(fd, bytes);
            close(fd);
        }
        close(at);
    }

    ~LongestPath()
    {
        std::vector<int> dirs = {dup(top)};
        for (std::size_t i = 0; i + 1 < names.size() && dirs.back() >= 0; ++i)
            dirs.push_back(openat(dirs.back(), names[i].c_str(), O_RDONLY | O_DIRECTORY));
        // dirs[i] holds names[i]: the file last, then each directory.
        for (std::size_t i = dirs.size(); i-- > 0;) {
            if (dirs[i] < 0)
                continue;
            unlinkat(dirs[i], names[i].c_str(), i + 1 < names.size() ? AT_REMOVEDIR : 0);
            close(dirs[i]);
        }
        close(top);
    }

    LongestPath(const LongestPath &) = delete;
    LongestPath &operator=(const LongestPath &) = delete;
    LongestPath(LongestPath &&) = delete;
    LongestPath &operator=(LongestPath &&) = delete;
};

// The path with each byte but the slashes escaped.
std::string each_byte_escaped(const std::string &path)
{
    std::string shown;
    for (const char c : path)
        shown += c == '/' ? std::string(1, c) : octal_escaped(std::string(1, c));
    return shown;
}

} // namespace
#endif

TEST(OneWriteToATerminal, LongestPathWithEveryByteEscaped)
{
    if (const std::string need = cannot_count_writes(); !need.empty())
        GTEST_SKIP() << "skipped: needs " << need << ", which this host lacks";
    if (!can_open_pseudo_terminal())
        GTEST_SKIP() << "skipped: needs a pseudo-terminal, which this host cannot open";
#ifndef _WIN32
    const Scratch dir;
    const LongestPath longest(dir.path, distinct_header());
    ASSERT_FALSE(longest.path.empty()) << "the system's path limits are unknown";
    Launch launch;
    launch.args = {longest.path};
    launch.dir = dir.path;
    launch.output = Stdout::terminal;
    launch.env = c_locale;
    // LeakSanitizer cannot run under ptrace; the sanitizer build's tool
    // would abort at exit.
    launch.env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    launch.count_writes = true;
    const ToolRun run = run_tool(launch);
    if (run.failure == "could not trace the tool")
        GTEST_SKIP() << "skipped: needs ptrace, which this host does not allow";
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.signal) << "the tool was killed by " << signal_name(run.signal);
    EXPECT_EQ(0, run.status);
    EXPECT_SAME_TEXT(banner + report(each_byte_escaped(longest.path), distinct), run.out);
    EXPECT_EQ(1, run.writes) << "a report of " << run.out.size()
                             << " bytes reached the terminal in " << run.writes << " writes";
#endif
}

// A terminal whose other side has gone fails the write with EIO; the reason
// is printed, whichever C library buffers the output.
TEST(HungUpTerminal, WriteErrorNamesItsReason)
{
    if (!can_open_pseudo_terminal())
        GTEST_SKIP() << "skipped: needs a pseudo-terminal, which this host cannot open";
    const std::vector<std::vector<std::string>> cases = {{"image.pcx"}, {}, {"missing.pcx"}};
    for (const auto &args : cases) {
        SCOPED_TRACE(args.empty() ? "no argument" : args[0]);
        const Scratch dir;
        write_file(dir.file("image.pcx"), distinct_header());
        Launch launch;
        launch.args = args;
        launch.dir = dir.path;
        launch.output = Stdout::terminal_gone;
        const ToolRun run = run_tool(launch);
        ASSERT_EQ("", run.failure);
        EXPECT_EQ(0, run.signal) << "the tool was killed by " << signal_name(run.signal);
        EXPECT_EQ(1, run.status);
        const std::string prefix = "zelkabrint: write error: ";
        const bool named = run.err.size() > prefix.size() + 1 && run.err.starts_with(prefix) &&
                           run.err.find('\n') == run.err.size() - 1 &&
                           run.err[prefix.size()] != '\n';
        EXPECT_TRUE(named) << "standard error: \"" << run.err << "\"";
    }
}

// As root every file is readable, so these run the tool as nobody.
namespace {

Row permission_row(std::string name, std::filesystem::perms mode, int status, std::string out,
                   Where where = ROW_WHERE)
{
    Row r = file_row(std::move(name), "image.pcx", distinct_header(), distinct, where);
    r.mode = mode;
    r.status = status;
    if (!out.empty())
        r.out = std::move(out);
    r.posix_only = true;
    r.unprivileged = true;
    return r;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Permission, Tool,
                         testing::Values(permission_row("ReadOnlyFileIsRead",
                                                        std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read,
                                                        0, ""),
                                         permission_row("UnreadableFileIsOpenFailure",
                                                        std::filesystem::perms::none, 1,
                                                        open_failure("image.pcx"))),
                         row_name);

// The tool reads 26 bytes whatever the size, so a 4 GiB file is no different,
// on 32-bit hosts too.
TEST(LargeFile, SparseFourGiB)
{
    const Scratch dir;
    const std::string path = dir.file("huge.pcx");
    write_file(path, distinct_header());
    constexpr std::uintmax_t size = std::uintmax_t{4} << 30U;
#ifdef _WIN32
    // NTFS allocates what the file does not write, so it needs the disk.
    if (std::filesystem::space(fs_path(dir.path)).available < size + (size >> 2U))
        GTEST_SKIP() << "skipped: needs 5 GiB of free disk for a 4 GiB file";
    std::filesystem::resize_file(fs_path(path), size);
#else
    if (truncate(path.c_str(), static_cast<off_t>(size)) != 0)
        GTEST_SKIP() << "skipped: this file system cannot hold a 4 GiB file";
#endif
    Launch launch;
    launch.args = {"huge.pcx"};
    launch.dir = dir.path;
    const ToolRun run = run_tool(launch);
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.status);
    EXPECT_SAME_TEXT(host_text(banner + report("huge.pcx", distinct)), run.out);
    EXPECT_SAME_TEXT("", run.err);
}
