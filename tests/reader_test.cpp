// The reader on streams the end-to-end tests cannot make on every host: one
// whose reads fail, next to one that simply ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h> // open, dup2 and close under their POSIX names
#else
#include <unistd.h>
#endif

#include "pcx_header.hpp"
#include "run_tool.hpp"

namespace {

// Fills header from a stream opened for reading on a 128-byte file. With
// failing_reads, the stream's descriptor is swapped for one open for
// writing only, so that every read the stream makes fails with an error, as
// on a disk that returns EIO; the C library is none the wiser.
bool read_from(const std::string &bytes, bool failing_reads, PcxHeader &header)
{
    const Scratch dir;
    const std::string path = dir.file("header.pcx");
    write_file(path, bytes);
    std::FILE *stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot open " << path;
        return false;
    }
    if (failing_reads) {
        const int writer = open(path.c_str(), O_WRONLY);
        EXPECT_LE(0, writer);
        EXPECT_LE(0, dup2(writer, fileno(stream)));
        close(writer);
    }
    const bool read = read_fields(header, stream);
    std::fclose(stream);
    return read;
}

} // namespace

TEST(ReadFields, ReadErrorIsReported)
{
    PcxHeader header{};
    EXPECT_FALSE(read_from(std::string(128, '\x0A'), true, header));
}

TEST(ReadFields, EndOfFileIsNoError)
{
    PcxHeader header{};
    ASSERT_TRUE(read_from("", false, header));
    EXPECT_EQ(255, header.manufacturer);
    EXPECT_EQ(255, header.num_planes);
    EXPECT_EQ(65535, header.x_min);
    EXPECT_EQ(65535, header.v_screen_size);
}
