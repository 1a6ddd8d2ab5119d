// Fuzzes the open of a current data file into copies that already hold other data: the read
// goes into the file image itself and fills the contact database last, so a refused file must
// leave both copies byte for byte as they were, and an accepted one must give what the plain
// reader gives in a fresh reader-defaults data set.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/data_set_members.h"
#include "datafile/payload.h"
#include "datafile/payload_sections.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "platform/notifier.h"
#include "populated_data.h"

namespace {

using namespace vesparin;
using namespace vesparin::datafile;

class Silent : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

void fail(const char* what) {
    std::fprintf(stderr, "open check failed: %s\n", what);
    std::abort();
}
#define CHECK(condition) ((condition) ? void() : fail(#condition))

template <class T> bool sameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

bool sameMembersButContactDb(const DataSet& a, const DataSet& b) {
    return AllMembersButContactDb(a, b, [](const auto& x, const auto& y) {
        if constexpr (std::is_trivially_copyable_v<std::remove_cvref_t<decltype(x)>>) return sameBytes(x, y);
        else return x == y;
    });
}

// The header and settings sections as a save writes them.
std::vector<uint8_t> settingsBytes(const DataSet& d) {
    PayloadWriter w;
    PayloadContext context;
    for (const PayloadSection& section : SettingsSections()) section.write(w, d, context);
    return std::move(w.buffer());
}

// What the plain reader gives, compared with the open's result. The general settings are
// compared through the bytes they are saved as: their reset leaves the record's padding
// bytes at whatever the compiler's temporary held, so two reads may differ there and only
// there. Everything else is compared byte for byte.
bool sameAsPlainRead(const DataSet& plain, const DataSet& opened) {
    const SettingsHeader& p = plain.Header;
    const SettingsHeader& o = opened.Header;
    const bool sameHeaderButOption = sameBytes(p.Info, o.Info) && sameBytes(p.FiveTone, o.FiveTone) &&
                                     sameBytes(p.DTMF, o.DTMF) && sameBytes(p.TwoTone, o.TwoTone) &&
                                     sameBytes(p.Alert, o.Alert) && sameBytes(p.OneKey, o.OneKey);
    const bool sameRest = AllMembersButContactDb(plain, opened, [&](const auto& x, const auto& y) {
        if (static_cast<const void*>(&x) == &plain.Header) return true;
        if constexpr (std::is_trivially_copyable_v<std::remove_cvref_t<decltype(x)>>) return sameBytes(x, y);
        else return x == y;
    });
    return sameHeaderButOption && sameRest && sameBytes(plain.ContactDb, opened.ContactDb) &&
           settingsBytes(plain) == settingsBytes(opened);
}

// The contact database is far too big to compare or copy whole on every run: the entries
// checked after a refusal are the first ones (where small files place theirs), every 61st
// after them and the last, which catches a stray write as well as a clear of the list.
template <class F> void forEachSampledContactDbEntry(F&& f) {
    constexpr std::size_t kFront = 4096, kStride = 61;
    for (std::size_t i = 0; i < kFront; ++i) f(i);
    for (std::size_t i = kFront; i < kContactDbCount; i += kStride) f(i);
    f(kContactDbCount - 1);
}

bool sameSampledContactDb(const DataSet& a, const DataSet& b) {
    bool same = true;
    forEachSampledContactDbEntry([&](std::size_t i) { same = same && sameBytes(a.ContactDb[i], b.ContactDb[i]); });
    return same;
}

// Puts the other data back where a refusal is checked, after an open replaced it.
void restoreCheckedParts(DataSet& d, const DataSet& from) {
    AllMembersButContactDb(d, from, [](auto& x, const auto& y) {
        x = y;
        return true;
    });
    forEachSampledContactDbEntry([&](std::size_t i) { d.ContactDb[i] = from.ContactDb[i]; });
}

// Built once: the copies a user had open (every list filled, the contact database too, and an
// unsaved edit in the working copy), the copies the open works on, and a plain reader's scratch.
struct Copies {
    Copies() {
        *otherImage = *test::PopulatedDataSet(kContactDbCount);
        for (ContactData& c : otherImage->ContactDb) c.Reserved19.fill(0x5A);
        *otherWorking = *otherImage;
        otherWorking->Channels[0].Name.assignWithNul(u"unsaved edit");
        *image = *otherImage;
        *working = *otherWorking;
    }
    std::unique_ptr<DataSet> otherImage = makeDataSet(), otherWorking = makeDataSet();
    std::unique_ptr<DataSet> image = makeDataSet(), working = makeDataSet();
    std::unique_ptr<DataSet> readerDefaults = MakeReaderDefaults(), plain = MakeReaderDefaults();
    ModelIdentityData identity = ModelIdentity();
};

int versionNumber(std::string_view fileVer) {
    int n = 0;
    std::from_chars(fileVer.data() + 1, fileVer.data() + fileVer.size(), n);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Silent silent;
    static Copies& copies = *[] {
        platform::setNotifier(&silent);
        return new Copies;
    }();
    const HeadCheck head = CheckFileHead(std::span<const uint8_t>(data, size));
    if (head.kind != FileKind::Current) return 0;
    const BandRxLimits limits = bandRxLimitsOf(ModelIdentity());
    const int version = versionNumber(head.head.fileVer);

    const bool opened = LoadFileData(head.head, true, *copies.working, *copies.image);
    // Whether a payload reads does not hang on what the data set held, so the dirty scratch
    // gives the plain reader's verdict cheaply.
    const bool plainReads = Get_FileData_Ver(head.head.payload, version, limits, *copies.plain, true);
    CHECK(opened == plainReads);
    if (!opened) {
        CHECK(sameMembersButContactDb(*copies.image, *copies.otherImage));
        CHECK(sameMembersButContactDb(*copies.working, *copies.otherWorking));
        CHECK(sameSampledContactDb(*copies.image, *copies.otherImage));
        CHECK(sameSampledContactDb(*copies.working, *copies.otherWorking));
        return 0;
    }
    // A fresh reader-defaults data set: its members copied, its contact database cleared by the read.
    restoreCheckedParts(*copies.plain, *copies.readerDefaults);
    CHECK(Get_FileData_Ver(head.head.payload, version, limits, *copies.plain));
    NormaliseOpenedData(*copies.plain);
    CHECK(sameAsPlainRead(*copies.plain, *copies.image));
    CHECK(!IsDataChanged(*copies.working, *copies.image));
    // Back to the other data, and the identity the opened header replaced, for the next input.
    restoreCheckedParts(*copies.image, *copies.otherImage);
    restoreCheckedParts(*copies.working, *copies.otherWorking);
    ModelIdentity() = copies.identity;
    return 0;
}
