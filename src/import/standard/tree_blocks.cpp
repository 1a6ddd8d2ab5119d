#include "import/standard/tree_blocks.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/large_block.h"

namespace vesparin::import {

namespace {

// The reserve: about the tree of a file with tens of thousands of contacts.
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

// The memory a block holds: large blocks come in whole huge pages (platform/large_block.h),
// so a node block of 5 MB holds 6.
std::size_t held(std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

struct KeptBlocks {
    std::mutex lock;
    std::vector<std::unique_ptr<TreeBlock>> blocks;
    std::size_t bytes = 0;  // the memory they hold
};
KeptBlocks& kept() {
    static KeptBlocks k;
    return k;
}

}  // namespace

TreeBlock::TreeBlock(std::size_t size) : bytes(size), memory(static_cast<char*>(platform::AllocateLargeBlock(size))) {}
TreeBlock::~TreeBlock() { platform::FreeLargeBlock(memory, bytes); }

std::unique_ptr<TreeBlock> TakeTreeBlock(std::size_t bytes) {
    KeptBlocks& k = kept();
    {
        const std::lock_guard guard(k.lock);
        const auto it = std::ranges::find_if(k.blocks, [&](const auto& b) { return b->bytes == bytes; });
        if (it != k.blocks.end()) {
            std::unique_ptr<TreeBlock> block = std::move(*it);
            k.blocks.erase(it);
            k.bytes -= held(bytes);
            return block;
        }
    }
    return std::make_unique<TreeBlock>(bytes);
}

void GiveBackTreeBlock(std::unique_ptr<TreeBlock> block) {
    if (!block) return;
    KeptBlocks& k = kept();
    const std::lock_guard guard(k.lock);
    if (k.bytes + held(block->bytes) > kKeptBytes) return;  // freed here
    k.bytes += held(block->bytes);
    k.blocks.push_back(std::move(block));
}

std::size_t KeptTreeBlockBytes() {
    KeptBlocks& k = kept();
    const std::lock_guard guard(k.lock);
    return k.bytes;
}

}  // namespace vesparin::import
