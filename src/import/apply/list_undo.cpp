/*
 * Holds the process-wide bound on undo copies, which ListUndo::keep reads at each copy and callers
 * may replace.
 */
#include "import/apply/list_undo.h"

#include <utility>

namespace vesparin::import {

namespace {
std::size_t g_copyBound = kListUndoCopyBound;
}  // namespace

std::size_t ListUndoCopyBound() { return g_copyBound; }

std::size_t SetListUndoCopyBound(std::size_t bytes) { return std::exchange(g_copyBound, bytes); }

}  // namespace vesparin::import
