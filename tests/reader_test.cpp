// The reader on streams the end-to-end tests cannot make on every host: one
// whose reads fail, next to one that simply ends.
#include <gtest/gtest.h>

#include <cstdio>

#include "pcx_header.hpp"
#include "run_tool.hpp"

namespace {

// Fills header from a stream opened on a fresh empty file in mode.
bool read_from(const char *mode, PcxHeader &header)
{
    const Scratch dir;
    const std::string path = dir.file("header.pcx");
    write_file(path, "");
    std::FILE *stream = std::fopen(path.c_str(), mode);
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot open " << path;
        return false;
    }
    const bool read = read_fields(header, stream);
    std::fclose(stream);
    return read;
}

} // namespace

// A stream open for writing only fails every read with an error, on every C
// library, which is what a disk returning EIO looks like to the reader.
TEST(ReadFields, ReadErrorIsReported)
{
    PcxHeader header{};
    EXPECT_FALSE(read_from("wb", header));
}

TEST(ReadFields, EndOfFileIsNoError)
{
    PcxHeader header{};
    ASSERT_TRUE(read_from("rb", header));
    EXPECT_EQ(255, header.manufacturer);
    EXPECT_EQ(255, header.num_planes);
    EXPECT_EQ(65535, header.x_min);
    EXPECT_EQ(65535, header.v_screen_size);
}
