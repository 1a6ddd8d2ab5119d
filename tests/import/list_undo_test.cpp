// A list section is written in one pass, noting what it changes; a refused tree puts every
// list back byte for byte, whether the entries were fresh, held other data, or were so many
// that the apply checks the section first instead.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "datafile/data_copies.h"
#include "import/apply/list_undo.h"
#include "import/data_from_standard.h"
#include "model/dataset.h"
#include "model/list_resets.h"
#include "support/tree_builder.h"

namespace vesparin::import {
namespace {

using testing::TreeBuilder;

bool sameBytes(const DataSet& a, const DataSet& b) {
    return std::memcmp(static_cast<const void*>(a.ContactDb.data()), static_cast<const void*>(b.ContactDb.data()),
                       sizeof(a.ContactDb)) == 0 &&
           std::memcmp(static_cast<const void*>(a.Channels.data()), static_cast<const void*>(b.Channels.data()),
                       sizeof(a.Channels)) == 0 &&
           std::memcmp(static_cast<const void*>(a.EncryptCodes.data()),
                       static_cast<const void*>(b.EncryptCodes.data()), sizeof(a.EncryptCodes)) == 0;
}

// What the open data holds in its contact database.
enum class Open { NewData, OtherDatabase };

void fillOpen(DataSet& d, Open open) {
    InitContactDatabase(d);
    if (open == Open::NewData) return;
    for (std::size_t i = 0; i < d.ContactDb.size(); ++i) {
        d.ContactDb[i].Valid = 1;
        d.ContactDb[i].Code = static_cast<int32_t>(7000000 + i);
    }
    d.Channels[3].Valid = 1;
    d.EncryptCodes[2] = {17, 18};
}

// Contact database entries 0 .. entries - 1, the last one twice (a later item overwrites the
// fields it names); a bad tree ends with a refused value.
void buildTree(StandardTree& tree, int entries, bool bad) {
    TreeBuilder b(tree);
    const int32_t rx = b.section("RX_Contacts");
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        const int32_t item = b.add(rx, "RX_Contact", n);
        b.add(item, "Valid", "1");
        b.add(item, "Code", std::to_string(1000 + i));
        b.add(item, "Name", "N" + n);
    }
    b.item(rx, "RX_Contact", entries - 1, "Ring", "2");
    b.item(b.section("Channel"), "CH", 0, "Valid", "1");
    b.item(b.section("EMG_Codes"), "EMG_Code", 1, "Code_N", "44");
    if (bad) b.item(b.section("Contacts"), "Contact", 0, "Ring", "x");
}

struct Case {
    const char* what;
    Open open;
    int entries;  // 100000 changed entries of other data outgrow the one-pass record
    std::size_t copyBound = kListUndoCopyBound;  // lowered, a few entries outgrow it
};

class ListUndoTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { SetListUndoCopyBound(GetParam().copyBound); }
    void TearDown() override { SetListUndoCopyBound(kListUndoCopyBound); }
};

TEST_P(ListUndoTest, ARefusedTreeLeavesEveryListByteForByte) {
    const Case& c = GetParam();
    auto before = makeDataSet(), d = makeDataSet();
    fillOpen(*before, c.open);
    *d = *before;
    StandardTree tree;
    buildTree(tree, c.entries, true);
    std::string fault;
    EXPECT_FALSE(DataFromStandard(tree, kOwnModelText, *d, &fault));
    EXPECT_EQ(fault, "Contacts: Ring \"x\": not a number");
    EXPECT_TRUE(sameBytes(*d, *before));
    EXPECT_FALSE(datafile::IsDataChanged(*d, *before));
}

TEST_P(ListUndoTest, AnAcceptedTreeWritesTheSameWhateverWasOpen) {
    const Case& c = GetParam();
    auto d = makeDataSet();
    fillOpen(*d, c.open);
    const int32_t otherCode = d->ContactDb[c.entries].Code;
    StandardTree tree;
    buildTree(tree, c.entries, false);
    ASSERT_TRUE(DataFromStandard(tree, kOwnModelText, *d));
    for (int i : {0, c.entries / 2, c.entries - 1}) {
        const ContactData& e = d->ContactDb[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.Valid, 1) << i;
        EXPECT_EQ(e.Code, 1000 + i) << i;
        const std::string n = std::to_string(i);
        EXPECT_EQ(e.Name.utf8(), "N" + n) << i;
        EXPECT_EQ(e.Ring, i == c.entries - 1 ? 2 : 0) << i;
    }
    // An entry no item names keeps its content, out of use.
    EXPECT_EQ(d->ContactDb[static_cast<std::size_t>(c.entries)].Valid, 0);
    EXPECT_EQ(d->ContactDb[static_cast<std::size_t>(c.entries)].Code, otherCode);
    EXPECT_EQ(d->Channels[0].Valid, 1);
    EXPECT_EQ(d->Channels[3].Valid, 0);
    EXPECT_EQ(d->EncryptCodes[1].Code_N, 44);
    EXPECT_EQ(d->EncryptCodes[2].Code_N, 65535);
}

INSTANTIATE_TEST_SUITE_P(
    OpenData, ListUndoTest,
    ::testing::Values(Case{"new data, few entries", Open::NewData, 10},
                      Case{"new data, many entries", Open::NewData, 100000},
                      Case{"other database, few entries", Open::OtherDatabase, 10},
                      Case{"other database past the record's bound", Open::OtherDatabase, 100000},
                      Case{"other database past a lowered bound", Open::OtherDatabase, 10, 1000},
                      Case{"new data under a lowered bound", Open::NewData, 10, 1000}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace vesparin::import
