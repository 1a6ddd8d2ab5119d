// Opening a record editor and pressing Next through a few rows and then OK, without an edit,
// stores back what was loaded. The only differences allowed are the normalisations the
// editors are built to make; each is a named step of the table below, applied to the data as
// loaded to give the data expected. Three data sets: the default one, one decoded from a
// radio image of random storable values, and that one with every enumerated field the
// editors show as a list holding a value the list does not offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/editors/auto_rep_editor.h"
#include "app/windows/editors/call_book_editor.h"
#include "app/windows/editors/channel_editor.h"
#include "app/windows/editors/contact_editor.h"
#include "app/windows/editors/encrypt_code_editor.h"
#include "app/windows/editors/encrypt_key_editor.h"
#include "app/windows/editors/fm_editor.h"
#include "app/windows/editors/group_list_editor.h"
#include "app/windows/editors/message_editor.h"
#include "app/windows/editors/person_editor.h"
#include "app/windows/editors/position_zone_editor.h"
#include "app/windows/editors/roaming_channel_editor.h"
#include "app/windows/editors/roaming_zone_editor.h"
#include "app/windows/editors/scan_list_editor.h"
#include "app/windows/editors/zone_editor.h"
#include "editor_fixture.h"
#include "fixtures/full_data.h"
#include "fixtures/random_lists.h"
#include "model/identity/model_identity.h"
#include "model/maint/defaults/default_channel.h"
#include "model/maint/render/value_text.h"
#include "model/new_data.h"
#include "untouched_normalisations.h"
#include "model/list_records.h"

namespace vesparin::windows {
namespace {

enum class DataKind { Default, RandomImage, OutOfList };

const char* kindName(DataKind k) {
    switch (k) {
        case DataKind::Default: return "default data set";
        case DataKind::RandomImage: return "decoded random image";
        case DataKind::OutOfList: return "values outside the lists";
    }
    return "";
}

// One editor family: the list, how to open its editor, the first rows of the walks, and the
// normalisations a store of an untouched row makes (applied per stored entry).
struct EditorFamily {
    const char* name;
    ListType list;
    std::function<std::unique_ptr<RecordEditor>(DataSet&, ListState&)> open;
    std::vector<int32_t> walkStarts;  // each walk: Next from here, then OK on the last row
    std::vector<test::Normalisation> normalisations;
    std::vector<std::string> allowedTexts = {};  // messages a normalisation shows
};

template <class E>
auto opener() {
    return [](DataSet& d, ListState& s) -> std::unique_ptr<RecordEditor> { return std::make_unique<E>(d, s); };
}

// The editors run with the model identity as start-up sets it, the one the program has when
// the user opens them; whatever an earlier test left in it is put back afterwards.
class UntouchedOk : public test::EditorTest {
protected:
    UntouchedOk() : savedIdentity(ModelIdentity()) {
        InitModelIdentity(ModelIdentity());
        BuildDefaultChannel(channelTemplate, bandRxLimitsOf(identity));
    }
    ~UntouchedOk() override { ModelIdentity() = savedIdentity; }

    void build(DataKind kind, DataSet& set) {
        if (kind == DataKind::Default) {
            auto image = makeDataSet();
            InitNewData(set, *image, NewDataInputs{bandRxLimitsOf(identity), channelTemplate, 0});
            return;
        }
        auto generated = makeDataSet();
        test::FillFullDataSet(*generated, 39, 64);
        CommImage image;
        ASSERT_TRUE(test::EncodeAllLists(*generated, image));
        set = *generated;  // what the radio does not keep comes from the generated set
        ASSERT_TRUE(test::DecodeAllLists(image, set));
        if (kind == DataKind::OutOfList) test::PutValuesOutsideTheLists(set);
    }

public:
    std::unique_ptr<RecordEditor> openChannels(DataSet& d, ListState& s) {
        ChannelEditorSettings settings;
        settings.channelTemplate = &channelTemplate;
        settings.identity = &identity;
        settings.channelAprs = true;
        return std::make_unique<ChannelEditor>(d, s, settings);
    }

protected:
    // Walks up to three rows from start, Next while the next row is in use, then OK; returns
    // the entries stored. A walk starts only on a row in use.
    std::vector<int32_t> walk(const EditorFamily& family, int32_t start) {
        state.CurListType = family.list;
        state.ContactDbPage = 0;
        state.CurRow[static_cast<size_t>(family.list)] = start;
        auto editor = family.open(*data, state);
        editor->load();
        std::vector<int32_t> stored;
        for (int step = 0; step < 3; ++step) {
            const int32_t entry = editor->entryIndex();
            const bool last = step == 2 || !editor->nextEnabled() || !test::InUse(*data, family.list, entry + 1);
            const StoreResult result = last ? editor->ok() : editor->next();
            EXPECT_TRUE(result.stored()) << family.name << " row " << entry + 1 << " refused with " << result.textId;
            if (!result.stored()) break;
            stored.push_back(entry);
            if (last) break;
        }
        return stored;
    }

    ModelIdentityData savedIdentity;
    const ModelIdentityData& identity = ModelIdentity();
    CHData channelTemplate{};
};

std::vector<EditorFamily> families(UntouchedOk& t) {
    using namespace test;
    return {
        {"channels", kListChannels, [&t](DataSet& d, ListState& s) { return t.openChannels(d, s); }, {1, 4001},
         {kChannelNameRewritten, kChannelTonesAndSwitchesAsShown, kChannelContactResolved, kChannelRefsRepaired}},
        {"radio IDs", kListRadioIds, opener<PersonEditor>(), {1, 249}, {kRadioIdNameRewritten}},
        {"zones", kListZones, opener<ZoneEditor>(), {1, 249}, {kZoneNameRewritten, kZoneMembersAsShown, kZoneRefsRepaired}},
        {"scan lists", kListScanLists, opener<ScanListEditor>(), {1, 249},
         {kScanListNameRewritten, kScanListMembersAsShown, kScanListRevertSettled, kChannelScanRefsRepaired}},
        {"call book", kListCallBook, opener<CallBookEditor>(), {1, 127}, {kCallBookTextsRewritten}},
        {"contacts", kListContacts, opener<ContactEditor>(), {1, 9999}, {kContactTextsRewritten}},
        {"contact database", kListContactDb, opener<ContactEditor>(), {1, 9999}, {kContactTextsRewritten}},
        {"roaming zones", kListRoamZones, opener<RoamingZoneEditor>(), {1, 63},
         {kRoamZoneNameRewritten, kRoamZoneMembersAsShown, kRoamZoneRefsRepaired}},
        {"encryption codes", kListEncryptCodes, opener<EncryptCodeEditor>(), {1, 31}, {}},
        {"messages", kListPreSMS, opener<MessageEditor>(), {1, 99}, {kMessageTextRewritten}},
        {"received messages", kListMessages1, opener<MessageEditor>(), {1}, {}},
        {"FM channels", kListFM, opener<FmEditor>(), {1, 100}, {}},
        {"receive group lists", kListGroupLists, opener<GroupListEditor>(), {1, 249},
         {kGroupListNameRewritten, kGroupListMembersAsShown}},
        {"encryption keys", kListEncryptKeys, opener<EncryptKeyEditor>(), {1, 254}, {kKeyTextRewritten}},
        {"auto-repeater offsets", kListAutoRepFreqs, opener<AutoRepEditor>(), {1, 249}, {kOffsetAsShown}, {"T99023", "T99024"}},
        // A stored frequency outside the band set's limits is reported (text 2001) and kept.
        {"roaming channels", kListRoamChannels, opener<RoamingChannelEditor>(), {1, 249},
         {kRoamChannelNameRewritten, kRoamChannelFrequenciesSnapped}, {"T2001"}},
        {"position-based zones", kListZoneBars, opener<PositionZoneEditor>(), {1, 15}, {kPositionNumberInRange}},
    };
}

TEST_F(UntouchedOk, EveryRecordEditorStoresBackWhatItLoadedButItsNormalisations) {
    auto loaded = makeDataSet();
    auto expected = makeDataSet();
    for (DataKind kind : {DataKind::Default, DataKind::RandomImage, DataKind::OutOfList}) {
        build(kind, *loaded);
        for (const EditorFamily& family : families(*this)) {
            for (int32_t start : family.walkStarts) {
                SCOPED_TRACE(std::string(family.name) + ", " + kindName(kind) + ", from row " + std::to_string(start));
                if (!test::InUse(*loaded, family.list, start - 1)) continue;
                *data = *loaded;
                *expected = *loaded;
                const std::vector<int32_t> stored = walk(family, start);
                for (int32_t entry : stored)
                    for (const test::Normalisation& n : family.normalisations) n.apply(*expected, family.list, entry);
                const std::vector<std::string> differences = test::DifferingEntries(*expected, *data);
                EXPECT_TRUE(differences.empty()) << test::Joined(differences);
                for (const std::string& text : shown())
                    EXPECT_NE(std::find(family.allowedTexts.begin(), family.allowedTexts.end(), text),
                              family.allowedTexts.end())
                        << text;
            }
        }
    }
}

}  // namespace
}  // namespace vesparin::windows
