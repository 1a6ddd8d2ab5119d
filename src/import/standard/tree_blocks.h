#pragma once
// The large blocks a Standard tree keeps its nodes and values in. A tree of a full contact
// database takes some 100 MB; the blocks a tree gives back are kept for the next one, for the
// program's life, as a user opens file after file: a later tree finds its memory faulted in
// already, instead of having the system find and zero every page of it again.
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
// Keeps the block for a later tree (up to a bound, beyond which it goes back to the system).
void GiveBackTreeBlock(std::unique_ptr<TreeBlock> block);

}  // namespace vesparin::import
