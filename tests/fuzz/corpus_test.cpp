// Replays the fuzzer's seed corpus through the same value check, so every
// build runs it, with or without libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "header_check.hpp"
#include "run_tool.hpp"

TEST(FuzzCorpus, EverySeedGivesItsReport)
{
    const std::vector<std::filesystem::path> seeds(
        std::filesystem::directory_iterator(ZELKABRINT_CORPUS_DIR),
        std::filesystem::directory_iterator{});
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << ZELKABRINT_CORPUS_DIR;
    for (const auto &seed : seeds) {
        const std::string bytes = read_file(seed.string());
        EXPECT_EQ("", check_header_report(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                          bytes.size()))
            << seed.filename();
    }
}

// Every byte position as the one whose read fails: those the reader needs,
// those it skips, and those past the end of the data.
TEST(FuzzCorpus, ReadFailingAtEveryByte)
{
    if (!can_fail_reads())
        GTEST_SKIP() << "skipped: this host cannot make a stream fail a read";
    const std::string bytes = read_file(ZELKABRINT_CORPUS_DIR "/typical-320x200");
    ASSERT_GE(bytes.size(), 74U);
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.data());
    for (std::size_t fail_at = 0; fail_at <= bytes.size() + 1; ++fail_at) {
        EXPECT_EQ("", check_failed_read(data, bytes.size(), fail_at));
        EXPECT_EQ("", check_failed_read(data, 40, fail_at)) << "40-byte prefix";
    }
}
