#include "app/windows/editors/roaming_channel_editor.h"

#include "app/windows/common/box_number.h"
#include "model/conv/frequency_text.h"
#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/identity/band_check.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/roam_channel_refs.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int kTextReceiveNotNumeric = 99122;
constexpr int kTextTransmitNotNumeric = 99123;
constexpr int kTextSameFrequencies = 99124;
constexpr int kTextNone = 11912;
constexpr int kTextSlot1 = 11910;
constexpr int kTextSlot2 = 11911;
constexpr int32_t kColourCodes = 16;  // 0..15, then "none"
constexpr int32_t kNoColourCode = kColourCodes;
constexpr int32_t kNoSlot = 2;

// Typed names take printable ASCII only.
char16_t asciiOnly(char16_t c) { return c >= 32 && c <= 126 ? c : 0; }

}  // namespace

RoamingChannelEditor::RoamingChannelEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    receive.filter = transmit.filter = CharFilter::Decimal;
    receive.maxChars = transmit.maxChars = 9;
    name.customFilter = asciiOnly;
    name.byteLimit = 16;
}

void RoamingChannelEditor::fillChoices() {
    colourCode.clear();
    for (int32_t cc = 0; cc < kColourCodes; ++cc) colourCode.add(LongToText(cc), cc);
    colourCode.add(LangText16(kTextNone), kNoColourCode);
    slot.clear();
    slot.add(LangText16(kTextSlot1), 0);
    slot.add(LangText16(kTextSlot2), 1);
    slot.add(LangText16(kTextNone), kNoSlot);
}

void RoamingChannelEditor::show() {
    copy_ = data().RoamChannels.at(static_cast<size_t>(entryIndex()));
    if (copy_.Valid > 0) {
        receive.set(utf8ToUtf16(FormatFreValue(copy_.RX_Freq)));
        transmit.set(utf8ToUtf16(FormatFreValue(copy_.TX_Freq)));
        name.set(copy_.WCName.value());
        colourCode.showStored(copy_.CC);
        slot.showStored(copy_.Slot);
    } else {
        receive.set({});
        transmit.set({});
        name.set(NewRoamChannelName(data(), entryIndex()));
        colourCode.select(kNoColourCode);
        slot.select(kNoSlot);
    }
}

StoreResult RoamingChannelEditor::store() {
    oldValid_ = data().RoamChannels.at(static_cast<size_t>(entryIndex())).Valid;
    const std::u16string rx(rtrimNul(receive.text));
    const std::u16string tx(rtrimNul(transmit.text));
    const std::u16string trimmedName(rtrimNul(name.text));
    if (rx.empty() && tx.empty() && trimmedName.empty()) {
        copy_.Valid = 0;
    } else {
        if (!IsBoxNumeric(rx)) return StoreResult::Refused(kTextReceiveNotNumeric, "TextBox1_0");
        if (!IsBoxNumeric(tx)) return StoreResult::Refused(kTextTransmitNotNumeric, "TextBox1_1");
        if (StoreResult r = refuseUnlessNameUnique(trimmedName, "TextBox1_2"); !r.stored()) return r;
        // Each frequency against its own limits: receive against the receive limits,
        // transmit against the transmit limits.
        receive.set(utf8ToUtf16(FormatFreText(utf16ToUtf8(rx), copy_.RX_Freq, true)));
        transmit.set(utf8ToUtf16(FormatFreText(utf16ToUtf8(tx), copy_.TX_Freq, false)));
        const double rxMhz = BoxNumber(receive.text).value_or(0);
        const double txMhz = BoxNumber(transmit.text).value_or(0);
        if (rxMhz == txMhz) return StoreResult::Refused(kTextSameFrequencies);
        copy_.WCName.assign(trimmedName);
        copy_.Valid = 1;
        copy_.RX_Freq = rxMhz;
        copy_.TX_Freq = txMhz;
        copy_.CC = static_cast<uint8_t>(colourCode.storedPosition());
        copy_.Slot = static_cast<uint8_t>(slot.storedPosition());
    }
    data().RoamChannels.at(static_cast<size_t>(entryIndex())) = copy_;
    return StoreResult::Stored();
}

// Roaming zones must not keep a deleted channel.
void RoamingChannelEditor::repair() { Update_RoamChannelRefs(data(), entryIndex(), oldValid_); }

}  // namespace vesparin::windows
