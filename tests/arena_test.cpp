// The release build's static arena, compiled here under other names so that
// the test program keeps its own malloc.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

extern "C" {
void *arena_malloc(size_t n);
void arena_free(void *p);
void *arena_calloc(size_t count, size_t size);
void *arena_realloc(void *p, size_t n);
}

namespace {

bool aligned(const void *p)
{
    return reinterpret_cast<std::uintptr_t>(p) % 16 == 0;
}

} // namespace

// The arena is one static block for the whole process, so each test gives
// back what it takes, newest first.
TEST(StaticArena, ServesAlignedBlocksAndTakesTheNewestBack)
{
    void *a = arena_malloc(1);
    void *b = arena_malloc(1300);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_TRUE(aligned(a) && aligned(b));
    EXPECT_GE(static_cast<char *>(b) - static_cast<char *>(a), 16);
    std::memset(b, 0xAB, 1300);
    arena_free(b);
    EXPECT_EQ(b, arena_malloc(1300)) << "the freed newest block was not reused";
    arena_free(b);
    arena_free(a);
    arena_free(nullptr);
}

TEST(StaticArena, ExhaustedArenaFailsCleanly)
{
    errno = 0;
    EXPECT_EQ(nullptr, arena_malloc(SIZE_MAX));
    EXPECT_EQ(ENOMEM, errno);
    EXPECT_EQ(nullptr, arena_malloc(1U << 20U));
    EXPECT_EQ(nullptr, arena_calloc(SIZE_MAX / 2, 4)) << "count * size overflowed";
    void *most = arena_malloc(6000);
    ASSERT_NE(nullptr, most);
    EXPECT_EQ(nullptr, arena_malloc(4000));
    arena_free(most);
    void *again = arena_malloc(4000);
    EXPECT_NE(nullptr, again) << "the arena stayed full after its block came back";
    arena_free(again);
}

TEST(StaticArena, CallocZeroesReusedMemory)
{
    auto *dirty = static_cast<unsigned char *>(arena_malloc(64));
    ASSERT_NE(nullptr, dirty);
    std::memset(dirty, 0xFF, 64);
    arena_free(dirty);
    auto *clean = static_cast<unsigned char *>(arena_calloc(8, 8));
    ASSERT_NE(nullptr, clean);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(0, clean[i]) << "byte " << i;
    arena_free(clean);
}

TEST(StaticArena, ReallocKeepsTheContents)
{
    auto *p = static_cast<char *>(arena_realloc(nullptr, 10));
    ASSERT_NE(nullptr, p);
    std::memcpy(p, "0123456789", 10);
    auto *grown = static_cast<char *>(arena_realloc(p, 100));
    EXPECT_EQ(p, grown) << "the newest block did not grow in place";
    auto *other = static_cast<char *>(arena_malloc(16));
    ASSERT_NE(nullptr, other);
    auto *moved = static_cast<char *>(arena_realloc(grown, 500));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(grown, moved);
    EXPECT_EQ(0, std::memcmp(moved, "0123456789", 10));
    EXPECT_EQ(moved, arena_realloc(moved, 20)) << "shrinking moved the block";
    EXPECT_EQ(nullptr, arena_realloc(moved, 1U << 20U));
    EXPECT_EQ(0, std::memcmp(moved, "0123456789", 10)) << "a failed realloc lost the block";
    arena_free(moved);
    arena_free(other);
}
