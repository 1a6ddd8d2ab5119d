#pragma once
// A payload streamed straight into a file that is put in place only when it is committed.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/payload_writer.h"
#include "platform/atomic_file.h"

namespace vesparin::datafile {

class AtomicFileSink final : public PayloadSink {
public:
    explicit AtomicFileSink(platform::AtomicFileWriter& file) : file_(file) {}
    bool append(std::span<const uint8_t> bytes) override { return file_.write(bytes); }
    bool overwrite(std::size_t at, std::span<const uint8_t> bytes) override { return file_.writeAt(at, bytes); }

private:
    platform::AtomicFileWriter& file_;
};

}  // namespace vesparin::datafile
