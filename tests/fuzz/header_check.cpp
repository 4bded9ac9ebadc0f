// The value check shared by the fuzzer and the corpus replay test.
#include "header_check.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "expected_report.hpp"
#include "header_report.hpp"
#include "pcx_header.hpp"

namespace {

constexpr const char *file_name = "fuzz.pcx";

// The oracle: bytes straight from the input, nothing after offset 73 used.
Values expected_values(const std::uint8_t *data, std::size_t size)
{
    const auto byte = [&](std::size_t offset) -> unsigned {
        return offset < size ? data[offset] : 0xFFU;
    };
    const auto word = [&](std::size_t offset) { return byte(offset) + 256U * byte(offset + 1); };
    return {byte(0),  byte(1),  byte(2),  byte(3),  word(4),  word(6),  word(8),  word(10),
            word(12), word(14), byte(64), byte(65), word(66), word(68), word(70), word(72)};
}

// The last header byte the reader needs, plus one.
constexpr std::size_t header_end = 74;

// The tool's own reader and report, from one open stream to another.
// Returns true if the reader reported a read error.
bool read_and_print(std::FILE *in, std::FILE *out)
{
    PcxHeader header{};
    const bool read = read_fields(header, in);
    header.file_name = file_name;
    print_header(header, out);
    return !read;
}

struct Rendered {
    bool read_error = false;
    std::string text;
};

#ifdef __linux__
// A read-only stream over memory, with or without a seek function: the one
// without behaves like a pipe. A read that would deliver the byte at
// fail_at fails instead, as a disk that returns EIO does.
struct Cursor {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at;
    std::size_t fail_at;
};

ssize_t cursor_read(void *cookie, char *buf, std::size_t n)
{
    auto *c = static_cast<Cursor *>(cookie);
    const std::size_t left = c->at < c->size ? c->size - c->at : 0;
    if (left > 0 && c->at >= c->fail_at) {
        errno = EIO;
        return -1;
    }
    const std::size_t good = c->at < c->fail_at ? c->fail_at - c->at : 0;
    const std::size_t count = std::min({n, left, good});
    if (count > 0)
        std::memcpy(buf, c->data + c->at, count);
    c->at += count;
    return static_cast<ssize_t>(count);
}

int cursor_seek(void *cookie, off64_t *offset, int whence)
{
    auto *c = static_cast<Cursor *>(cookie);
    const off64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<off64_t>(c->at)
                                              : static_cast<off64_t>(c->size);
    if (base + *offset < 0)
        return -1;
    c->at = static_cast<std::size_t>(base + *offset);
    *offset = base + *offset;
    return 0;
}

Rendered render(const std::uint8_t *data, std::size_t size, bool seekable,
                std::size_t fail_at = SIZE_MAX)
{
    Cursor cursor{data, size, 0, fail_at};
    cookie_io_functions_t io{};
    io.read = cursor_read;
    io.seek = seekable ? cursor_seek : nullptr;
    std::FILE *in = fopencookie(&cursor, "rb", io);
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    if (in == nullptr || out == nullptr)
        std::abort();
    Rendered result;
    result.read_error = read_and_print(in, out);
    std::fclose(in);
    std::fclose(out);
    result.text.assign(text, length);
    std::free(text); // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
    return result;
}

constexpr bool can_test_unseekable = true;
#else
std::string slurp(std::FILE *f)
{
    std::string text;
    std::rewind(f);
    char buf[1024];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    return text;
}

Rendered render(const std::uint8_t *data, std::size_t size, bool, std::size_t = SIZE_MAX)
{
    std::FILE *in = std::tmpfile();
    std::FILE *out = std::tmpfile();
    if (in == nullptr || out == nullptr)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, in);
    std::rewind(in);
    Rendered result;
    result.read_error = read_and_print(in, out);
    result.text = slurp(out);
    std::fclose(in);
    std::fclose(out);
    return result;
}

constexpr bool can_test_unseekable = false;
#endif

} // namespace

bool can_fail_reads()
{
    return can_test_unseekable;
}

std::string check_failed_read(const std::uint8_t *data, std::size_t size, std::size_t fail_at)
{
    // The pipe-like stream is read straight through to offset 73, so the
    // failure is met exactly when the failing byte is one the reader needs
    // and the data has not ended before it.
    const bool met = fail_at < size && fail_at < header_end;
    const Rendered actual = render(data, size, false, fail_at);
    if (actual.read_error != met) {
        return "a read failing at byte " + std::to_string(fail_at) + " of " + std::to_string(size) +
               (met ? " was not reported" : " was reported though the reader never met it");
    }
    if (!met && actual.text != report(file_name, expected_values(data, size)))
        return "a read failing past the header changed the report:\n" + actual.text;
    return {};
}

std::string check_header_report(const std::uint8_t *data, std::size_t size)
{
    const std::string expected = report(file_name, expected_values(data, size));
    for (const bool seekable : {true, false}) {
        if (!seekable && !can_test_unseekable)
            break;
        const Rendered actual = render(data, size, seekable);
        if (actual.read_error || actual.text != expected) {
            std::string problem = seekable ? "seekable" : "unseekable";
            problem += " input of " + std::to_string(size) + " bytes\n";
            if (actual.read_error)
                problem += "a read error was reported where there was none\n";
            problem += "expected:\n";
            problem += expected;
            problem += "actual:\n";
            problem += actual.text;
            return problem;
        }
    }
    // The failing byte comes from the input, so the fuzzer reaches every one.
    if (can_test_unseekable && size > 0)
        return check_failed_read(data, size, data[size - 1] % (header_end + 8U));
    return {};
}
