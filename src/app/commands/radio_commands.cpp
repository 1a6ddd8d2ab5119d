#include "app/commands/radio_commands.h"

#include "app/commands/file_commands.h"
#include "app/commands/option_rules.h"
#include "model/dataset.h"
#include "model/member_cleanup.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/link/link_state.h"
#include "radio/link/session_port.h"

namespace vesparin::commands {
namespace {

// The first empty list a write cannot do without, as the name of the list (text id).
int firstMissingList() {
    if (IsRadioIdListEmpty()) return 12001;
    if (IsContactListEmpty()) return 12005;
    if (IsZoneListEmpty()) return 12002;
    return 0;
}

}  // namespace

RadioCommands::RadioCommands(TransferSession& session, FileCommands& files, RadioCommandHooks hooks)
    : session_(session), files_(files), hooks_(std::move(hooks)) {}

bool RadioCommands::confirm(int textId) {
    if (platform::notify(GetLangText(textId, "OTHER"), platform::Buttons::OkCancel, platform::Icon::Question) ==
        platform::Answer::Ok)
        return true;
    Link().CommOperation = 0;
    return false;
}

bool RadioCommands::chooseObjects() {
    if (hooks_.chooseTransferObjects) hooks_.chooseTransferObjects();
    if (AnyTransferObject(AppOptions())) return true;
    platform::notify(GetLangText(kTextNoTransferObject, "OTHER"));
    Link().CommOperation = 0;
    return false;
}

// Each command first leaves a transfer in progress alone: it says that one is under way.
void RadioCommands::mnuProRead_Click() {
    if (RefuseWhileTransferRuns()) return;
    if (hooks_.showHelp) hooks_.showHelp("ReadFromRadio");
    // A save that was asked for and did not happen stops the read, so no change is lost.
    if (!files_.OfferSave(ReadSavePrompt())) return;
    Link().CommOperation = kOperationRead;
    if (!confirm(kTextConfirmRead) || !chooseObjects()) return;
    session_.Run(kOperationRead);
}

void RadioCommands::MnuProWrite_Click() {
    if (RefuseWhileTransferRuns()) return;
    if (hooks_.showHelp) hooks_.showHelp("WriteToRadio");
    Link().CommOperation = kOperationWrite;
    Link().CommUpdateMode = false;
    if (!confirm(kTextConfirmWrite) || !chooseObjects()) return;
    if (AppOptions().CommObjSel[1] > 0) {
        if (const int list = firstMissingList(); list != 0) {
            platform::notify(GetLangText(list, "OTHER") + " " + GetLangText(kTextListIsEmpty, "OTHER"));
            Link().CommOperation = 0;
            return;
        }
    }
    session_.Run(kOperationWrite);
}

void RadioCommands::ReadRMGDataFromRadio() {
    if (RefuseWhileTransferRuns()) return;
    Link().CommOperation = kOperationRadioInfo;
    session_.Run(kOperationRadioInfo);
}

}  // namespace vesparin::commands
