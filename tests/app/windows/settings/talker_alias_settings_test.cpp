// The talker alias dialog's rules: the shown lists, the 27-byte alias rule, and what OK makes
// of the transmit type and the alias text, which the dialog holds but does not show.
#include "app/windows/settings/talker_alias_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/settings_records.h"
#include "model/utf16.h"
#include "platform/system_locale.h"

namespace vesparin::settings {
namespace {

// Double-byte characters under code page 936.
const std::u16string kHan14 = u"\u4e00\u4e01\u4e02\u4e03\u4e04\u4e05\u4e06\u4e07\u4e08\u4e09\u4e0a\u4e0b\u4e0c\u4e0d";

class TalkerAliasTest : public ::testing::Test {
protected:
    TalkerAliasTest() : saved(platform::CurrentSystemLocale()) {
        platform::SetCurrentSystemLocale({"804", 936});
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.SctTxTalkAliasEn = 1;
        record.SctTxTalkAliasKind = 1;
        record.ExTxTalkAliasName.assign(u"BG1AB Ann");
        record.SctRxTalkAliasDis = 2;
        record.SctTalkAliasForm = 1;
        record.Reserved.fill(0xA5);
    }
    ~TalkerAliasTest() override { platform::SetCurrentSystemLocale(saved); }
    TxAliasData stored() {
        TxAliasData out = record;
        dialog.store(out);
        return out;
    }
    bool unchangedByOk() {
        dialog.load(record);
        const TxAliasData out = stored();
        return std::memcmp(&out, &record, sizeof out) == 0;
    }

    platform::SystemLocale saved;
    TxAliasData record{};
    TalkerAliasSettings dialog;
};

TEST_F(TalkerAliasTest, ListsShowTheirBytesAndOkStoresThem) {
    EXPECT_TRUE(unchangedByOk());
    EXPECT_EQ(dialog.list(0).position, 1);
    EXPECT_EQ(dialog.list(2).position, 2);
    EXPECT_EQ(dialog.list(3).position, 1);
    EXPECT_FALSE(dialog.list(kTalkerAliasKindList).visible);
    EXPECT_FALSE(dialog.alias().visible);
    record.SctRxTalkAliasDis = 7;
    record.SctTalkAliasForm = 3;
    dialog.load(record);
    EXPECT_EQ(dialog.list(2).position, 0);
    dialog.list(0).select(0);
    const TxAliasData out = stored();
    EXPECT_EQ(out.SctRxTalkAliasDis, 0);
    EXPECT_EQ(out.SctTalkAliasForm, 0);
    EXPECT_EQ(out.SctTxTalkAliasEn, 0);
}

// OK stores the held controls like the shown ones: a transmit type without an entry becomes
// 0, and the alias is stored as the box holds it (cut to 27 bytes, padded with blanks); an
// alias that reads the same keeps its stored form, a 0 and what lies behind it included.
TEST_F(TalkerAliasTest, HeldTypeAndAliasAreStoredAsTheHiddenControlsHoldThem) {
    struct Case {
        uint8_t kind;
        std::u16string alias;
        uint8_t storedKind;
        std::u16string storedAlias;
    };
    const Case cases[] = {
        {5, u"BG1AB Ann", 0, u"BG1AB Ann"},
        {1, u"BG1AB Ann", 1, u"BG1AB Ann"},
        {0, std::u16string(27, u'x'), 0, std::u16string(27, u'x')},
        {1, kHan14, 1, kHan14.substr(0, 13)},  // 28 bytes: cut to 27
        {1, u"  lead", 1, u"  lead"},          // leading blanks stay within the limit
        {1, u" " + kHan14, 1, kHan14.substr(0, 13)},
        {1, std::u16string(u"AB\0CD", 5), 1, std::u16string(u"AB\0CD", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.alias));
        record.SctTxTalkAliasKind = c.kind;
        record.ExTxTalkAliasName.assign(c.alias);
        dialog.load(record);
        const TxAliasData out = stored();
        EXPECT_EQ(out.SctTxTalkAliasKind, c.storedKind);
        TxAliasData expected = record;
        expected.SctTxTalkAliasKind = c.storedKind;
        expected.ExTxTalkAliasName.assign(c.storedAlias);
        EXPECT_EQ(std::memcmp(&out, &expected, sizeof out), 0) << "nothing else, the reserved bytes included";
    }
}

TEST_F(TalkerAliasTest, AliasTextIsCutToTwentySevenBytes) {
    struct Case {
        std::u16string typed;
        std::u16string shown;
    };
    const Case cases[] = {
        {std::u16string(27, u'x'), std::u16string(27, u'x')},
        {std::u16string(30, u'x'), std::u16string(27, u'x')},
        {u"  lead", u"  lead"},
        {kHan14, kHan14.substr(0, 13)},
        {u" " + kHan14, kHan14.substr(0, 13)},
        {u"A" + kHan14, u"A" + kHan14.substr(0, 13)},
    };
    for (const Case& c : cases) {
        dialog.load(record);
        dialog.alias().edit(c.typed);
        EXPECT_EQ(utf16ToUtf8(dialog.alias().text), utf16ToUtf8(c.shown)) << utf16ToUtf8(c.typed);
        EXPECT_EQ(utf16ToUtf8(stored().ExTxTalkAliasName.value()), utf16ToUtf8(c.shown)) << "an edit is stored";
    }
    record.ExTxTalkAliasName.assign(kHan14);
    dialog.load(record);
    EXPECT_EQ(dialog.alias().text, kHan14.substr(0, 13)) << "the stored alias meets the rule when shown";
    record.ExTxTalkAliasName.assign(std::u16string(u"AB\0CD", 5));
    dialog.load(record);
    EXPECT_EQ(dialog.alias().text, u"AB");
}

TEST_F(TalkerAliasTest, AnEditedTransmitTypeIsStored) {
    record.SctTxTalkAliasKind = 9;
    dialog.load(record);
    EXPECT_EQ(dialog.list(kTalkerAliasKindList).position, 0);
    EXPECT_EQ(stored().SctTxTalkAliasKind, 0);
    dialog.list(kTalkerAliasKindList).select(1);
    EXPECT_EQ(stored().SctTxTalkAliasKind, 1);
}

}  // namespace
}  // namespace vesparin::settings
