/*
 * Builds the text that refuses a damaged data file. PayloadFaultDetail joins the place the reader
 * last noted, the error's own message and, for a fault of length, two byte counts;
 * ShowPayloadRefusal passes the result on.
 */
#include "datafile/damage_detail.h"

#include "datafile/data_place.h"
#include "datafile/file_refusal.h"
#include "datafile/rdt_container.h"
#include "platform/lang_text.h"

namespace vesparin::datafile {

namespace {
constexpr int kTextFileBytes = 70310;
constexpr int kTextNeededBytes = 70311;
}  // namespace

std::string LengthDetail(std::size_t fileBytes, std::size_t neededBytes) {
    return GetLangText(kTextFileBytes, "OTHER") + " " + std::to_string(fileBytes) + ", " +
           GetLangText(kTextNeededBytes, "OTHER") + " " + std::to_string(neededBytes);
}

PayloadError BytesAfterTheEnd(std::size_t consumed) {
    // Title 0 with no list makes DescribePlace return an empty string, so FaultAtPlace adds no
    // prefix.
    SetPlaceList(0);
    return PayloadError("bytes after the last section", consumed);
}

std::string FaultAtPlace(const PayloadError& e) {
    std::string detail = DescribePlace(CurrentPlace());
    if (!detail.empty()) detail += ": ";
    return detail + e.what();
}

std::string PayloadFaultDetail(const PayloadError& e, std::size_t payloadBytes) {
    std::string detail = FaultAtPlace(e);
    // A needed of 0 leaves the lengths out. Both counts are payload bytes, so both get the same
    // overhead.
    if (e.needed > 0) detail += "; " + LengthDetail(payloadBytes + kContainerOverhead, e.needed + kContainerOverhead);
    return detail;
}

void ShowPayloadRefusal(const PayloadError& e, std::size_t payloadBytes) {
    ShowFileRefusal(FileRefusal::CutShort, PayloadFaultDetail(e, payloadBytes));
}

}  // namespace vesparin::datafile
