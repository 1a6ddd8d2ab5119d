#pragma once
// The large blocks a Standard tree keeps its nodes and values in. A tree of a full contact
// database takes some 100 MB or more. Of the blocks a tree gives back, a reserve of 32 MB is
// kept for the next one, as a user opens file after file: a small or middling tree then finds
// its memory faulted in already. The rest goes back to the system, so that the program does
// not hold a big file's tree long after the import.
#include <cstddef>
#include <memory>

namespace vesparin::import {

// Memory straight from the system, in huge pages where it offers them. Its contents are
// undefined: a fresh block is zero, a kept one holds what the tree before wrote.
struct TreeBlock {
    explicit TreeBlock(std::size_t size);
    ~TreeBlock();
    TreeBlock(const TreeBlock&) = delete;
    TreeBlock& operator=(const TreeBlock&) = delete;

    std::size_t bytes;
    char* memory;
};

// A block of exactly bytes: one given back earlier when there is one, else a fresh one.
std::unique_ptr<TreeBlock> TakeTreeBlock(std::size_t bytes);
// Keeps the block for a later tree while the reserve has room, else gives it to the system.
void GiveBackTreeBlock(std::unique_ptr<TreeBlock> block);
// The memory the blocks kept for later trees hold.
std::size_t KeptTreeBlockBytes();

}  // namespace vesparin::import
