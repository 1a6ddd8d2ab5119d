/*
 * Builds the picker's two fields, starting the number at "000" and padding it on leaving, and
 * passes the number to the dialog while entry 0 is chosen.
 */
#include "app/windows/signalling/dtmf_extra_codes.h"

#include "app/windows/signalling/dtmf_dialog.h"

namespace vesparin::windows {

DtmfSpecial::DtmfSpecial(DtmfDialog& dtmf) : dtmf_(dtmf) {
    kind.setItems({u"ANI"});
    kind.select(0);
    number.filter = CharFilter::Digits;
    number.maxChars = 3;
    number.set(u"000");
    number.onLeave = [this] { number.set(PadThreeDigits(number.text)); };
}

void DtmfSpecial::ok() {
    if (numberShown()) dtmf_.putSpecialCode(number.text);
}

}  // namespace vesparin::windows
