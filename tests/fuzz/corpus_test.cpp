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
