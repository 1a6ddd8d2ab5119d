// One wording per value: for every enumerated field of a channel and a contact and every
// value it takes, the main window's grid, the record editor's choice and the list file
// (CSV) name the value alike, in every shipped language. The list file's wording is the
// one other tools' files carry, so a mismatch is fixed on the grid's or editor's side.
// Places differ only by their own rules: the grid's signalling cell adds the code number,
// the list file writes the time slot as its number alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/editors/channel_editor.h"
#include "app/windows/editors/contact_editor.h"
#include "listio/csv_line.h"
#include "listio/export_lines.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/maint/render/row_texts.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "shipped_language.h"

namespace vesparin {
namespace {

using windows::ChannelEditor;
using windows::ChannelEditorSettings;

std::string u8(std::u16string_view s) { return utf16ToUtf8(s); }

// The field of a list-file line under the header text given.
std::u16string csvField(listio::PortListType type, const DataSet& data, std::u16string_view header) {
    const auto headers = listio::SplitCsvLine(listio::GetExportHeaderLine(type), type).fields;
    const auto values = listio::SplitCsvLine(listio::GetExportDataLine(data, type, 1), type).fields;
    for (size_t i = 0; i < headers.size() && i < values.size(); ++i)
        if (headers[i] == header) return values[i];
    ADD_FAILURE() << "no list-file column " << u8(header);
    return {};
}

// A grid cell without what the grid adds by its own rule (a code number after a blank).
std::u16string withoutCodeNumber(std::u16string cell) {
    const auto blank = cell.rfind(u' ');
    if (blank != std::u16string::npos && cell.find_first_not_of(u"0123456789", blank + 1) == std::u16string::npos)
        cell.erase(blank);
    return cell;
}

struct ChannelField {
    const char* name;
    int values;                       // 0 .. values - 1
    std::function<void(CHData&, int)> set;
    int gridColumn;                   // -1: not in the grid
    int editorChoice;                 // element of the editor's choice lists
    std::u16string csvHeader;         // filled per language
    std::function<std::u16string()> header;
    bool slotNumber = false;          // the list file writes the number the editor's text ends with
};

std::vector<ChannelField> channelFields() {
    using namespace windows;
    auto h = [](int id) { return [id] { return LangText16(id); }; };
    return {
        {"Type", 4, [](CHData& c, int v) { c.Type = static_cast<int16_t>(v); }, 3, kChoiceType, {}, h(20020)},
        {"Power", 4, [](CHData& c, int v) { c.Power = static_cast<int16_t>(v); }, 4, kChoicePower, {}, h(20021)},
        {"WN", 2, [](CHData& c, int v) { c.WN = static_cast<int16_t>(v); }, 5, kChoiceBandwidth, {}, h(20022)},
        {"RPGA", 4, [](CHData& c, int v) { c.RPGA = static_cast<int16_t>(v); }, 11, kChoiceSignalling, {}, h(20029)},
        {"RepLock (even type)", 3, [](CHData& c, int v) { c.Type = 0, c.RepLock = static_cast<int16_t>(v); }, -1,
         kChoiceBusyLock, {}, [] { return LangText16(20027) + u"/" + LangText16(20081); }},
        {"RepLock (odd type)", 4, [](CHData& c, int v) { c.Type = 1, c.RepLock = static_cast<int16_t>(v); }, -1,
         kChoiceBusyLock, {}, [] { return LangText16(20027) + u"/" + LangText16(20081); }},
        {"SQLCON", 5,
         [](CHData& c, int v) { c.Dec_Type = 1, c.RPGA = 1, c.SQLCON = static_cast<int16_t>(v); }, -1,
         kChoiceSquelch, {}, h(20028)},
        {"Ptt_ID", 4, [](CHData& c, int v) { c.Ptt_ID = static_cast<int16_t>(v); }, -1, kChoicePttId, {}, h(20033)},
        {"Slot", 2, [](CHData& c, int v) { c.Slot = static_cast<int16_t>(v); }, -1, kChoiceSlot, {}, h(20035), true},
        {"EMG_Kind", 2, [](CHData& c, int v) { c.EMG_Kind = static_cast<int16_t>(v); }, -1, kChoiceEncryptionType,
         {}, h(20039)},
        {"AprsUpDate", 3, [](CHData& c, int v) { c.AprsUpDate = static_cast<uint8_t>(v); }, -1,
         kChoiceAnalogAprsPtt, {}, h(20151)},
        {"DigiAprsUpDate", 2, [](CHData& c, int v) { c.DigiAprsUpDate = static_cast<uint8_t>(v); }, -1,
         kChoiceDigitalAprsPtt, {}, h(20152)},
        {"AprsUpKind", 3, [](CHData& c, int v) { c.AprsUpKind = static_cast<uint8_t>(v); }, -1,
         kChoiceAprsReportType, {}, h(20153)},
    };
}

class ValueWording : public ::testing::TestWithParam<int> {
protected:
    ValueWording() : data(makeDataSet()), languageFile(test::ShippedLanguageName(GetParam())) {
        test::UseShippedLanguage(GetParam());
    }
    ~ValueWording() override { test::UseShippedLanguage(1); }

    std::unique_ptr<DataSet> data;
    std::string languageFile;
};

TEST_P(ValueWording, ChannelValuesReadAlikeInGridEditorAndListFile) {
    for (ChannelField& field : channelFields()) {
        const std::u16string header = field.header();
        for (int v = 0; v < field.values; ++v) {
            SCOPED_TRACE(languageFile + ": " + field.name + " " + std::to_string(v));
            CHData& ch = data->Channels[0];
            ch = CHData{};
            ch.Valid = 1;
            ch.RX_Fre = 438.5;
            ch.ScanList = 255;
            field.set(ch, v);

            ListState state{};
            state.CurListType = kListChannels;
            state.CurRow[kListChannels] = 1;
            ChannelEditorSettings settings;
            settings.channelAprs = true;
            ChannelEditor editor(*data, state, settings);
            editor.load();
            const std::u16string shown(editor.controls.choice[static_cast<size_t>(field.editorChoice)].text());
            const std::u16string written = csvField(listio::kPortChannels, *data, header);

            if (field.slotNumber) {
                EXPECT_TRUE(shown.ends_with(written)) << u8(shown) << " / " << u8(written);
            } else {
                EXPECT_EQ(u8(shown), u8(written));
            }
            if (field.gridColumn >= 0) {
                const auto cells = ShowGridRowByData(*data, kListChannels, 1);
                EXPECT_EQ(u8(withoutCodeNumber(cells[static_cast<size_t>(field.gridColumn)])), u8(written));
            }
        }
    }
}

TEST_P(ValueWording, ContactValuesReadAlikeInGridEditorAndListFile) {
    struct Case {
        int16_t callType, ring, friendMark;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1}, {1, 0, 0}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(languageFile + ": call type " + std::to_string(c.callType) + ", alert " + std::to_string(c.ring) +
                     ", friend " + std::to_string(c.friendMark));
        ContactData& contact = data->Contacts[0];
        contact = ContactData{};
        contact.Valid = 1;
        contact.Code = c.callType == 2 ? 16777215 : 1234;
        contact.Call_Type = c.callType;
        contact.Ring = c.ring;
        contact.MyFriend = c.friendMark;
        contact.Name.assign(u"Someone");

        ListState state{};
        state.CurListType = kListContacts;
        state.CurRow[kListContacts] = 1;
        windows::ContactEditor editor(*data, state);
        editor.load();
        const auto cells = ShowGridRowByData(*data, kListContacts, 1);

        const std::u16string callTypeCsv = csvField(listio::kPortContacts, *data, LangText16(10505));
        EXPECT_EQ(u8(cells[5]), u8(callTypeCsv));
        EXPECT_EQ(u8(editor.callType.text()), u8(callTypeCsv));
        const std::u16string alertCsv = csvField(listio::kPortContacts, *data, LangText16(10502));
        EXPECT_EQ(u8(cells[2]), u8(alertCsv));
        if (c.callType == 0) {
            EXPECT_EQ(u8(editor.ring.text()), u8(alertCsv));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ValueWording, ::testing::Range(1, 7), test::LanguageParamName);

}  // namespace
}  // namespace vesparin
