/*
 * Builds the surroundings for a channel editor and opens it on a row or on the template. Tests
 * first fill records with channel() and contact() and adjust the template or sameName, then call
 * open() or openTemplate(), which take the settings at that moment. The editor works on the
 * fixture's own objects, so results are read back from data, state and channelTemplate.
 */
#pragma once
// A data set, list state, band set and channel template for the channel editor's rules, with
// the shipped English texts and a notifier that records the warnings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/windows/editors/channel_editor.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/maint/defaults/default_channel.h"
#include "model/maint/render/value_text.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"

namespace vesparin::windows::test {

class ChannelEditorTest : public ::testing::Test {
protected:
    ChannelEditorTest() : data(makeDataSet()) {
        const auto english = platform::ShippedFilesFolder() / "language" / "english.ini";
        platform::setLanguageFiles(english, english);
        // The band set has to come first, because the default channel is built from the receive
        // limits it puts into identity.
        SetBandSet(identity, 0);  // UHF 400-480, VHF 136-174
        BuildDefaultChannel(channelTemplate, bandRxLimitsOf(identity));
        state.CurListType = kListChannels;
    }

    ChannelEditorSettings settings(bool templateMode = false) {
        ChannelEditorSettings s;
        s.templateMode = templateMode;
        // Passed by address: a change to the template made before opening is seen by the editor,
        // and the editor writes its own template changes back here.
        s.channelTemplate = &channelTemplate;
        s.saveTemplate = [this](const CHData& t) {
            ++templateSaves;
            savedTemplate = t;
        };
        s.identity = &identity;
        // Copied when the settings are made, so a test must set sameName before it opens the
        // editor.
        s.sameName = sameName;
        s.channelAprs = true;
        return s;
    }

    // The editor on a 1-based row, loaded.
    std::unique_ptr<ChannelEditor> open(int32_t row) {
        state.CurRow[kListChannels] = row;
        auto editor = std::make_unique<ChannelEditor>(*data, state, settings());
        editor->load();
        return editor;
    }

    std::unique_ptr<ChannelEditor> openTemplate() {
        auto editor = std::make_unique<ChannelEditor>(*data, state, settings(true));
        editor->load();
        return editor;
    }

    CHData& channel(int index, std::u16string_view name, int16_t type = 0) {
        CHData& ch = data->Channels[static_cast<size_t>(index)];
        // The whole template is copied first, then the fields below replace its values. The
        // returned reference points into the data set, so tests can watch the record change.
        ch = channelTemplate;
        ch.ID = static_cast<int16_t>(index + 1);
        ch.Valid = 1;
        ch.Type = type;
        ch.RX_Fre = 438.5;
        ch.Name.assignWithNul(name);
        return ch;
    }

    ContactData& contact(int index, std::u16string_view name, int16_t callType, int32_t code) {
        ContactData& c = data->Contacts[static_cast<size_t>(index)];
        c.Valid = 1;
        c.ID = index + 1;
        c.Name.assignWithNul(name);
        c.Call_Type = callType;
        c.Code = code;
        return c;
    }

    static std::u16string text(int id) { return LangText16(id); }

    std::unique_ptr<DataSet> data;
    ListState state;
    ModelIdentityData identity;
    CHData channelTemplate{};
    CHData savedTemplate{};
    int templateSaves = 0;
    int16_t sameName = 0;
    vesparin::test::ScriptedNotifier notes;
};

}  // namespace vesparin::windows::test
