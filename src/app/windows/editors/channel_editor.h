#pragma once
// The channel editor: one channel of the 4000 and the two VFO rows, or the channel template
// that new channels start from. It edits a work copy of the record; every control writes its
// field into the copy at once, and only a store copies it into the channel list (or into the
// template, which is then written to its file).
//
// Use:
//   ChannelEditor editor(data, listState(), settings);
//   editor.load();                     // the row of CurRow[0], or the template
//   editor.controls.choice[kChoiceType].select(0);   // a user's pick
//   editor.controls.rxFrequency.edit(u"438.5"); editor.controls.rxFrequency.leave();
//   editor.chooseContact(picked.contact);
//   editor.ok();                       // stored(): close
#include <cstdint>
#include <functional>
#include <string>

#include "app/windows/common/record_editor.h"
#include "app/windows/editors/channel_controls.h"
#include "model/channel_record.h"

namespace vesparin {
struct ModelIdentityData;
}

namespace vesparin::windows {

inline constexpr int kTextTemplateCaption = 29008;
inline constexpr int kTextChannelNotUnique = 99013;
inline constexpr const char* kChannelHelpTopic = "FrmChannelInformation";

struct ChannelEditorSettings {
    // Edits the template instead of a channel: no Previous or Next, no uniqueness check, and
    // OK writes the template through saveTemplate.
    bool templateMode = false;
    CHData* channelTemplate = nullptr;  // new channels start from it
    std::function<void(const CHData&)> saveTemplate;
    const ModelIdentityData* identity = nullptr;  // the band set the frequencies are checked against
    int16_t sameName = 0;        // above 0: channels need only differ in name or frequencies
    bool channelAprs = false;    // the channel APRS feature (ExtFlags byte 8)
    bool chineseEdition = false;
};

// The settings of this run: the template of the program, Default.ini as its file (a failed
// write is reported), the band set, the duplicate-name mode, the options and the edition.
ChannelEditorSettings ChannelEditorSettingsOfRun(bool templateMode);

class ChannelEditor final : public RecordEditor {
public:
    // In template mode the list state is the editor's own (list type 0); nothing of the main
    // window's rows is read.
    ChannelEditor(DataSet& data, ListState& state, ChannelEditorSettings settings);

    ChannelControls controls;

    bool templateMode() const { return settings_.templateMode; }
    std::u16string windowCaption() const;
    const CHData& work() const { return work_; }

    // The contact button: the contact shown, by its index in the contact list.
    int32_t contact() const { return contact_; }
    std::u16string contactCaption() const;
    std::u16string contactTip() const;
    // The picker's choice (a contact index).
    void chooseContact(int32_t contactIndex);
    // Opening the picker: from then on in this run, choosing the digital type keeps the
    // quick help of the lists quiet.
    void contactPickerOpened();
    bool helpSuppressed() const;

protected:
    void fillChoices() override;
    void show() override;
    StoreResult store() override;
    void repair() override;

private:
    void bindHandlers();
    void choiceChanged(int k);
    void toneChanged(int k);
    void switchChanged(int k);
    void frequencyLeft();
    void customToneLeft();
    void nameChanged();
    void nameFocused();
    void rebuildSquelch();
    void showChoices();
    int32_t storedContact() const;
    int32_t nameIndex() const;

    ChannelEditorSettings settings_;
    CHData work_{};
    int32_t contact_ = 0;
    int16_t oldValid_ = 0;
    bool stored_ = false;
};

}  // namespace vesparin::windows
