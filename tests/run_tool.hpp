// Runs the built zelkabrint as a child process and captures what it did.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where the tool's standard output goes: a file the test reads, /dev/full, a
// closed descriptor, a pseudo-terminal whose output is read back raw, a
// pseudo-terminal whose other side is already closed (writes fail with
// EIO), or a packet socket that keeps each write apart, so that the writes
// can be counted.
enum class Stdout { captured, full_device, closed, terminal, terminal_gone, packets };

struct Launch {
    std::vector<std::string> args; // after the program name
    std::string dir;               // working directory of the run
    bool stdin_pipe = false;       // feed stdin_bytes through a pipe
    std::string stdin_bytes;
    // With stdin_pipe: all of stdin_bytes is in the pipe before the tool
    // starts, and what the tool leaves unread comes back in stdin_rest.
    bool keep_stdin_rest = false;
    // Changes to the tool's environment: "NAME=VALUE" sets, "NAME" unsets.
    std::vector<std::string> env;
    Stdout output = Stdout::captured;
    bool unprivileged = false; // when run as root, run the tool as nobody
    // Trace the tool's system calls (ptrace) and count its writes to
    // standard output in ToolRun::writes, whatever standard output is.
    bool count_writes = false;
};

struct ToolRun {
    int status = -1; // exit status; -1 if the process did not exit normally
    int signal = 0;  // the signal that ended it, if one did
    std::string out;
    std::string err;
    int writes = 0;         // with Stdout::packets or count_writes, how many writes
    std::string stdin_rest; // with keep_stdin_rest
    std::string failure;    // set when the run could not be made at all
};

// The tool under test: ZELKABRINT_EXE from the environment, else the build's.
std::string tool_path();

// The words that run the tool under test before its path: those of
// ZELKABRINT_EMULATOR from the environment, apart at spaces (such as
// "qemu-arm -cpu arm1176", a CPU the test programs need not run on), else
// the emulator the build was configured with, if any.
std::vector<std::string> tool_runner();

// True when the tool under test is the build's own, not one given through
// ZELKABRINT_EXE (a release, packaged or installed binary).
bool testing_own_build();

ToolRun run_tool(const Launch &launch);

// Why this host cannot count the tool's writes with count_writes, or "".
std::string cannot_count_writes();

// "signal 11 (Segmentation fault)", for a failing row.
std::string signal_name(int signal);

#ifndef _WIN32
// Runs the tool `runs` times with args in dir, at most `parallel` at once,
// every run's standard output into one pipe, as a batch job does. Returns
// everything the pipe delivered, in order; failure is set if a run exited
// with another status than 0 or could not be started.
std::string run_batch(const std::vector<std::string> &args, const std::string &dir, int runs,
                      int parallel, std::string &failure);
#endif

// The words of text, apart by blanks.
std::vector<std::string> words_of(const std::string &text);

// word as one word of a POSIX shell command, in single quotes.
std::string quoted(const std::string &word);

// What a text stream writes for "\n" on this host.
const char *host_eol();

// True where the host has pipes as paths, FIFOs, /dev/full and uid switching.
bool posix_host();

// True where a pseudo-terminal can be opened: a container may have no
// /dev/pts. The tests that need one are skipped, saying so, where it cannot.
bool can_open_pseudo_terminal();

// Whether a command of the shell's finds program.
bool on_path(const std::string &program);

// A fresh directory for one test, removed by the destructor.
struct Scratch {
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    Scratch(Scratch &&) = delete;
    Scratch &operator=(Scratch &&) = delete;
    std::string path;
    std::string file(const std::string &name) const;
};

// Paths are UTF-8 text on every host. On Windows the C++ library takes a
// narrow string in another encoding, so every path goes through this.
std::filesystem::path fs_path(const std::string &utf8);

void write_file(const std::string &path, const std::string &bytes);
#ifndef _WIN32
// Writes all of bytes to the descriptor, or as much as it takes.
void write_all(int fd, const std::string &bytes);
// Everything the descriptor has left, up to its end (or, when it does not
// block, up to what is there now).
std::string read_to_end(int fd);
#endif
std::string read_file(const std::string &path);
