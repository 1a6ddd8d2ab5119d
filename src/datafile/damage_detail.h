#pragma once
// The detail of a refusal of a damaged data file (or of a sibling model's file, which has the
// same container): where the reader failed and what was wrong, and the bytes the file has
// against the bytes its parts need when it ends too early or too late.
#include <cstddef>
#include <string>

#include "datafile/payload_reader.h"

namespace vesparin::datafile {

// "bytes in the file: <have>, bytes its parts need: <need>"
std::string LengthDetail(std::size_t fileBytes, std::size_t neededBytes);

// The fault after a payload whose sections end after `consumed` bytes, before its last byte.
// The place is cleared: no section is at fault.
PayloadError BytesAfterTheEnd(std::size_t consumed);

// "<place>: <what went wrong>": the place the reader was at (data_place.h), when it has one.
std::string FaultAtPlace(const PayloadError& e);

// The place the reader was at (data_place.h), what went wrong and, for a fault of length, the
// file's bytes against those needed, counted in the whole file (payload and container).
std::string PayloadFaultDetail(const PayloadError& e, std::size_t payloadBytes);

// Language text 99113, then the reason "cut short or damaged" with that detail.
void ShowPayloadRefusal(const PayloadError& e, std::size_t payloadBytes);

}  // namespace vesparin::datafile
