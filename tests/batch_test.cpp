// Many runs of the tool at once, all writing into one pipe, as a batch job
// runs it: every report must arrive whole, never cut by another's lines.
#include <gtest/gtest.h>

#include <string>

#include "expect.hpp"
#include "run_tool.hpp"

TEST(Batch, ParallelRunsIntoOnePipeKeepEveryReportWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "skipped: needs fork and pipes, which this host lacks";
#else
    const Scratch dir;
    std::string header(128, '\0');
    header[0] = 10;
    header[1] = 5;
    header[3] = 8;
    write_file(dir.file("image.pcx"), header);
    const std::string expected =
        banner + report("image.pcx", {10, 5, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // An emulated tool starts a hundred times slower; fewer runs still
    // interleave if the output goes out in more than one write.
    const int runs = tool_runner().empty() ? 3000 : 400;
    std::string failure;
    const std::string delivered = run_batch({"image.pcx"}, dir.path, runs, 64, failure);
    ASSERT_EQ("", failure);
    ASSERT_EQ(expected.size() * static_cast<std::size_t>(runs), delivered.size());
    int whole = 0;
    std::size_t first_bad = std::string::npos;
    for (std::size_t at = 0; at < delivered.size(); at += expected.size()) {
        if (delivered.compare(at, expected.size(), expected) == 0)
            ++whole;
        else if (first_bad == std::string::npos)
            first_bad = at;
    }
    EXPECT_EQ(runs, whole) << "reports cut by other runs' lines";
    if (first_bad != std::string::npos) {
        EXPECT_SAME_TEXT(expected, delivered.substr(first_bad, expected.size()));
    }
#endif
}
