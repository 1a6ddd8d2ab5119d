#include "app/windows/editors/roaming_channel_editor.h"

#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/identity/band_check.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/roam_channel_refs.h"
#include "model/conv/frequency_text.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int32_t kTextNameUsed = 99000;
constexpr int32_t kTextReceiveNotNumeric = 99122;
constexpr int32_t kTextTransmitNotNumeric = 99123;
constexpr int32_t kTextSameFrequencies = 99124;
constexpr int kTextNone = 11912;
constexpr int kTextSlot1 = 11910;
constexpr int kTextSlot2 = 11911;
constexpr int32_t kColourCodes = 16;          // 0..15, then "none"
constexpr int32_t kNoColourCode = kColourCodes;
constexpr int32_t kNoSlot = 2;

}  // namespace

void RoamingChannelEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    copy_ = data.RoamChannels.at(static_cast<size_t>(entryIndex));
    colourCode.clear();
    for (int32_t cc = 0; cc < kColourCodes; ++cc) colourCode.add(LongToText(cc), cc);
    colourCode.add(LangText16(kTextNone), kNoColourCode);
    slot.clear();
    slot.add(LangText16(kTextSlot1), 0);
    slot.add(LangText16(kTextSlot2), 1);
    slot.add(LangText16(kTextNone), kNoSlot);
    if (copy_.Valid > 0) {
        receive = utf8ToUtf16(FormatFreValue(copy_.RX_Freq));
        transmit = utf8ToUtf16(FormatFreValue(copy_.TX_Freq));
        name = std::u16string(copy_.WCName.value());
        colourCode.position = copy_.CC < colourCode.count() ? copy_.CC : 0;
        slot.position = copy_.Slot < slot.count() ? copy_.Slot : 0;
    } else {
        receive.clear();
        transmit.clear();
        name = NewRoamChannelName(data, entryIndex);
        colourCode.position = kNoColourCode;
        slot.position = kNoSlot;
    }
}

RoamingChannelRefusal RoamingChannelEditor::store(DataSet& data) {
    const int16_t oldValid = data.RoamChannels.at(static_cast<size_t>(entry_)).Valid;
    const std::string rx = utf16ToUtf8(rtrimNul(receive));
    const std::string tx = utf16ToUtf8(rtrimNul(transmit));
    const std::u16string trimmedName(rtrimNul(name));
    if (rx.empty() && tx.empty() && trimmedName.empty()) {
        copy_.Valid = 0;
    } else {
        if (!IsNumeric(rx)) return {kTextReceiveNotNumeric, RoamingChannelBox::Receive};
        if (!IsNumeric(tx)) return {kTextTransmitNotNumeric, RoamingChannelBox::Transmit};
        if (!IsNameUnique(data, entry_, kListRoamChannels, trimmedName))
            return {kTextNameUsed, RoamingChannelBox::Name};
        copy_.WCName.assign(trimmedName);
        // The transmit frequency is checked against the transmit limits, the receive one
        // against the receive limits.
        const std::string checkedRx = FormatFreText(rx, copy_.RX_Freq, true);
        const std::string checkedTx = FormatFreText(tx, copy_.TX_Freq, false);
        receive = utf8ToUtf16(checkedRx);
        transmit = utf8ToUtf16(checkedTx);
        const double rxMhz = ParseNumber(checkedRx).value_or(0);
        const double txMhz = ParseNumber(checkedTx).value_or(0);
        if (rxMhz == txMhz) return {kTextSameFrequencies, RoamingChannelBox::None};
        copy_.Valid = 1;
        copy_.RX_Freq = rxMhz;
        copy_.TX_Freq = txMhz;
        copy_.CC = static_cast<uint8_t>(colourCode.position < 0 ? 0 : colourCode.position);
        copy_.Slot = static_cast<uint8_t>(slot.position < 0 ? 0 : slot.position);
    }
    data.RoamChannels.at(static_cast<size_t>(entry_)) = copy_;
    Update_RoamChannelRefs(data, entry_, oldValid);
    return {};
}

}  // namespace vesparin::windows
