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

// The arena's size and the header before each block, as the arena has them.
constexpr std::size_t arena_size = 2048;
constexpr std::size_t header = 16;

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
    void *most = arena_malloc(1500);
    ASSERT_NE(nullptr, most);
    EXPECT_EQ(nullptr, arena_malloc(1000));
    arena_free(most);
    void *again = arena_malloc(1000);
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
    arena_free(grown); // the block the move left behind, the newest again
}

TEST(StaticArena, TakesExactlyTheRoomLeftAndNotOneByteMore)
{
    errno = 0;
    EXPECT_EQ(nullptr, arena_malloc(arena_size - header + 1));
    EXPECT_EQ(ENOMEM, errno);
    void *all = arena_malloc(arena_size - header);
    ASSERT_NE(nullptr, all) << "the whole arena could not be had";
    std::memset(all, 0x9C, arena_size - header);
    errno = 0;
    EXPECT_EQ(nullptr, arena_malloc(0)) << "a full arena gave a block";
    EXPECT_EQ(ENOMEM, errno);
    arena_free(all);

    // The same edge with a block already taken.
    void *first = arena_malloc(100); // 112 bytes and its header
    ASSERT_NE(nullptr, first);
    const std::size_t left = arena_size - (112 + header) - header;
    EXPECT_EQ(nullptr, arena_malloc(left + 1));
    void *rest = arena_malloc(left);
    EXPECT_NE(nullptr, rest);
    arena_free(rest);
    arena_free(first);
}

TEST(StaticArena, CallocWhoseSizeWrapsAroundFails)
{
    // (SIZE_MAX / 2 + 2) * 2 wraps to 2: a small block would be a heap overflow.
    errno = 0;
    EXPECT_EQ(nullptr, arena_calloc(SIZE_MAX / 2 + 2, 2));
    EXPECT_EQ(ENOMEM, errno);
    errno = 0;
    EXPECT_EQ(nullptr, arena_calloc(2, SIZE_MAX / 2 + 2));
    EXPECT_EQ(ENOMEM, errno);
    void *p = arena_calloc(0, SIZE_MAX);
    EXPECT_NE(nullptr, p) << "a zero-sized calloc failed";
    arena_free(p);
}

TEST(StaticArena, ReallocThatMovesCopiesAllAndKeepsTheOldRoom)
{
    auto *p = static_cast<unsigned char *>(arena_malloc(200)); // 208 bytes
    ASSERT_NE(nullptr, p);
    for (std::size_t i = 0; i < 200; ++i)
        p[i] = static_cast<unsigned char>(0x80 + i);
    void *newer = arena_malloc(16);
    ASSERT_NE(nullptr, newer);
    auto *moved = static_cast<unsigned char *>(arena_realloc(p, 1000));
    ASSERT_NE(nullptr, moved);
    ASSERT_NE(p, moved) << "a block with a newer one after it cannot grow in place";
    for (std::size_t i = 0; i < 200; ++i)
        ASSERT_EQ(static_cast<unsigned char>(0x80 + i), moved[i]) << "byte " << i;
    arena_free(moved);
    arena_free(newer);
    // Only the old block is still taken: the arena gives all but its room.
    const std::size_t left = arena_size - (208 + header) - header;
    EXPECT_EQ(nullptr, arena_malloc(left + 1)) << "the old block came back";
    void *rest = arena_malloc(left);
    EXPECT_NE(nullptr, rest) << "more than the old block stayed taken";
    arena_free(rest);
    arena_free(p); // the old block is the newest again, so it goes back now
    void *all = arena_malloc(arena_size - header);
    EXPECT_NE(nullptr, all) << "the arena did not come back whole";
    arena_free(all);
}

// Only the newest block goes back: freeing an older one must leave the room
// it and every newer block hold taken, or the next block would overlap a
// live one.
TEST(StaticArena, FreeingAnOlderBlockKeepsItsRoom)
{
    auto *older = static_cast<unsigned char *>(arena_malloc(64));
    auto *newer = static_cast<unsigned char *>(arena_malloc(64));
    ASSERT_NE(nullptr, older);
    ASSERT_NE(nullptr, newer);
    std::memset(newer, 0x5A, 64);
    arena_free(older);
    auto *next = static_cast<unsigned char *>(arena_malloc(64));
    ASSERT_NE(nullptr, next);
    EXPECT_GE(next, newer + 64) << "a block was handed out over the newer, live one";
    std::memset(next, 0xA5, 64);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(0x5A, newer[i]) << "byte " << i << " of the live block changed";
    arena_free(next);
    arena_free(newer);
    // The older block's room stays lost until it is the newest again.
    EXPECT_EQ(nullptr, arena_malloc(arena_size - header)) << "the older block came back";
    arena_free(older);
    void *all = arena_malloc(arena_size - header);
    EXPECT_NE(nullptr, all) << "the arena did not come back whole";
    arena_free(all);
}

// A grow in place that fails keeps the block where it is, still taken.
TEST(StaticArena, FailedGrowInPlaceKeepsTheBlock)
{
    auto *p = static_cast<unsigned char *>(arena_malloc(100));
    ASSERT_NE(nullptr, p);
    std::memset(p, 0xC3, 100);
    errno = 0;
    EXPECT_EQ(nullptr, arena_realloc(p, arena_size));
    EXPECT_EQ(ENOMEM, errno);
    auto *next = static_cast<unsigned char *>(arena_malloc(16));
    ASSERT_NE(nullptr, next);
    EXPECT_GE(next, p + 100) << "the block of the failed realloc was handed out again";
    std::memset(next, 0, 16);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(0xC3, p[i]) << "byte " << i << " of the kept block changed";
    arena_free(next);
    arena_free(p);
}

// A zero size is no overflow, whatever the count: the check must not divide
// by it.
TEST(StaticArena, CallocOfZeroSizeGivesABlock)
{
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}, SIZE_MAX}) {
        void *p = arena_calloc(count, 0);
        EXPECT_NE(nullptr, p) << count << " blocks of size 0";
        arena_free(p);
    }
}
