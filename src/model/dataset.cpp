/*
 * Creates zeroed data sets and holds the two shared ones, each built on first call and kept until
 * the program ends. The class's own new and delete form a pair, so storage goes back to the
 * allocator it came from.
 */
#include "model/dataset.h"

#include "platform/large_block.h"

namespace vesparin {

std::unique_ptr<DataSet> makeDataSet() {
    // Value-initialisation zero-fills every record before the vector member is constructed.
    return std::unique_ptr<DataSet>(new DataSet());
}

void* DataSet::operator new(std::size_t bytes) { return platform::AllocateLargeBlock(bytes); }

void DataSet::operator delete(void* block, std::size_t bytes) noexcept { platform::FreeLargeBlock(block, bytes); }

DataSet& workingCopy() {
    static const std::unique_ptr<DataSet> instance = makeDataSet();
    return *instance;
}

DataSet& fileImage() {
    static const std::unique_ptr<DataSet> instance = makeDataSet();
    return *instance;
}

}  // namespace vesparin
