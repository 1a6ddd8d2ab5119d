#include "platform/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace vesparin::platform {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
std::size_t roundedUp(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Under the address sanitizer blocks come from its allocator: it checks them, and its leak
// check sees the pointers they hold (it does not look into memory mapped by hand).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFromTheAllocator = true;
#elif defined(__has_feature)
constexpr bool kFromTheAllocator = __has_feature(address_sanitizer);
#else
constexpr bool kFromTheAllocator = false;
#endif
}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if constexpr (kFromTheAllocator) {
        void* block = std::calloc(1, bytes);
        if (!block) throw std::bad_alloc();
        return block;
    }
    const std::size_t size = roundedUp(bytes);
    // One huge page more than needed, so that the block can start on a huge-page boundary;
    // what lies before and after it goes back at once.
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::size_t tail = start + kHugePage - aligned;
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    auto* block = reinterpret_cast<void*>(aligned);
    AdviseHugePages(block, size);
    return block;
}

void AdviseHugePages(void* begin, std::size_t bytes) noexcept {
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = (start + bytes) / kHugePage * kHugePage;
    // Only advice: without huge pages the memory still works.
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
    if constexpr (kFromTheAllocator) return std::free(block);
    if (block) ::munmap(block, roundedUp(bytes));
}

}  // namespace vesparin::platform
