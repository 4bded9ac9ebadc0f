// Reads the PCX header fields one byte at a time, through a stream that is
// buffered only where the input can seek.
#include "pcx_header.hpp"

#include <stdlib.h>

#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "path_output.hpp"

namespace {

// The 16-colour palette fills offsets 16-63; the fields after it start here.
constexpr long palette_end = 64;
constexpr long palette_start = 16;

uint8_t read_byte(FILE *stream)
{
    const int c = getc(stream);
    return c == EOF ? uint8_t{0xFF} : static_cast<uint8_t>(c);
}

uint16_t read_le_word(FILE *stream)
{
    return swap_bytes(read_word(stream));
}

// A pipe or FIFO cannot seek. Reading on to the same offset keeps the fields
// after the palette where they are in a regular file, instead of taking
// bytes 16-25 for them.
void skip_palette(FILE *stream)
{
    if (fseek(stream, palette_end, SEEK_SET) == 0)
        return;
    for (long offset = palette_start; offset < palette_end; ++offset)
        if (getc(stream) == EOF)
            return;
}

bool is_directory(FILE *stream)
{
    struct stat st {};
    return fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode);
}

// On Windows a seek on a pipe handle does not fail in every case; the
// handle's type says what it is.
bool can_seek(FILE *stream)
{
#ifdef _WIN32
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the CRT hands out handles as integers
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)))) == FILE_TYPE_DISK;
#else
    return lseek(fileno(stream), 0, SEEK_CUR) >= 0;
#endif
}

[[noreturn]] void open_failed(const char *path)
{
    fputs("Something Went wrong opening ", stdout);
    write_path(stdout, path);
    fputs("!\n", stdout);
    exit(1);
}

} // namespace

uint16_t swap_bytes(uint16_t value)
{
    return static_cast<uint16_t>((value % 256U) * 256U + value / 256U);
}

uint16_t read_word(FILE *stream)
{
    const unsigned b1 = read_byte(stream);
    const unsigned b2 = read_byte(stream);
    return static_cast<uint16_t>(b1 * 256U + b2);
}

bool read_fields(PcxHeader &header, FILE *stream)
{
    header.manufacturer = read_byte(stream);
    header.version = read_byte(stream);
    header.encoding = read_byte(stream);
    header.bits_per_pixel = read_byte(stream);
    header.x_min = read_le_word(stream);
    header.y_min = read_le_word(stream);
    header.x_max = read_le_word(stream);
    header.y_max = read_le_word(stream);
    header.h_resolution = read_le_word(stream);
    header.v_resolution = read_le_word(stream);
    skip_palette(stream);
    header.reserved = read_byte(stream);
    header.num_planes = read_byte(stream);
    header.bytes_per_line = read_le_word(stream);
    header.palette_info = read_le_word(stream);
    header.h_screen_size = read_le_word(stream);
    header.v_screen_size = read_le_word(stream);
    // A read error also gives EOF, which would look like a short file; the
    // stream's error indicator tells the two apart.
    return ferror(stream) == 0;
}

void read_header(PcxHeader &header, const char *path)
{
    FILE *stream = fopen(path, "rb");
    if (stream == nullptr)
        open_failed(path);
    // A buffered read of a pipe or FIFO takes a whole buffer, bytes that the
    // next reader of the same stream needs. Unbuffered, nothing past offset
    // 74 is read. A regular file keeps the buffer.
    if (!can_seek(stream))
        setvbuf(stream, nullptr, _IONBF, 0);
    // A directory opens for reading on POSIX hosts, and a file such as
    // /proc/self/mem opens but cannot be read; a report of 255s would pass
    // either failure off as success.
    if (is_directory(stream) || !read_fields(header, stream)) {
        fclose(stream);
        open_failed(path);
    }
    header.file_name = path;
    fclose(stream);
}
