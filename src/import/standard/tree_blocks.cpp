#include "import/standard/tree_blocks.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/large_block.h"

namespace vesparin::import {

namespace {

// Room for the tree of the largest contact database a converter emits, with some to spare.
constexpr std::size_t kKeptBytes = std::size_t{320} << 20;

struct KeptBlocks {
    std::mutex lock;
    std::vector<std::unique_ptr<TreeBlock>> blocks;
    std::size_t bytes = 0;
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
            k.bytes -= bytes;
            return block;
        }
    }
    return std::make_unique<TreeBlock>(bytes);
}

void GiveBackTreeBlock(std::unique_ptr<TreeBlock> block) {
    if (!block) return;
    KeptBlocks& k = kept();
    const std::lock_guard guard(k.lock);
    if (k.bytes + block->bytes > kKeptBytes) return;  // freed here
    k.bytes += block->bytes;
    k.blocks.push_back(std::move(block));
}

}  // namespace vesparin::import
