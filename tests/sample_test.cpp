// The bundled sample: it is what the generator makes, it decodes as a
// complete PCX image, and the README shows the tool's real report of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "expect.hpp"
#include "run_tool.hpp"
#include "sample_image.hpp"

namespace {

const std::string source_dir = ZELKABRINT_SOURCE_DIR;

std::vector<std::uint8_t> sample_bytes()
{
    const std::string text = read_file(source_dir + "/examples/image.pcx");
    return {text.begin(), text.end()};
}

// Low byte first, the reverse of put_word: 0x3F followed by 0x01 gives 63 + 256 = 319.
unsigned word_at(const std::vector<std::uint8_t> &b, std::size_t offset)
{
    return b[offset] + 256U * b[offset + 1];
}

} // namespace

TEST(Sample, MatchesGenerator)
{
    EXPECT_TRUE(sample_bytes() == sample::build_file())
        << "examples/image.pcx is stale: rebuild it with make_sample";
}

// A decoder written apart from the encoder: every scanline must expand to
// exactly bytes_per_line pixels, and the palette must follow its marker.
TEST(Sample, DecodesAsComplete8BitImage)
{
    const auto b = sample_bytes();
    // Header, marker and palette alone take 897 bytes. Stopping here on a smaller file keeps the
    // fixed offsets below in range and b.size() - 769 from wrapping round.
    ASSERT_GT(b.size(), 128U + 769U);
    EXPECT_EQ(10, b[0]);
    EXPECT_EQ(1, b[2]);
    EXPECT_EQ(8, b[3]);
    EXPECT_EQ(1, b[65]);
    // The header holds the first and last column, both inclusive, hence the + 1: 319 - 0 + 1 =
    // 320.
    const unsigned width = word_at(b, 8) - word_at(b, 4) + 1;
    const unsigned height = word_at(b, 10) - word_at(b, 6) + 1;
    const unsigned bytes_per_line = word_at(b, 66);
    ASSERT_EQ(320U, width);
    ASSERT_EQ(200U, height);
    ASSERT_EQ(320U, bytes_per_line);

    std::size_t at = 128;
    // Index of the palette marker, counted back from the end of the file: one marker byte and 768
    // palette bytes.
    const std::size_t image_end = b.size() - 769;
    for (unsigned y = 0; y < height; ++y) {
        std::vector<std::uint8_t> line;
        while (line.size() < bytes_per_line) {
            ASSERT_LT(at, image_end) << "image data ends inside scanline " << y;
            const std::uint8_t code = b[at++];
            // The low six bits are the count: 0xC5 then 0x07 adds five pixels of 7. Smaller bytes
            // stand for themselves.
            if (code >= 0xC0) {
                ASSERT_LT(at, image_end);
                line.insert(line.end(), code & 0x3FU, b[at++]);
            } else {
                line.push_back(code);
            }
        }
        // The loop above stops at 320 pixels or more, so a run that is too long shows up here as a
        // longer line.
        ASSERT_EQ(bytes_per_line, line.size()) << "a run crosses the end of scanline " << y;
        for (unsigned x = 0; x < width; ++x)
            ASSERT_EQ(sample::pixel(static_cast<int>(x), static_cast<int>(y)), line[x])
                << "pixel " << x << "," << y;
    }
    EXPECT_EQ(image_end, at) << "bytes between the image data and the palette marker";
    EXPECT_EQ(0x0C, b[image_end]);
    for (int i = 0; i < 256; ++i) {
        const auto rgb = sample::palette_entry(i);
        // Entry 255 ends at image_end + 768, the last byte of the file.
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(rgb[c], b[image_end + 1 + 3 * static_cast<std::size_t>(i) + c]);
    }
}

TEST(Sample, ReadmeShowsItsReport)
{
    Launch launch;
    launch.args = {"examples/image.pcx"};
    // The relative path in args resolves from here, and the expected report names the file by that
    // same path.
    launch.dir = source_dir;
    const ToolRun run = run_tool(launch);
    ASSERT_EQ("", run.failure);
    EXPECT_EQ(0, run.status);
    // The numbers match what build_file puts in the header, such as 319 and 199 for the last
    // column and row. The README is searched for this text as it stands, without host_text.
    const std::string expected =
        banner +
        report("examples/image.pcx", {10, 5, 1, 8, 0, 0, 319, 199, 300, 300, 0, 1, 320, 1, 0, 0});
    EXPECT_SAME_TEXT(host_text(expected), run.out);
    EXPECT_NE(std::string::npos, read_file(source_dir + "/README.md").find(expected))
        << "README.md does not show the sample's report as the tool prints it";
}
