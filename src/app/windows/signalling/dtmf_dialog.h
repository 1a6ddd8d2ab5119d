#pragma once
// The rules of the DTMF dialog over a copy of DTMFData: twenty code boxes (M1..M16, PTT-ID
// begin and end, kill, stun) shown with "*" and "#", the own ID, the settings lists and the
// two options. The ANI codes in the boxes follow the own ID and the separator. OK refuses
// a kill code equal to the stun code (text 3001), else stores at once and repairs the
// signalling references; Cancel drops the copy, normalisations included.
#include <array>
#include <string>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/store_result.h"
#include "app/windows/common/text_field_model.h"
#include "model/signalling_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr int kDtmfCodeBoxes = 20;  // 0..15 M1..M16, 16 begin, 17 end, 18 kill, 19 stun
inline constexpr int kKillBox = 18;
inline constexpr int kStunBox = 19;

// "7" -> "700": a number filled up to three characters with "0" at its end.
std::u16string PadThreeDigits(std::u16string_view text);

class DtmfDialog {
public:
    explicit DtmfDialog(DataSet& data);
    DtmfDialog(const DtmfDialog&) = delete;
    DtmfDialog& operator=(const DtmfDialog&) = delete;

    void load();
    const DTMFData& record() const { return copy_; }

    std::array<TextFieldModel, kDtmfCodeBoxes> codes;  // TextBox1(i)
    TextFieldModel ownId;                              // Text3
    std::array<ChoiceModel, 15> lists;                 // ComboBox1(i), i = 2, 5..12, 14
    std::array<CheckModel, 2> options;                 // CheckBox1(0) side tone, (1) PTT ID

    // The code box that last had the focus (0 when none had it yet).
    int curEditId() const { return curEditId_; }
    // The Special button may open the special-code picker (not for the kill and stun boxes).
    bool specialAllowed() const { return curEditId_ < kKillBox; }
    // The picker's OK: the built code into the box that last had the focus.
    void putSpecialCode(std::u16string_view number);

    StoreResult ok();

private:
    void show();
    void store();
    void ownIdLeft();
    void separatorChanged();
    void rebuildPauseList();

    DataSet& data_;
    DTMFData copy_{};
    int curEditId_ = 0;
    std::u16string syncedOwnId_;  // the own ID the ANI codes of the boxes carry
};

}  // namespace vesparin::windows
