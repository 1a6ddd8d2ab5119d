/*
 * Tests stored references against the tables of a data set and yields the value that should
 * replace them. Most index references share one helper that moves to the first usable entry, while
 * scan lists, group lists and quick calls drop to a value meaning none. The data set is only read,
 * so the caller has to store the result. Some functions take a zero-based index and others a
 * number that is index + 1, so the two must not be mixed.
 */
#include "model/maint/repair/ref_checks.h"

#include "model/dataset.h"

namespace vesparin {
namespace {

// The value when inUse(value), else the first index in use, else 0.
template <class InUse>
int16_t valueOrFirst(int16_t value, int32_t count, InUse inUse) {
    // The range test has to come first, as some of the predicates index their table without a
    // check of their own.
    if (value >= 0 && value < count && inUse(value)) return value;
    for (int32_t i = 0; i < count; ++i)
        if (inUse(i)) return static_cast<int16_t>(i);
    // Index 0 comes back even though entry 0 is not in use, so a result of 0 does not prove that a
    // usable entry exists.
    return 0;
}

}  // namespace

int16_t ChannelKind(int16_t type) { return static_cast<int16_t>(type & 1); }

bool IsChannelInUse(const DataSet& data, int32_t index) {
    return index >= 0 && index < kChannelEntries && data.Channels[static_cast<size_t>(index)].Valid > 0;
}

bool IsZoneInUse(const DataSet& data, int32_t index) {
    return index >= 0 && index < kZoneCount && data.Zones[static_cast<size_t>(index)].Valid > 0;
}

bool IsRoamZoneInUse(const DataSet& data, int32_t index) {
    return index >= 0 && index < kRoamZoneCount && data.RoamZones[static_cast<size_t>(index)].Valid > 0;
}

int16_t CheckChannelRef(const DataSet& data, int16_t value, int16_t kind) {
    // The search ends at kChannelCount, not kChannelEntries, which keeps the VFO rows out both as
    // a kept value and as a replacement.
    return valueOrFirst(value, kChannelCount, [&](int32_t i) {
        const CHData& ch = data.Channels[static_cast<size_t>(i)];
        return ch.Valid > 0 && (kind < 0 || ChannelKind(ch.Type) == kind);
    });
}

int16_t CheckZoneRef(const DataSet& data, int16_t value) {
    return valueOrFirst(value, kZoneCount, [&](int32_t i) { return IsZoneInUse(data, i); });
}

int16_t CheckRoamZoneRef(const DataSet& data, int16_t value) {
    return valueOrFirst(value, kRoamZoneCount, [&](int32_t i) { return IsRoamZoneInUse(data, i); });
}

int16_t CheckFMChannelRef(const DataSet& data, int16_t value) {
    return valueOrFirst(value, kFmChannelCount, [&](int32_t i) { return data.FM[static_cast<size_t>(i)].Valid > 0; });
}

int16_t CheckDtmfRef(const DataSet& data, int16_t value) {
    const auto& codes = data.Header.DTMF.EncInfo;
    return valueOrFirst(value, static_cast<int32_t>(codes.size()),
                        [&](int32_t i) { return codes[static_cast<size_t>(i)].Length > 0; });
}

int16_t CheckTwoToneRef(const DataSet& data, int16_t value) {
    const auto& codes = data.Header.TwoTone.Inf;
    // This array is indexed from codes.first, so the zero-based reference is shifted to reach its
    // entry; the returned value stays zero-based.
    return valueOrFirst(value, static_cast<int32_t>(codes.size()),
                        [&](int32_t i) { return codes[i + codes.first].Valid > 0; });
}

int16_t CheckFiveToneRef(const DataSet& data, int16_t value) {
    const auto& codes = data.Header.FiveTone.Info;
    return valueOrFirst(value, static_cast<int32_t>(codes.size()),
                        [&](int32_t i) { return codes[i + codes.first].Valid > 0; });
}

int16_t CheckScanListRef(const DataSet& data, int16_t value) {
    if (value >= 0 && value < kScanListCount && data.ScanLists[static_cast<size_t>(value)].Valid > 0) return value;
    return 255;
}

int16_t CheckGroupListRef(const DataSet& data, int16_t number) {
    if (number >= 1 && number <= kGroupListCount && data.GroupLists[static_cast<size_t>(number - 1)].Valid > 0)
        return number;
    return 0;
}

int16_t CheckQuickCallCode(const DataSet& data, int16_t kind, int16_t number) {
    // Number 0 gives -1, which fails the range test in each branch and so comes back as 0.
    const int32_t i = number - 1;
    bool inUse = false;
    if (kind == 1) {
        const auto& codes = data.Header.DTMF.EncInfo;
        inUse = i >= 0 && i < static_cast<int32_t>(codes.size()) && codes[static_cast<size_t>(i)].Length > 0;
    } else if (kind == 2) {
        const auto& codes = data.Header.TwoTone.Inf;
        inUse = i >= 0 && i < static_cast<int32_t>(codes.size()) && codes[i + codes.first].Valid > 0;
    } else if (kind == 3) {
        const auto& codes = data.Header.FiveTone.Info;
        inUse = i >= 0 && i < static_cast<int32_t>(codes.size()) && codes[i + codes.first].Valid > 0;
    } else {
        return number;  // no code called: left alone
    }
    return inUse ? number : 0;
}

int32_t CountUsedContacts(const DataSet& data) {
    int32_t n = 0;
    for (const ContactData& c : data.Contacts) n += c.Valid > 0;
    return n;
}

int32_t FirstUsedContact(const DataSet& data) {
    for (int32_t i = 0; i < kContactCount; ++i)
        if (data.Contacts[static_cast<size_t>(i)].Valid > 0) return i;
    // Distinct from index 0, so that Update_ContactRefs can leave the channels alone when no
    // contact is left.
    return -1;
}

int32_t CountUsedRadioIds(const DataSet& data) {
    int32_t n = 0;
    for (const PersonData& p : data.RadioIds) n += p.Valid > 0;
    return n;
}

int32_t FirstUsedRadioId(const DataSet& data) {
    for (int32_t i = 0; i < kRadioIdCount; ++i)
        if (data.RadioIds[static_cast<size_t>(i)].Valid > 0) return i;
    return -1;
}

int16_t FirstUsedTwoToneDecode(const DataSet& data) {
    // Returns a number, not an index, which leaves 0 free for none: if entry 2 is the first in
    // use, the result is 3.
    for (int32_t i = 0; i < kTwoToneDecodeCount; ++i)
        if (data.TwoToneDecodes[static_cast<size_t>(i)].Valid > 0) return static_cast<int16_t>(i + 1);
    return 0;
}

// Both tests look at the incoming value, so nothing is swapped back: with a 4 and b 9, 4 gives 9,
// 9 gives 4 and 6 stays 6.
int32_t SwapRef(int32_t value, int32_t a, int32_t b) {
    if (value == a) return b;
    if (value == b) return a;
    return value;
}

// Update_ContactRefs adds 1 to get the stored kind: contact type 1 ends as kind 1, type 2 as kind
// 3, anything else as kind 2.
int16_t GetOneKeyCallType(int16_t callType) {
    if (callType == 1) return 0;
    if (callType == 2) return 2;
    return 1;
}

}  // namespace vesparin
