/*
 * Gathers, per thread, the places where texts lost characters: NoteLostText reports to the
 * innermost living collector, and ConfirmLostTexts turns its findings into one Yes/No question.
 */
#include "datafile/lost_texts.h"

#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {
thread_local LostTexts* active = nullptr;

constexpr int kTextLostIntro = 70300;
constexpr int kTextLostCount = 70302;
}  // namespace

// Collectors nest: each destructor puts the previous one back, so they must end in reverse order
// of construction.
LostTexts::LostTexts() : previous_(active) { active = this; }
LostTexts::~LostTexts() { active = previous_; }

void LostTexts::note(const DataPlace& where) {
    ++count_;
    if (first_.size() < kNamed) first_.push_back(where);
}

void NoteLostText() {
    if (active) active->note(CurrentPlace());
}

bool ConfirmLostTexts(const LostTexts& lost, int proceedText) {
    if (lost.count() == 0) return true;
    std::string text = GetLangText(kTextLostIntro, "OTHER");
    for (const DataPlace& p : lost.first()) text += "\r\n" + DescribePlace(p);
    // With 7 losses, five places are listed, then the dots, then the count 7.
    if (lost.count() > lost.first().size()) text += "\r\n...";
    text += "\r\n" + GetLangText(kTextLostCount, "OTHER") + " " + std::to_string(lost.count());
    text += "\r\n" + GetLangText(proceedText, "OTHER");
    return platform::notify(text, platform::Buttons::YesNo, platform::Icon::Warning) == platform::Answer::Yes;
}

}  // namespace vesparin::datafile
