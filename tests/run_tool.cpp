// Child-process plumbing for the end-to-end tests, for POSIX and Windows hosts.
#include "run_tool.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "tool_emulator.hpp"
#endif

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

// The fixtures the tests write get the modes they name, whatever the
// user's umask (Debian gives a new account 002; a hardened root has 027):
// a run as another user must read what the tests made for it. The tool
// writes no file, so nothing of its own depends on the umask.
[[maybe_unused]] const mode_t fixture_umask = umask(022);

} // namespace
#endif

bool testing_own_build()
{
    const char *override_path = std::getenv("ZELKABRINT_EXE");
    return override_path == nullptr || *override_path == '\0';
}

// A run of the tool may take this long, and write this much, before its
// test kills it and fails: a fault that loops must fail the row, neither
// fill a disk nor outlive the test. Both are far past any real run.
constexpr int run_seconds = 30;
constexpr std::size_t most_output = std::size_t{16} << 20U;

namespace {

std::string ran_too_long()
{
    return "the tool ran past " + std::to_string(run_seconds) + " s and was killed";
}

#ifndef _WIN32
bool is_executable_file(const std::string &path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

// ZELKABRINT_EXE as an absolute path: a relative path is taken from where
// ctest was started (the shell's PWD; ctest runs each test in its build
// folder), a bare name is looked up in PATH. "" if it names no executable.
std::string resolve_exe(const std::string &given)
{
    if (given.find('/') == std::string::npos) {
        const char *path = std::getenv("PATH");
        std::istringstream dirs(path == nullptr ? "" : path);
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const std::string candidate = (dir.empty() ? "." : dir) + "/" + given;
            if (is_executable_file(candidate))
                return fs::absolute(candidate).string();
        }
        return "";
    }
    std::string absolute = given;
    if (given[0] != '/') {
        const char *pwd = std::getenv("PWD");
        absolute =
            (pwd != nullptr && pwd[0] == '/' ? std::string(pwd) : fs::current_path().string()) +
            "/" + given;
    }
    return is_executable_file(absolute) ? absolute : "";
}
#endif

} // namespace

std::string tool_path()
{
    if (testing_own_build())
        return ZELKABRINT_EXE;
#ifdef _WIN32
    return std::getenv("ZELKABRINT_EXE");
#else
    static const std::string resolved = [] {
        const std::string given = std::getenv("ZELKABRINT_EXE");
        std::string path = resolve_exe(given);
        if (path.empty()) {
            // Every test would fail the same way, or wait on a tool that
            // never starts: one clear line, and the test program ends.
            std::fprintf(stderr,
                         "ZELKABRINT_EXE=%s names no executable file: give an absolute path, a "
                         "path relative to where ctest was started, or a program name on PATH\n",
                         given.c_str());
            std::exit(1);
        }
        return path;
    }();
    return resolved;
#endif
}

#ifdef _WIN32
std::vector<std::string> tool_runner()
{
    return {};
}
#else
std::vector<std::string> tool_runner()
{
    const char *given = std::getenv("ZELKABRINT_EMULATOR");
    if (given == nullptr || *given == '\0')
        return tool_emulator();
    return words_of(given);
}
#endif

std::vector<std::string> words_of(const std::string &text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

std::string quoted(const std::string &word)
{
    std::string q = "'";
    for (const char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

fs::path fs_path(const std::string &utf8)
{
    return {std::u8string(utf8.begin(), utf8.end())};
}

namespace {

std::string utf8_of(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace

void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream f(fs_path(path), std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const std::string &path)
{
    std::ifstream f(fs_path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

namespace {

// The scratch folders in use, so that a test program that ends early (an
// exit() past the destructors) still removes them.
struct LiveFolders {
    std::mutex mutex;
    std::set<std::string> paths;
};

// Never destroyed: exit() may run the removal after static destructors.
LiveFolders &live_folders()
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): one for the program
    static LiveFolders &live = *new LiveFolders;
    return live;
}

void remove_live_folders()
{
    LiveFolders &live = live_folders();
    const std::lock_guard<std::mutex> lock(live.mutex);
    for (const auto &folder : live.paths) {
        std::error_code ignored;
        fs::remove_all(fs_path(folder), ignored);
    }
    live.paths.clear();
}

void add_live_folder(const std::string &folder)
{
    LiveFolders &live = live_folders();
    static const bool registered = std::atexit(remove_live_folders) == 0;
    (void)registered;
    const std::lock_guard<std::mutex> lock(live.mutex);
    live.paths.insert(folder);
}

void drop_live_folder(const std::string &folder)
{
    LiveFolders &live = live_folders();
    const std::lock_guard<std::mutex> lock(live.mutex);
    live.paths.erase(folder);
}

} // namespace

Scratch::Scratch()
{
#ifdef _WIN32
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << "zelkabrint-test-" << GetCurrentProcessId() << '-' << counter++;
    const fs::path dir = fs::temp_directory_path() / name.str();
    fs::remove_all(dir);
    fs::create_directories(dir);
#else
    // A name nobody can guess or take first: the tests run as root, in a
    // temporary folder open to every user.
    std::string name = utf8_of(fs::temp_directory_path() / "zelkabrint-test-XXXXXX");
    if (mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    const fs::path dir = fs_path(name);
#endif
    // Open to every user, so a run as nobody can reach the files.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    path = utf8_of(dir);
    add_live_folder(path);
}

Scratch::~Scratch()
{
    std::error_code ignored;
    fs::remove_all(fs_path(path), ignored);
    drop_live_folder(path);
}

std::string Scratch::file(const std::string &name) const
{
    return utf8_of(fs_path(path) / fs_path(name));
}

std::string signal_name(int signal)
{
#ifdef _WIN32
    return "signal " + std::to_string(signal);
#else
    return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
#endif
}

#ifdef _WIN32

const char *host_eol()
{
    return "\r\n";
}

bool posix_host()
{
    return false;
}

bool can_open_pseudo_terminal()
{
    return false;
}

bool on_path(const std::string &)
{
    return false;
}

std::string cannot_count_writes()
{
    return "ptrace";
}

namespace {

// Quoting that the C runtime's start-up undoes: backslashes double only
// before a quote, and an empty argument still counts.
std::string quote(const std::string &arg)
{
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        q.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    q.append(backslashes * 2, '\\');
    return q + '"';
}

HANDLE inheritable(const std::string &path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &sa, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Wine maps the Unix root to drive Z:, and build paths arrive in Unix form.
std::string host_path(const std::string &path)
{
    return !path.empty() && path[0] == '/' ? "Z:" + path : path;
}

} // namespace

ToolRun run_tool(const Launch &launch)
{
    ToolRun run;
    if (launch.stdin_pipe || launch.output != Stdout::captured || launch.unprivileged ||
        !launch.env.empty()) {
        run.failure = "not available on this host";
        return run;
    }
    Scratch io;
    const std::string out_path = io.file("stdout");
    const std::string err_path = io.file("stderr");
    HANDLE in = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE out = inheritable(out_path, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = inheritable(err_path, GENERIC_WRITE, CREATE_ALWAYS);
    const std::string exe = host_path(tool_path());
    std::string command = quote(exe);
    for (const auto &arg : launch.args)
        command += ' ' + quote(arg);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    // Under wine on a loaded machine a start now and then fails for want
    // of a resource; a second try is the same run.
    BOOL started = FALSE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(200);
        started = CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 launch.dir.c_str(), &si, &pi);
        if (!started)
            error = GetLastError();
    }
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) {
        run.failure = "CreateProcess failed for " + exe + " (error " + std::to_string(error) + ")";
        return run;
    }
    if (WaitForSingleObject(pi.hProcess, run_seconds * 1000) == WAIT_TIMEOUT) {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, INFINITE);
        run.failure = ran_too_long();
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    run.status = static_cast<int>(code);
    run.out = read_file(out_path);
    run.err = read_file(err_path);
    return run;
}

#else

const char *host_eol()
{
    return "\n";
}

bool posix_host()
{
    return true;
}

std::string cannot_count_writes()
{
    // qemu-user runs a program but does not let it be traced.
    if (!tool_runner().empty())
        return "ptrace of the tool, which qemu-user does not offer";
    return "";
}

namespace {

constexpr uid_t nobody = 65534;
constexpr int exit_no_chdir = 124;
constexpr int exit_no_setuid = 125;
constexpr int exit_no_exec = 127;
constexpr int exit_no_ptrace = 126;

// A terminal that passes the tool's bytes through as written: no "\n" to
// "\r\n" translation, so the output compares byte for byte.
bool open_terminal(int &master, int &slave)
{
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return false;
    termios mode{};
    tcgetattr(slave, &mode);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &mode);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    return true;
}

} // namespace

bool on_path(const std::string &program)
{
    // As the shell looks: each folder of PATH in turn, an empty one the
    // current folder, for an executable file.
    const char *const path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "";
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = std::min(folders.find(':', at), folders.size());
        std::string candidate = end == at ? "." : folders.substr(at, end - at);
        candidate += '/';
        candidate += program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        if (end == folders.size())
            return false;
        at = end + 1;
    }
}

bool can_open_pseudo_terminal()
{
    static const bool can = [] {
        int master = -1;
        int slave = -1;
        if (!open_terminal(master, slave))
            return false;
        close(master);
        close(slave);
        return true;
    }();
    return can;
}

std::string read_to_end(int fd)
{
    std::string text;
    std::array<char, 4096> buf{};
    ssize_t n = 0;
    while ((n = read(fd, buf.data(), buf.size())) > 0)
        text.append(buf.data(), static_cast<std::size_t>(n));
    return text;
}

namespace {

// Reads the terminal until the tool's end closes it (EIO on Linux). Past
// most_output the tool is killed, and the rest is read and dropped.
std::string drain_terminal(int master, pid_t pid, bool &too_much)
{
    std::string text;
    std::array<char, 4096> buf{};
    ssize_t n = 0;
    while ((n = read(master, buf.data(), buf.size())) > 0) {
        if (text.size() < most_output) {
            text.append(buf.data(), static_cast<std::size_t>(n));
        } else if (!too_much) {
            too_much = true;
            kill(pid, SIGKILL);
        }
    }
    close(master);
    return text;
}

// Kills the tool once it has run for run_seconds, unless stopped first.
class Watchdog {
  public:
    explicit Watchdog(pid_t pid)
        : thread([this, pid] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!done.wait_for(lock, std::chrono::seconds(run_seconds),
                                 [this] { return stopped; })) {
                  fired = true;
                  kill(pid, SIGKILL);
              }
          })
    {
    }
    ~Watchdog()
    {
        stop();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
    Watchdog(Watchdog &&) = delete;
    Watchdog &operator=(Watchdog &&) = delete;
    // Whether it had killed the tool.
    bool stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        done.notify_all();
        if (thread.joinable())
            thread.join();
        return fired;
    }

  private:
    std::mutex mutex;
    std::condition_variable done;
    bool stopped = false;
    bool fired = false;
    std::thread thread;
};

std::string slurp(std::FILE *f)
{
    std::string text;
    std::rewind(f);
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
        text.append(buf.data(), n);
    std::fclose(f);
    return text;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void exec_child(const Launch &launch, const std::string &exe, char *const *argv,
                             char **envp, int in_fd, int out_fd, int err_fd)
{
    if (chdir(launch.dir.c_str()) != 0)
        _exit(exit_no_chdir);
    dup2(in_fd, 0);
    if (launch.output == Stdout::closed)
        close(1);
    else
        dup2(out_fd, 1);
    dup2(err_fd, 2);
    signal(SIGPIPE, SIG_DFL);
    // The files the tool writes to, standard output's among them, stay small.
    const rlimit size{most_output, most_output};
    setrlimit(RLIMIT_FSIZE, &size);
    if (launch.unprivileged && geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(exit_no_setuid);
    }
    // The exec then stops the tool for the parent, before its first instruction.
    if (launch.count_writes && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        _exit(exit_no_ptrace);
    environ = envp;
    execvp(exe.c_str(), argv);
    _exit(exit_no_exec);
}

// The build tree may be closed to other users, so nobody runs a copy.
std::string copy_for_nobody(const std::string &exe, const std::string &dir)
{
    std::string copy = utf8_of(fs_path(dir) / ".zelkabrint");
    fs::copy_file(exe, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::others_read);
    return copy;
}

// The C view of a list of strings, null-terminated, as exec wants it; the
// pointers stay valid while the strings do.
std::vector<char *> c_strings(std::vector<std::string> &strings)
{
    std::vector<char *> pointers(strings.size() + 1, nullptr);
    std::transform(strings.begin(), strings.end(), pointers.begin(),
                   [](std::string &text) { return text.data(); });
    return pointers;
}

// What execvp gets: the program, and the words that become the tool's argv.
// A cross build's tool cannot run here by itself: the build names the
// emulator that runs it.
struct Command {
    std::string program;
    std::vector<std::string> words;
    std::vector<char *> argv;

    Command(const std::string &exe, const std::vector<std::string> &args) : words(tool_runner())
    {
        program = words.empty() ? exe : words.front();
        words.push_back(words.empty() ? "zelkabrint" : exe);
        words.insert(words.end(), args.begin(), args.end());
        argv = c_strings(words);
    }
};

// This process's environment with the launch's changes made.
struct Environment {
    std::vector<std::string> entries;
    std::vector<char *> envp;

    explicit Environment(const std::vector<std::string> &changes)
    {
        for (char **e = environ; *e != nullptr; ++e)
            entries.emplace_back(*e);
        for (const auto &change : changes) {
            const std::string prefix = change.substr(0, change.find('=')) + '=';
            std::erase_if(entries, [&](const std::string &entry) {
                return entry.compare(0, prefix.size(), prefix) == 0;
            });
            if (change.find('=') != std::string::npos)
                entries.push_back(change);
        }
        envp = c_strings(entries);
    }
};

// The child's standard input and output, and what the parent keeps of them.
struct Streams {
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    int in_fd = -1;
    int feed_fd = -1; // the write end of the stdin pipe
    int out_fd = -1;
    int terminal = -1; // the master side of the pseudo-terminal
    int packets = -1;  // the parent's end of the packet socket
};

const char *open_streams(const Launch &launch, Streams &io)
{
    if (launch.stdin_pipe) {
        std::array<int, 2> in_pipe{-1, -1};
        if (pipe2(in_pipe.data(), O_CLOEXEC) != 0)
            return "pipe failed";
        io.in_fd = in_pipe[0];
        io.feed_fd = in_pipe[1];
        if (launch.keep_stdin_rest) {
            // The pipe holds 64 KiB, so all of it goes in before the tool starts.
            if (launch.stdin_bytes.size() > 65536)
                return "too many bytes for a pipe filled in advance";
            write_all(io.feed_fd, launch.stdin_bytes);
            close(io.feed_fd);
            io.feed_fd = -1;
        }
    } else {
        io.in_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    switch (launch.output) {
    case Stdout::full_device:
        io.out_fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
        break;
    case Stdout::terminal:
    case Stdout::terminal_gone:
        if (!open_terminal(io.terminal, io.out_fd))
            return "no pseudo-terminal";
        if (launch.output == Stdout::terminal_gone) {
            close(io.terminal);
            io.terminal = -1;
        }
        break;
    case Stdout::packets: {
        std::array<int, 2> pair{-1, -1};
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair.data()) != 0)
            return "socketpair failed";
        io.packets = pair[0];
        io.out_fd = pair[1];
        break;
    }
    case Stdout::captured:
    case Stdout::closed:
        io.out_fd = fileno(io.out);
        break;
    }
    return nullptr;
}

// One receive is one write of the tool's, whatever its size.
void receive_packets(int fd, ToolRun &run)
{
    std::vector<char> buf(1 << 20);
    ssize_t n = 0;
    while ((n = recv(fd, buf.data(), buf.size(), 0)) > 0) {
        run.out.append(buf.data(), static_cast<std::size_t>(n));
        ++run.writes;
    }
    close(fd);
}

// Whether a system call number is one that writes a descriptor.
bool writes_descriptor(std::uint64_t number)
{
    return number == SYS_write || number == SYS_writev || number == SYS_pwrite64 ||
           number == SYS_pwritev;
}

// Runs the traced child to its end, counting the system calls that write
// to its descriptor 1. Returns its wait status; failure says why the count
// could not be made.
int trace_writes(pid_t pid, int &writes, std::string &failure)
{
    int wstatus = 0;
    bool started = false;
    while (waitpid(pid, &wstatus, 0) == pid && WIFSTOPPED(wstatus)) {
        const int stop = WSTOPSIG(wstatus);
        int pass_on = 0;
        if (!started && stop == SIGTRAP) {
            started = true;
            constexpr long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL;
            // NOLINTNEXTLINE(performance-no-int-to-ptr): ptrace takes its options as data
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void *>(options));
        } else if (stop == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the size goes as the address
            if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void *>(sizeof info),
                       &info) <= 0) {
                failure = "ptrace cannot tell the system calls apart on this kernel";
                kill(pid, SIGKILL);
            } else if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                // The kernel's answer is a union; op says which member holds it.
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
                const auto &entry = info.entry;
                if (writes_descriptor(entry.nr) && entry.args[0] == 1)
                    ++writes;
            }
        } else {
            pass_on = stop;
        }
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the signal to deliver goes as data
        ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void *>(pass_on));
    }
    return wstatus;
}

// Why the child could not become the tool, from the statuses it exits with
// before the exec; "" when the tool ran.
std::string launch_failure(const ToolRun &run, const std::string &program)
{
    if (!run.out.empty())
        return "";
    switch (run.status) {
    case exit_no_ptrace:
        return "could not trace the tool";
    case exit_no_setuid:
        return "could not switch to user nobody";
    case exit_no_exec:
    case exit_no_chdir:
        return "could not start " + program;
    default:
        return "";
    }
}

void record_exit(int wstatus, ToolRun &run)
{
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
}

} // namespace

void write_all(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
}

ToolRun run_tool(const Launch &launch)
{
    ToolRun run;
    std::signal(SIGPIPE, SIG_IGN); // a tool that stops reading early is no test failure
    const bool as_nobody = launch.unprivileged && geteuid() == 0;
    const std::string exe = as_nobody ? copy_for_nobody(tool_path(), launch.dir) : tool_path();
    Command command(exe, launch.args);
    Environment environment(launch.env);

    Streams io;
    if (const char *failure = open_streams(launch, io)) {
        run.failure = failure;
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0)
        exec_child(launch, command.program, command.argv.data(), environment.envp.data(), io.in_fd,
                   io.out_fd, fileno(io.err));
    if (pid < 0) {
        run.failure = "fork failed";
        return run;
    }
    if (!launch.keep_stdin_rest)
        close(io.in_fd);
    if (io.out_fd != fileno(io.out))
        close(io.out_fd);
    if (io.feed_fd >= 0) {
        write_all(io.feed_fd, launch.stdin_bytes);
        close(io.feed_fd);
    }
    int wstatus = 0;
    std::string shown;
    bool too_much = false;
    Watchdog watchdog(pid);
    if (launch.count_writes) {
        // The tool stops at each system call, so the terminal is read beside it.
        std::thread reader([&] {
            if (io.terminal >= 0)
                shown = drain_terminal(io.terminal, pid, too_much);
        });
        wstatus = trace_writes(pid, run.writes, run.failure);
        reader.join();
    } else {
        if (io.terminal >= 0)
            shown = drain_terminal(io.terminal, pid, too_much);
        // Waited for without reaping, so that the watchdog cannot kill
        // another process given the same id.
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    }
    const bool killed = watchdog.stop();
    if (!launch.count_writes)
        waitpid(pid, &wstatus, 0);
    record_exit(wstatus, run);
    if (killed)
        run.failure = ran_too_long();
    if (too_much)
        run.failure = "the tool wrote more than " + std::to_string(most_output >> 20U) +
                      " MiB to the terminal and was killed";
    run.out = slurp(io.out);
    if (io.terminal >= 0)
        run.out = shown;
    if (io.packets >= 0)
        receive_packets(io.packets, run);
    if (launch.keep_stdin_rest) {
        run.stdin_rest = read_to_end(io.in_fd);
        close(io.in_fd);
    }
    run.err = slurp(io.err);
    if (run.failure.empty())
        run.failure = launch_failure(run, command.program);
    if (as_nobody)
        fs::remove(exe);
    return run;
}

std::string run_batch(const std::vector<std::string> &args, const std::string &dir, int runs,
                      int parallel, std::string &failure)
{
    std::signal(SIGPIPE, SIG_IGN);
    Command command(tool_path(), args);
    Environment environment({});
    Launch launch;
    launch.dir = dir;
    std::array<int, 2> out_pipe{-1, -1};
    if (pipe2(out_pipe.data(), O_CLOEXEC) != 0) {
        failure = "pipe failed";
        return "";
    }
    std::string delivered;
    std::thread reader([&] { delivered = read_to_end(out_pipe[0]); });
    const int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int null_out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int started = 0;
    int running = 0;
    while (started < runs || running > 0) {
        if (started < runs && running < parallel) {
            const pid_t pid = fork();
            if (pid == 0)
                exec_child(launch, command.program, command.argv.data(), environment.envp.data(),
                           null_in, out_pipe[1], null_out);
            if (pid < 0) {
                failure = "fork failed";
                break;
            }
            ++started;
            ++running;
            continue;
        }
        int wstatus = 0;
        if (wait(&wstatus) < 0)
            break;
        --running;
        ToolRun run;
        record_exit(wstatus, run);
        if (run.status != 0 && failure.empty())
            failure = "a run ended with status " + std::to_string(run.status) + ", signal " +
                      std::to_string(run.signal);
    }
    while (running > 0 && wait(nullptr) > 0)
        --running;
    close(out_pipe[1]);
    reader.join();
    close(out_pipe[0]);
    close(null_in);
    close(null_out);
    return delivered;
}

#endif
