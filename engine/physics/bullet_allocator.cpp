// Bullet's heap: blocks are kept on free lists by size class and handed out again, so that a
// running world takes nothing from the system. Bullet frees and makes again some of its arrays
// every step (the list of swept-collision contacts is emptied with its memory each step), and new
// contact pairs come and go with every landing.
//
// Classes are powers of two from 32 bytes to 1 MiB; larger blocks go straight to the system.
// Memory given back by Bullet stays on its list for the life of the process.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "engine/physics/bullet_private.h"

namespace engine::detail {

namespace {

constexpr int SmallestShift = 5;  // 32 bytes
constexpr int LargestShift = 20;  // 1 MiB
constexpr int Classes = LargestShift - SmallestShift + 1;
constexpr std::uint32_t Magic = 0x6b657374;
constexpr int Direct = -1;

// In front of every block; 16 bytes, so that the block keeps malloc's alignment.
struct alignas(16) Header {
    std::uint32_t magic;
    std::int32_t sizeClass;
};

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, Classes> free{};
    std::uint64_t fromSystem = 0;
};

Pool& ThePool() {
    // Never destroyed: Bullet objects with static lifetime may free after everything else.
    static Pool* pool = new Pool();
    return *pool;
}

int ClassOf(std::size_t size) {
    int shift = SmallestShift;
    while (shift <= LargestShift && (std::size_t{1} << shift) < size) ++shift;
    return shift > LargestShift ? Direct : shift - SmallestShift;
}

}  // namespace

void* LibraryAlloc(std::size_t size) {
    Pool& pool = ThePool();
    const int sizeClass = ClassOf(size + sizeof(Header));
    void* raw = nullptr;
    if (sizeClass != Direct) {
        std::lock_guard guard(pool.lock);
        if (FreeBlock* block = pool.free[static_cast<std::size_t>(sizeClass)]) {
            pool.free[static_cast<std::size_t>(sizeClass)] = block->next;
            raw = block;
        } else {
            ++pool.fromSystem;
        }
    } else {
        std::lock_guard guard(pool.lock);
        ++pool.fromSystem;
    }
    if (!raw) {
        const std::size_t bytes =
            sizeClass == Direct ? size + sizeof(Header) : std::size_t{1} << (sizeClass + SmallestShift);
        raw = std::malloc(bytes);
        if (!raw) return nullptr;
    }
    auto* header = static_cast<Header*>(raw);
    header->magic = Magic;
    header->sizeClass = sizeClass;
    return header + 1;
}

void LibraryFree(void* block) {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->magic != Magic) {
        std::free(block);  // from before the pool was installed: plain malloc
        return;
    }
    if (header->sizeClass == Direct) {
        header->magic = 0;
        std::free(header);
        return;
    }
    header->magic = 0;
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    auto* freed = reinterpret_cast<FreeBlock*>(header);
    auto& list = pool.free[static_cast<std::size_t>(header->sizeClass)];
    freed->next = list;
    list = freed;
}

std::uint64_t LibraryBlocksFromSystem() {
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    return pool.fromSystem;
}

}  // namespace engine::detail
