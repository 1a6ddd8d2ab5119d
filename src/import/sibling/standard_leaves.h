#pragma once
// The leaf tables of the sibling converters: a record's fields as tag and value text, in
// emission order, and the node sequences that more than one model shares.
#include <array>
#include <span>
#include <string_view>

#include "import/sibling/standard_converter.h"

namespace vesparin::import::sibling_leaves {

// A record's leaves, in emission order: tag and the field's value text.
template <class R>
struct Leaf {
    std::string_view tag;
    void (*emit)(TreeEmitter& e, int32_t parent, NodeTag tag, const R& r);
};
template <auto M, class R>
void num(TreeEmitter& e, int32_t p, NodeTag tag, const R& r) {
    e.add(p, tag, static_cast<int64_t>(r.*M));
}
template <auto M, class R>
void dbl(TreeEmitter& e, int32_t p, NodeTag tag, const R& r) {
    e.addDouble(p, tag, r.*M);
}
template <auto M, class R>
void txt(TreeEmitter& e, int32_t p, NodeTag tag, const R& r) {
    e.addText(p, tag, r.*M);
}
template <class R>
void leaves(TreeEmitter& e, int32_t parent, const R& r, std::span<const Leaf<R>> list) {
    for (const Leaf<R>& l : list) l.emit(e, parent, l.tag, r);
}
// A leaf table with its tags interned once, for the lists of many entries.
template <class R, std::size_t N>
class InternedLeaves {
public:
    explicit InternedLeaves(const Leaf<R> (&list)[N]) : list_(list) {
        for (std::size_t i = 0; i < N; ++i) tags_[i] = InternTag(list[i].tag);
    }
    void emit(TreeEmitter& e, int32_t parent, const R& r) const {
        for (std::size_t i = 0; i < N; ++i) list_[i].emit(e, parent, NodeTag(tags_[i]), r);
    }

private:
    const Leaf<R> (&list_)[N];
    std::array<TagId, N> tags_;
};
#define VESPARIN_NUM(R, f) Leaf<R>{#f, num<&R::f, R>}
#define VESPARIN_DBL(R, f) Leaf<R>{#f, dbl<&R::f, R>}
#define VESPARIN_TXT(R, f) Leaf<R>{#f, txt<&R::f, R>}

struct FlagBits {
    std::string_view tag;
    int shift;
    int mask;
};

// The settings from the Bluetooth switches to the roaming period (VE-SPR and K410RB).
inline constexpr Leaf<OptionData> kBluetoothToRoamPeriod[] = {
    VESPARIN_NUM(OptionData, BlueToothOn), VESPARIN_NUM(OptionData, MicInBlueTooth),
    VESPARIN_NUM(OptionData, SpkInBlueTooth), VESPARIN_NUM(OptionData, WtRecordNote),
    VESPARIN_NUM(OptionData, MeasurePeriod), VESPARIN_NUM(OptionData, BhtMicGain),
    VESPARIN_NUM(OptionData, BhtSpkGain), VESPARIN_NUM(OptionData, ChanNumDisKind),
    VESPARIN_NUM(OptionData, MenuDisWorkContact), VESPARIN_NUM(OptionData, WanderPerod),
};
// The call display byte: its two switches and the key voice in the high half.
inline constexpr FlagBits kCallDisplayBits[] = {{"TxLastCallDis", 0, 1}, {"SmsFormat", 1, 1}, {"KeyVoiceSet", 4, 15}};

// The APRS record up to its transmit power and pre-wave (VE-SPR and K410RB).
using AD = APRSData;
inline constexpr Leaf<AD> kAprsHead[] = {
    VESPARIN_NUM(AD, AprsUpDate), VESPARIN_DBL(AD, AprsTxFreq), VESPARIN_NUM(AD, AprsTxDelay),
    VESPARIN_NUM(AD, AprsTxCdt), VESPARIN_NUM(AD, AprsCtc), VESPARIN_NUM(AD, AprsDcs), VESPARIN_NUM(AD, AprsTxSpace),
    VESPARIN_NUM(AD, AprsFixTime), VESPARIN_NUM(AD, AprsBeep), VESPARIN_NUM(AD, FixPoinsion),
    VESPARIN_NUM(AD, LatiDegree), VESPARIN_NUM(AD, LatiMinInt), VESPARIN_NUM(AD, LatiMinMark),
    VESPARIN_NUM(AD, LatiKind), VESPARIN_NUM(AD, LongtiDegree), VESPARIN_NUM(AD, LongtiMinInt),
    VESPARIN_NUM(AD, LongtiMinMark), VESPARIN_NUM(AD, LongtiKind), VESPARIN_TXT(AD, DestAdd),
    VESPARIN_NUM(AD, DestId), VESPARIN_TXT(AD, SourceAdd), VESPARIN_NUM(AD, SourceId), VESPARIN_TXT(AD, GateAdd),
    VESPARIN_TXT(AD, GpsTable), VESPARIN_TXT(AD, GpsIcon), VESPARIN_TXT(AD, AprsTxText),
    VESPARIN_NUM(AD, AprsTxPower), VESPARIN_NUM(AD, AprsPrewave),
};

// A roaming channel item.
using W = WanderCHData;
inline constexpr Leaf<W> kRoamLeaves[] = {
    VESPARIN_NUM(W, Valid), VESPARIN_DBL(W, RX_Freq), VESPARIN_DBL(W, TX_Freq), VESPARIN_NUM(W, CC),
    VESPARIN_NUM(W, Slot), VESPARIN_TXT(W, WCName),
};

}  // namespace vesparin::import::sibling_leaves
