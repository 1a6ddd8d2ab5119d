#pragma once
// A zeroed data set with a few entries in use, for the tests of the member editors, and a
// byte-for-byte record snapshot to show what a step did not change.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/utf16.h"
#include "scripted_notifier.h"

namespace vesparin::test {

struct MemberEditorData {
    std::unique_ptr<DataSet> data = makeDataSet();
    DataSet& d = *data;
    ListState state;
    ScriptedNotifier notes;

    // The editor of a list opened on entry index (row index + 1), loaded.
    template <class Editor>
    std::unique_ptr<Editor> open(ListType type, int32_t index) {
        state.CurListType = type;
        state.CurRow[static_cast<size_t>(type)] = index + 1;
        auto editor = std::make_unique<Editor>(d, state);
        editor->load();
        return editor;
    }

    void channel(int32_t index, std::u16string_view name) {
        CHData& c = d.Channels[static_cast<size_t>(index)];
        c.ID = static_cast<int16_t>(index + 1);
        c.Valid = 1;
        c.Name.assignWithNul(name);
    }
    void channels(int32_t count) {  // channels 0..count-1, named "Ch<index>"
        for (int32_t i = 0; i < count; ++i) channel(i, utf8ToUtf16("Ch" + std::to_string(i)));
    }
    void roamChannel(int32_t index, std::u16string_view name, double rx = 430.0, double tx = 435.0) {
        WanderCHData& w = d.RoamChannels[static_cast<size_t>(index)];
        w.Valid = 1;
        w.RX_Freq = rx;
        w.TX_Freq = tx;
        w.WCName.assign(name);
    }
    void contact(int32_t index, std::u16string_view name, int32_t code, int16_t callType = 1) {
        ContactData& c = d.Contacts[static_cast<size_t>(index)];
        c.ID = index + 1;
        c.Valid = 1;
        c.Call_Type = callType;
        c.Code = code;
        c.Name.assignWithNul(name);
    }
    void zone(int32_t index, std::u16string_view name, const std::vector<int16_t>& members) {
        ZoneData& z = d.Zones[static_cast<size_t>(index)];
        z.ID = static_cast<int16_t>(index + 1);
        z.Valid = 1;
        z.ZoneName.assignWithNul(name);
        z.CH_Index.fill(-1);
        z.CHs = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < members.size(); ++i) z.CH_Index[i] = members[i];
    }
};

template <class Record>
std::vector<unsigned char> bytesOf(const Record& r) {
    std::vector<unsigned char> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

}  // namespace vesparin::test
