// Child-process plumbing for the end-to-end tests, for POSIX and Windows hosts.
#include "run_tool.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

std::string tool_path()
{
    const char *override_path = std::getenv("ZELKABRINT_EXE");
    return override_path != nullptr && *override_path != '\0' ? override_path : ZELKABRINT_EXE;
}

void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

Scratch::Scratch()
{
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
#ifdef _WIN32
    name << "zelkabrint-test-" << GetCurrentProcessId() << '-' << counter++;
#else
    name << "zelkabrint-test-" << getpid() << '-' << counter++;
#endif
    const fs::path dir = fs::temp_directory_path() / name.str();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Open to every user, so a run as nobody can reach the files.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    path = dir.string();
}

Scratch::~Scratch()
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string Scratch::file(const std::string &name) const
{
    return (fs::path(path) / name).string();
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
    if (launch.stdin_pipe || launch.output != Stdout::captured || launch.unprivileged) {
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
    const BOOL started = CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, launch.dir.c_str(), &si, &pi);
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) {
        run.failure = "CreateProcess failed for " + exe;
        return run;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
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

namespace {

constexpr uid_t nobody = 65534;
constexpr int exit_no_chdir = 124;
constexpr int exit_no_setuid = 125;
constexpr int exit_no_exec = 127;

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
                             int in_fd, int out_fd, int err_fd)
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
    if (launch.unprivileged && geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(exit_no_setuid);
    }
    execv(exe.c_str(), argv);
    _exit(exit_no_exec);
}

} // namespace

ToolRun run_tool(const Launch &launch)
{
    ToolRun run;
    std::signal(SIGPIPE, SIG_IGN); // a tool that stops reading early is no test failure
    std::string exe = tool_path();
    std::string copy;
    if (launch.unprivileged && geteuid() == 0) {
        // The build tree may be closed to other users; nobody runs a copy.
        copy = (fs::path(launch.dir) / ".zelkabrint").string();
        fs::copy_file(exe, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_exec |
                                  fs::perms::others_exec | fs::perms::group_read |
                                  fs::perms::others_read);
        exe = copy;
    }
    std::vector<std::string> args{"zelkabrint"};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<char *> argv(args.size() + 1, nullptr);
    std::transform(args.begin(), args.end(), argv.begin(),
                   [](std::string &arg) { return arg.data(); });

    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    std::array<int, 2> in_pipe{-1, -1};
    if (launch.stdin_pipe && pipe2(in_pipe.data(), O_CLOEXEC) != 0) {
        run.failure = "pipe failed";
        return run;
    }
    const int in_fd = launch.stdin_pipe ? in_pipe[0] : open("/dev/null", O_RDONLY);
    const int out_fd =
        launch.output == Stdout::full_device ? open("/dev/full", O_WRONLY) : fileno(out);
    const pid_t pid = fork();
    if (pid == 0)
        exec_child(launch, exe, argv.data(), in_fd, out_fd, fileno(err));
    if (pid < 0) {
        run.failure = "fork failed";
        return run;
    }
    close(in_fd);
    if (launch.output == Stdout::full_device)
        close(out_fd);
    if (launch.stdin_pipe) {
        std::size_t done = 0;
        while (done < launch.stdin_bytes.size()) {
            const ssize_t n = write(in_pipe[1], launch.stdin_bytes.data() + done,
                                    launch.stdin_bytes.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        close(in_pipe[1]);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = slurp(out);
    run.err = slurp(err);
    if (run.status == exit_no_setuid && run.out.empty())
        run.failure = "could not switch to user nobody";
    else if ((run.status == exit_no_exec || run.status == exit_no_chdir) && run.out.empty())
        run.failure = "could not start " + exe;
    if (!copy.empty())
        fs::remove(copy);
    return run;
}

#endif
