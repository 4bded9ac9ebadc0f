// Release build only (static, against musl): malloc and its kin served from
// a fixed static arena. The tool's one allocation is the input stream's
// buffer, and setting up musl's heap for it (system calls, page faults)
// costs more than the rest of the run. An exhausted arena returns a null
// pointer, which fopen, the only caller, reports as a failed open.
//
// The build compiles this file with -fno-builtin: a compiler may fold the
// malloc and memset in calloc below into a call to calloc, which here would
// be calloc calling itself for ever.
#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

// This is the allocator itself: raw memory in a global array is its job.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays,cppcoreguidelines-avoid-non-const-global-variables)
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay,cppcoreguidelines-no-malloc)

namespace {

// musl's fopen takes one block of about 1.3 KiB for the stream and its
// buffer, and nothing else here allocates. Kept small, the arena and the
// start of the output buffer after it share a page that is touched anyway.
constexpr size_t arena_size = 2048;
constexpr size_t alignment = 16;

// Before each block: its usable size. 16 bytes keep the blocks aligned.
struct alignas(alignment) Block {
    size_t size;
};

alignas(alignment) unsigned char arena[arena_size];
size_t used;

Block *block_of(void *p)
{
    return static_cast<Block *>(p) - 1;
}

bool is_newest(void *p)
{
    return static_cast<unsigned char *>(p) + block_of(p)->size == arena + used;
}

} // namespace

extern "C" void *malloc(size_t n)
{
    const size_t room = arena_size - used;
    if (n > room || (n + alignment - 1) / alignment * alignment + sizeof(Block) > room) {
        errno = ENOMEM;
        return nullptr;
    }
    auto *block = reinterpret_cast<Block *>(arena + used);
    block->size = (n + alignment - 1) / alignment * alignment;
    used += sizeof(Block) + block->size;
    return block + 1;
}

// Only the newest block goes back to the arena; the stream is opened and
// closed once, so that is the one freed.
extern "C" void free(void *p)
{
    if (p != nullptr && is_newest(p))
        used = static_cast<size_t>(reinterpret_cast<unsigned char *>(block_of(p)) - arena);
}

extern "C" void *calloc(size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    void *p = malloc(count * size);
    if (p != nullptr)
        memset(p, 0, count * size);
    return p;
}

extern "C" void *realloc(void *p, size_t n)
{
    if (p == nullptr)
        return malloc(n);
    const size_t old = block_of(p)->size;
    if (n <= old)
        return p;
    if (is_newest(p)) {
        // Grow in place: give the block back and take it again, larger.
        used -= sizeof(Block) + old;
        void *q = malloc(n);
        if (q == nullptr)
            used += sizeof(Block) + old;
        return q;
    }
    // The old block stays taken: only the newest block goes back, and the
    // new one is newer. The tool never gets here (musl's stdio does not
    // realloc), so only a test ever loses the room.
    void *q = malloc(n);
    if (q != nullptr)
        memcpy(q, p, old);
    return q;
}

// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay,cppcoreguidelines-no-malloc)
// NOLINTEND(cppcoreguidelines-avoid-c-arrays,cppcoreguidelines-avoid-non-const-global-variables)
