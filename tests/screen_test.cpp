// File names judged on real terminals' screens: the tool is run on each name
// of a table of pairs inside tmux, and on a pseudo-terminal whose bytes
// libvterm (unterm) then draws, and the File line is read back from each
// screen. No two names of a pair may show the same line, and every line
// must decode back to its name: what a terminal drops or merges shows
// there. (What it keeps in a cell but a font draws as nothing, a joiner
// that joins nothing, cannot show on a screen; the rule's own tests judge
// it.)
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "expect.hpp"
#include "run_tool.hpp"

namespace {

std::string u(std::uint32_t cp)
{
    return utf8_of(cp);
}

std::string times(const std::string &piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Two distinct names whose File lines must differ on every screen.
struct Pair {
    const char *id;
    std::string one;
    std::string other;
};

const std::string acute = u(0x301);
const std::string zwj = u(0x200D);
const std::string zwnj = u(0x200C);
const std::string fe0f = u(0xFE0F);
const std::string england =
    concat({u(0x1F3F4), u(0xE0067), u(0xE0062), u(0xE0065), u(0xE006E), u(0xE0067), u(0xE007F)});

std::string regional(const std::string &letters)
{
    std::string out;
    for (const char c : letters)
        out += u(0x1F1E6 + static_cast<std::uint32_t>(c - 'A'));
    return out;
}

// Names of every class the rule promises, each beside the name a terminal
// would show the same if the rule let it: characters newer than a
// terminal's tables, more in a cell than it keeps, what draws nothing or is
// obeyed, ill-formed bytes, blanks that end a name; and names that must
// show as they are, beside one letter more.
std::vector<Pair> pairs()
{
    return {
        // Assigned after the age floor: a C library's tables of that age
        // do not have them, and tmux 3.3 draws nothing for them.
        {"ShakingFace", concat({"rep", u(0x1FAE8), "ort.pcx"}), "report.pcx"},
        {"ShakingFaceAlone", concat({u(0x1FAE8), ".pcx"}), ".pcx"},
        {"YawningFace", concat({"a", u(0x1F971), ".pcx"}), "a.pcx"},
        {"EgyptianOfUnicode15", concat({"a", u(0x13440), ".pcx"}), "a.pcx"},
        {"IdeographOfExtensionH", concat({u(0x31350), ".pcx"}), ".pcx"},
        {"IdeographOfExtensionI", concat({"b", u(0x2EBF0), ".pcx"}), "b.pcx"},
        {"GarayLetter", concat({"c", u(0x10D50), ".pcx"}), "c.pcx"},
        {"SaudiRiyalSign", concat({"price", u(0x20C1), ".pcx"}), "price.pcx"},
        // More in a cell than a terminal keeps: libvterm 6 code points,
        // tmux 21 bytes.
        {"SevenAccents", concat({"e", times(acute, 7), ".pcx"}),
         concat({"e", times(acute, 6), ".pcx"})},
        {"SixAccents", concat({"e", times(acute, 6), ".pcx"}),
         concat({"e", times(acute, 5), ".pcx"})},
        {"ElevenAccents", concat({"e", times(acute, 11), ".pcx"}),
         concat({"e", times(acute, 10), ".pcx"})},
        {"ThaiToneMarks", concat({u(0xE01), times(u(0xE48), 7), ".pcx"}),
         concat({u(0xE01), times(u(0xE48), 6), ".pcx"})},
        {"FourByteMarks", concat({u(0x1F600), times(u(0x1E000), 6), ".pcx"}),
         concat({u(0x1F600), times(u(0x1E000), 5), ".pcx"})},
        {"AccentsAtTheStart", concat({times(acute, 7), ".pcx"}), concat({times(acute, 6), ".pcx"})},
        {"FamilyOfFour", concat({u(0x1F468), zwj, u(0x1F469), zwj, u(0x1F467), zwj, u(0x1F466)}),
         concat({u(0x1F468), zwj, u(0x1F469), zwj, u(0x1F467), zwj, u(0x1F467)})},
        {"ChainOfFaces", concat({u(0x1F600), zwj, u(0x1F600), zwj, u(0x1F600), zwj, u(0x1F600)}),
         concat({u(0x1F600), zwj, u(0x1F600), zwj, u(0x1F600), zwj, u(0x1F603)})},
        {"AccentAfterEnglandsFlag", concat({england, acute, ".pcx"}), concat({england, ".pcx"})},
        {"KeycapAndAccents", concat({"1", fe0f, u(0x20E3), times(acute, 8)}),
         concat({"1", fe0f, u(0x20E3), times(acute, 7)})},
        {"SkinToneAndAccents", concat({u(0x1F44B), u(0x1F3FD), times(acute, 8)}),
         concat({u(0x1F44B), u(0x1F3FD), times(acute, 7)})},
        {"RegionalIndicatorsAndAnAccent", concat({regional("DEFRI"), acute}), regional("DEFRI")},
        {"AccentedLetterRegionalAndAccents", concat({u(0xE9), regional("D"), times(acute, 8)}),
         concat({u(0xE9), regional("D"), times(acute, 7)})},
        {"HangulJamo", concat({u(0x1100), u(0x1161), times(u(0x11A8), 8)}),
         concat({u(0x1100), u(0x1161), times(u(0x11A8), 7)})},
        {"ArabicNumberSigns", concat({"x", times(u(0x600), 7), "1"}),
         concat({"x", times(u(0x600), 6), "1"})},
        {"JoinedAndAccents", concat({u(0x915), u(0x94D), zwj, u(0x937), times(acute, 8)}),
         concat({u(0x915), u(0x94D), zwj, u(0x937), times(acute, 7)})},
        // The joiners the rule escapes.
        {"JoinerBetweenLetters", concat({"ima", zwj, "ge.pcx"}), "image.pcx"},
        {"JoinerBetweenAccents", concat({u(0xE9), zwj, u(0xE9)}), concat({u(0xE9), u(0xE9)})},
        {"NonJoinerAtTheEnd", concat({"image.pcx", zwnj}), "image.pcx"},
        {"JoinerBetweenBirds", concat({u(0x1F426), zwj, u(0x1F426)}),
         concat({u(0x1F426), u(0x1F426)})},
        // Characters that draw nothing, or that the terminal obeys.
        {"ZeroWidthSpace", concat({"report", u(0x200B), ".pcx"}), "report.pcx"},
        {"SoftHyphen", concat({"re", u(0xAD), "port.pcx"}), "report.pcx"},
        {"ByteOrderMark", concat({u(0xFEFF), "report.pcx"}), "report.pcx"},
        {"InterlinearAnnotation", concat({"inv", u(0xFFF9), "oice.pcx"}), "invoice.pcx"},
        {"EgyptianFormatControl", concat({u(0x13000), u(0x13430), u(0x13001)}),
         concat({u(0x13000), u(0x13001)})},
        {"Tags", concat({"report.pcx", u(0xE0065), u(0xE0076)}), "report.pcx"},
        {"RightToLeftOverride", concat({"invoice", u(0x202E), "fdp.exe"}), "invoiceexe.pdf"},
        {"LeftToRightMark", concat({"a", u(0x200E), "b"}), "ab"},
        {"LineSeparator", concat({"a", u(0x2028), "b"}), "ab"},
        {"StraySelector", concat({"report", fe0f, ".pcx"}), "report.pcx"},
        {"SelectorAfterAccent", concat({"caf", u(0xE9), u(0xFE00)}), concat({"caf", u(0xE9)})},
        {"HangulFiller", concat({u(0x3164), ".pcx"}), ".pcx"},
        {"Unassigned", concat({"image", u(0x378), ".pcx"}), "image.pcx"},
        {"NoncharacterFFFE", concat({"image", u(0xFFFE), ".pcx"}), "image.pcx"},
        {"NoncharacterFDD0", concat({"image", u(0xFDD0), ".pcx"}), "image.pcx"},
        {"Noncharacter10FFFF", concat({"image", u(0x10FFFF), ".pcx"}), "image.pcx"},
        {"PrivateUse", concat({"image", u(0xE000), ".pcx"}), "image.pcx"},
        {"Escape", "a\x1B[31mb", "ab"},
        {"C1Control",
         "a\xC2\x9B"
         "31mb",
         "a31mb"},
        {"Backspace", "ab\bc", "ac"},
        // Ill-formed UTF-8.
        {"LoneLeadByte", "a\xC3.pcx", "a.pcx"},
        {"CutShortSequence", "a\xE2\x80.pcx", "a.pcx"},
        {"OverlongA", "x\xC1\x81.pcx", "xA.pcx"},
        {"Surrogate", "a\xED\xA0\x80.pcx", "a.pcx"},
        {"StrayContinuationByte", "a\x80.pcx", "a.pcx"},
        // A blank that ends the name.
        {"TrailingSpace", "image.pcx ", "image.pcx"},
        {"TrailingNoBreakSpace", concat({"image.pcx", u(0xA0)}), "image.pcx"},
        {"TrailingIdeographicSpace", concat({"image.pcx", u(0x3000)}), "image.pcx"},
        {"TrailingBrailleBlank", concat({"image.pcx", u(0x2800)}), "image.pcx"},
        // A name spelt with the escapes of another.
        {"LiteralEscape", "a\\001.pcx", "a\x01.pcx"},
        // Names shown as they are.
        {"AccentedLetter", "caf\xC3\xA9.pcx", "cafe.pcx"},
        {"Vietnamese", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t.pcx", "Ti\xE1\xBA\xBFng Vit.pcx"},
        {"Devanagari", concat({u(0x939), u(0x93F), u(0x928), u(0x94D), u(0x926), u(0x940), ".pcx"}),
         concat({u(0x939), u(0x93F), u(0x928), u(0x926), u(0x940), ".pcx"})},
        {"DevanagariWithJoiner", concat({u(0x915), u(0x94D), zwj, u(0x937), ".pcx"}),
         concat({u(0x915), zwj, u(0x937), ".pcx"})},
        {"Persian",
         concat({u(0x645), u(0x6CC), zwnj, u(0x62E), u(0x648), u(0x627), u(0x647), u(0x645)}),
         concat({u(0x645), u(0x6CC), zwnj, u(0x62E), u(0x648), u(0x627), u(0x645)})},
        {"Thai", concat({u(0xE20), u(0xE32), u(0xE29), u(0xE32), u(0xE44), u(0xE17), u(0xE22)}),
         concat({u(0xE20), u(0xE32), u(0xE29), u(0xE32), u(0xE44), u(0xE17)})},
        {"Hangul", concat({u(0xD55C), u(0xAD6D), u(0xC5B4), ".pcx"}),
         concat({u(0xD55C), u(0xAD6D), ".pcx"})},
        {"Japanese", concat({u(0x65E5), u(0x672C), u(0x8A9E), ".pcx"}),
         concat({u(0x65E5), u(0x672C), ".pcx"})},
        {"RedHeart", concat({u(0x2764), fe0f, ".pcx"}), concat({u(0x2764), ".pcx"})},
        {"Keycap", concat({"1", fe0f, u(0x20E3), ".pcx"}), "1.pcx"},
        {"SkinTone", concat({u(0x1F44B), u(0x1F3FD), ".pcx"}), concat({u(0x1F44B), ".pcx"})},
        {"BlackBird", concat({u(0x1F426), zwj, u(0x2B1B), ".pcx"}), concat({u(0x1F426), ".pcx"})},
        {"FamilyOfThree", concat({u(0x1F468), zwj, u(0x1F469), zwj, u(0x1F467)}),
         concat({u(0x1F468), zwj, u(0x1F469)})},
        {"FiveAccents", concat({"e", times(acute, 5), ".pcx"}),
         concat({"e", times(acute, 4), ".pcx"})},
        {"Flags", concat({regional("DEFRIT"), ".pcx"}), concat({regional("DEFR"), ".pcx"})},
        {"SmilingFaceWithHearts", concat({u(0x1F970), ".pcx"}), ".pcx"},
        {"BackslashBeforeDigitAndEight", "a\\18x.pcx", "a18x.pcx"},
    };
}

// Raw lines that show the same on every screen judged here, which the test
// must see as the same: it would otherwise pass whatever the screens show.
// A terminal obeys an escape sequence and shows nothing of it.
const std::vector<Pair> twins = {
    {"EscapeSequenceRaw", "ima\x1B[0mge.pcx", "image.pcx"},
};

const std::string label = "File                  : ";

// The File lines of a screen's text, in order.
std::vector<std::string> file_lines(const std::string &screen)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < screen.size()) {
        const std::size_t end = std::min(screen.find('\n', at), screen.size());
        std::string line = screen.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(label, 0) == 0)
            lines.push_back(line.substr(label.size()));
        at = end + 1;
    }
    return lines;
}

// The environment a user's UTF-8 terminal gives the tool.
const std::string utf8_environment = "env -u LC_ALL -u LC_CTYPE -u TMUX LANG=C.UTF-8 ";

// The words that run the tool under test, quoted for the shell.
std::string tool_words()
{
    std::string words;
    for (const std::string &word : tool_runner())
        words += ::quoted(word) + " ";
    return words + ::quoted(tool_path());
}

// What the host lacks to judge a screen, or "".
std::string lacking(const std::string &program, const std::string &package)
{
    if (!posix_host())
        return "a POSIX host";
    if (!tool_runner().empty())
        return "the tool to run natively (under an emulator it writes the bytes the other tests "
               "check)";
    if (!on_path(program))
        return program + " (Debian: " + package + ")";
    if (!can_open_pseudo_terminal())
        return "a pseudo-terminal (none can be opened here)";
    return "";
}

// The names of the pairs, one after the other, written as files into dir.
std::vector<std::string> names_in(const std::string &dir, const std::vector<Pair> &table)
{
    std::vector<std::string> names;
    for (const Pair &p : table) {
        for (const std::string *name : {&p.one, &p.other}) {
            write_file(dir + "/" + *name, "\x0A\x05\x01\x08");
            names.push_back(*name);
        }
    }
    return names;
}

// The raw twin lines as a terminal gets them.
std::string twin_lines()
{
    std::string text;
    for (const Pair &t : twins)
        text += label + t.one + "\r\n" + label + t.other + "\r\n";
    return text;
}

// What libvterm shows of bytes: unterm's screen of them.
std::string unterm_screen(const Scratch &dir, const std::string &bytes, std::string &failure)
{
    const std::string input = dir.file("terminal.bytes");
    const std::string screen = dir.file("screen.txt");
    write_file(input, bytes);
    const std::string command = utf8_environment + "unterm -c 1000 -l 40 " + ::quoted(input) +
                                " >" + ::quoted(screen) + " 2>&1";
    if (std::system(command.c_str()) != 0)
        failure = "unterm failed: " + read_file(screen);
    return read_file(screen);
}

// What libvterm shows: the raw twin lines, then the tool run on a
// pseudo-terminal for each name, its bytes with "\n" as a terminal's line
// discipline passes it on ("\r\n"), each drawn by unterm apart: unterm reads
// its input 4096 bytes at a time, and libvterm 0.1.4 draws U+FFFD for a
// character cut at that bound.
std::string libvterm_screen(const Scratch &dir, const std::vector<std::string> &names,
                            std::string &failure)
{
    std::string screens = unterm_screen(dir, twin_lines(), failure);
    for (const std::string &name : names) {
        if (!failure.empty())
            return "";
        Launch launch;
        launch.args = {name};
        launch.dir = dir.path;
        launch.output = Stdout::terminal;
        launch.env = {"LC_ALL", "LC_CTYPE", "LANG=C.UTF-8"};
        const ToolRun run = run_tool(launch);
        if (!run.failure.empty() || run.status != 0) {
            failure = "the tool on " + octal_escaped(name) + ": " + run.failure + " status " +
                      std::to_string(run.status);
            return "";
        }
        std::string bytes;
        for (const char c : run.out)
            bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
        screens += unterm_screen(dir, bytes, failure);
    }
    return screens;
}

// Ends the tmux server of the test, whatever happens.
struct TmuxServer {
    std::string socket;
    explicit TmuxServer(std::string path) : socket(std::move(path))
    {
    }
    ~TmuxServer()
    {
        const std::string command = "tmux -S " + ::quoted(socket) + " kill-server >/dev/null 2>&1";
        (void)std::system(command.c_str());
    }
    TmuxServer(const TmuxServer &) = delete;
    TmuxServer &operator=(const TmuxServer &) = delete;
    TmuxServer(TmuxServer &&) = delete;
    TmuxServer &operator=(TmuxServer &&) = delete;
};

// What tmux shows: the raw twin lines, then the tool run on each name in
// turn, in one pane of a server of the test's own, read back whole with its
// history once the pane's program has ended.
std::string tmux_screen(const Scratch &dir, const std::vector<std::string> &names,
                        std::string &failure)
{
    std::string list;
    for (const std::string &name : names)
        list += name + '\0';
    write_file(dir.file("names"), list);
    write_file(dir.file("twins"), twin_lines());
    write_file(dir.file("tmux.conf"), "set -g history-limit 100000\n"
                                      "set -g remain-on-exit on\n"
                                      "set -g status off\n");
    const TmuxServer server{dir.file("tmux.socket")};
    const std::string tmux = utf8_environment + "tmux -S " + ::quoted(server.socket) + " ";
    const std::string start =
        tmux + "-f " + ::quoted(dir.file("tmux.conf")) + " new-session -d -x 1000 -y 50 -c " +
        ::quoted(dir.path) +
        " -- sh -c 'list=$1 twins=$2; shift 2; cat -- \"$twins\"; exec xargs -0 -n 1 -- \"$@\" "
        "<\"$list\"' sh " +
        ::quoted(dir.file("names")) + " " + ::quoted(dir.file("twins")) + " " + tool_words() +
        " >" + ::quoted(dir.file("tmux.log")) + " 2>&1";
    if (std::system(start.c_str()) != 0) {
        failure = "tmux did not start: " + read_file(dir.file("tmux.log"));
        return "";
    }
    const std::string dead = tmux + "list-panes -F '#{pane_dead}' >" + ::quoted(dir.file("dead"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::system(dead.c_str()) == 0 && read_file(dir.file("dead")) != "1\n") {
        if (std::chrono::steady_clock::now() > deadline) {
            failure = "the tool had not run on every name in tmux after 120 s";
            return "";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string capture =
        tmux + "capture-pane -p -J -S - -E - >" + ::quoted(dir.file("screen.txt")) + " 2>&1";
    if (std::system(capture.c_str()) != 0)
        failure = "tmux capture-pane failed: " + read_file(dir.file("screen.txt"));
    return read_file(dir.file("screen.txt"));
}

// Whether two File lines read back from a screen hold the same text.
bool same_line(const std::string &one, const std::string &other)
{
    return one == other;
}

// Each pair's lines differ, each twin's do not, and each line decodes back to
// its name.
void judge(const std::string &terminal, const std::vector<std::string> &lines,
           const std::vector<std::string> &names, const std::vector<Pair> &table)
{
    ASSERT_EQ(2 * (twins.size() + table.size()), lines.size())
        << "File lines on the " << terminal << " screen; the names' are the " << names.size()
        << " after the twins'";
    std::size_t at = 0;
    for (const Pair &t : twins) {
        EXPECT_TRUE(same_line(lines[at], lines[at + 1]))
            << t.id << ": these raw lines show the same on " << terminal
            << ", but the comparison found them apart";
        at += 2;
    }
    for (const Pair &p : table) {
        EXPECT_FALSE(same_line(lines[at], lines[at + 1]))
            << p.id << ": two names show the same File line on " << terminal << ": \"" << lines[at]
            << "\" (" << octal_escaped(p.one) << " and " << octal_escaped(p.other) << ")";
        EXPECT_EQ(p.one, unescaped(lines[at]))
            << p.id << ": on " << terminal << " the File line \"" << lines[at]
            << "\" does not decode back to its name";
        EXPECT_EQ(p.other, unescaped(lines[at + 1]))
            << p.id << ": on " << terminal << " the File line \"" << lines[at + 1]
            << "\" does not decode back to its name (the other of the pair)";
        at += 2;
    }
}

// The table's names shown on a terminal through screen_of, which needs
// program (of package), and judged there.
void judge_on(const char *terminal, const std::string &program, const std::string &package,
              std::string (*screen_of)(const Scratch &, const std::vector<std::string> &,
                                       std::string &))
{
    const std::string need = lacking(program, package);
    if (!need.empty())
        GTEST_SKIP() << "skipped: needs " << need << ", which this host lacks";
    const Scratch dir;
    const std::vector<Pair> table = pairs();
    const std::vector<std::string> names = names_in(dir.path, table);
    std::string failure;
    const std::string screen = screen_of(dir, names, failure);
    ASSERT_EQ("", failure);
    judge(terminal, file_lines(screen), names, table);
}

} // namespace

TEST(Screen, LibvtermShowsEveryPairApart)
{
    judge_on("libvterm", "unterm", "libvterm-bin", libvterm_screen);
}

TEST(Screen, TmuxShowsEveryPairApart)
{
    judge_on("tmux", "tmux", "tmux", tmux_screen);
}
