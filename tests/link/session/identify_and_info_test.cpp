// The identify reply, the model check, the password comparison and the information block,
// each on bytes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "radio/link/session/identify.h"
#include "radio/link/session/password.h"
#include "radio/link/session/radio_info_block.h"
#include "radio/link/session/transfer_plan.h"

namespace vesparin {
namespace {

// Feeds hand-built bytes to the identify parser, the model check, the password comparison and the
// information block decoder, so no port or simulated radio takes part. The reply test gets its 16
// bytes from this builder: 'I', seven model bytes, the band at 8, four version bytes from 9 and
// the closing 0x06 at 15. Longer texts are cut to their field and shorter ones leave zeros behind
// them. The other tests fill an identity record, a password unit or an image directly.
std::vector<uint8_t> identifyBytes(std::string_view model, uint8_t band, std::vector<uint8_t> version) {
    std::vector<uint8_t> r(16, 0);
    r[0] = 'I';
    for (size_t i = 0; i < model.size() && i < 7; ++i) r[1 + i] = static_cast<uint8_t>(model[i]);
    r[8] = band;
    for (size_t i = 0; i < version.size() && i < 4; ++i) r[9 + i] = version[i];
    r[15] = 0x06;
    return r;
}

TEST(Identify, ReplyFieldsAndFrame) {
    auto r = identifyBytes("VESPARN", 4, {'V', '1', 0x00, '0'});
    const auto parsed = ParseIdentifyBytes(r, 0);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->modelText, "VESPARN");
    EXPECT_EQ(parsed->bandCode, 4);
    EXPECT_EQ(parsed->versionText, "V10");  // the zero byte is skipped, the fourth still counts
    // r[3] is the third model letter, so the text ends there and keeps only r[1] and r[2],
    // although the later letters are still in the reply.
    r[3] = 0xFF;
    EXPECT_EQ(ParseIdentifyBytes(r, 0)->modelText, "VE");
    std::vector<uint8_t> echoed(7 + r.size(), 'P');  // the echo, then the reply
    std::copy(r.begin(), r.end(), echoed.begin() + 7);
    EXPECT_TRUE(ParseIdentifyBytes(echoed, 7));
    // A closing byte other than 0x06 refuses the whole reply, even with its fields intact.
    r[15] = 0x15;
    EXPECT_FALSE(ParseIdentifyBytes(r, 0));
    // This leaves 15 bytes, one short of a full reply.
    r.pop_back();
    EXPECT_FALSE(ParseIdentifyBytes(r, 0));
}

TEST(Identify, ModelCheckDecisions) {
    const struct {
        const char* model;
        const char* version;
        // The two bands must agree for a write only: radio 5 against data 0 passes a read, while 3
        // against 0 refuses a write with 99111.
        int radioBand, dataBand, operation;
        bool accepted;
        // Order matters: a radio wrong in both model and band reports 99107 and then 99111, so the
        // check goes on after the first mismatch.
        std::vector<int> messages;
    } cases[] = {
        {"VESPARN", "V100", 0, 0, op::Read, true, {}},
        {"VESPARN", "V100", 2, 2, op::Write, true, {}},
        {"VESPARN", "V100", 5, 0, op::Read, true, {}},  // a read takes the radio's band
        {"VESPARN", "V101", 0, 0, op::Read, false, {99107}},
        {"VESPARIN", "V100", 0, 0, op::Read, true, {}},
        {"VESPARIN", "V200", 0, 0, op::Read, false, {99110}},
        {"VESPARI", "V100", 0, 0, op::RadioInfo, false, {99107}},
        {"VESPARN", "V100", 3, 0, op::Write, false, {99111}},
        {"OTHER", "V100", 3, 0, op::Write, false, {99107, 99111}},
    };
    for (const auto& c : cases) {
        ModelIdentityData id;
        id.ModelText = c.model, id.VersionText = c.version;
        id.RadioBandSet = static_cast<int16_t>(c.radioBand), id.BandSet = static_cast<int16_t>(c.dataBand);
        const ModelCheck check = CheckRadioModelMatch(id, c.operation);
        EXPECT_EQ(check.accepted, c.accepted) << c.model << " " << c.version;
        EXPECT_EQ(check.messages, c.messages) << c.model << " " << c.version;
    }
}

TEST(Identify, GetModelTakesAKnownBandOnly) {
    ModelIdentityData id;
    InitModelIdentity(id);
    TakeIdentify({"VESPARN", 2, "V100"}, id);
    ASSERT_TRUE(GetModel(id));
    EXPECT_EQ(id.BandSet, 2);
    EXPECT_EQ(id.BandText, id.RadioBandText);
    // The second identify carries a band GetModel does not know; the failure must leave BandSet at
    // the 2 taken before.
    TakeIdentify({"VESPARN", 99, "V100"}, id);
    EXPECT_FALSE(GetModel(id));
    EXPECT_EQ(id.BandSet, 2);
}

TEST(Password, RadioPasswordAgainstTyped) {
    const struct {
        std::vector<uint8_t> bytes;  // bytes 8..11 of the unit
        std::u16string typed;
        bool passes;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, u"", true},
        {{0x00, '1', '2', '3'}, u"x", true},        // the first byte ends it: no password
        {{'1', '2', 0x00, '9'}, u"12", true},
        {{'1', '2', 0x00, '9'}, u"129", false},
        {{'a', 'b', 'c', ' '}, u"abc", true},       // the trailing blank is trimmed
        {{'A', 'b', 'c', 'd'}, u"abcd", false},     // letter case counts
        {{'A', 'b', 'c', 'd'}, u"Abcd", true},
        {{'1', '2', '3', '4'}, u"", false},
    };
    for (const auto& c : cases) {
        // The password takes bytes 8 to 11 and the rest of the unit stays zero.
        std::array<uint8_t, 16> unit{};
        std::copy(c.bytes.begin(), c.bytes.end(), unit.begin() + 8);
        EXPECT_EQ(CheckRadioPassWord(unit, c.typed), c.passes) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(Password, OnlyThePasswordUnitRunsTheStep) {
    // Bytes 1 to 4 hold the address, high byte first: 0x02FA0020, with 0x10 for its 16 bytes.
    // Changing frame[4] to 0x30 names the next unit, which must not start the password step.
    std::vector<uint8_t> frame{'W', 0x02, 0xFA, 0x00, 0x20, 0x10};
    EXPECT_TRUE(IsInfoBlockReply(frame, 0));
    frame[4] = 0x30;
    EXPECT_FALSE(IsInfoBlockReply(frame, 0));
    // A frame cut off inside its address is turned down, not read past its end.
    EXPECT_FALSE(IsInfoBlockReply(std::vector<uint8_t>{'W', 2}, 0));
}

TEST(RadioInfoBlock, TextsEndAsTheirFieldsSay) {
    CommImage image;
    image.write(0x02FA0010, std::vector<uint8_t>{'V', 'E', 'S', 0xFF, 'X'});
    image.write(0x02FA002C, std::vector<uint8_t>{'8', '6', 0x00, '1'});
    // The serial number has no terminator here, so only the field length keeps it from running
    // into the date at 0x02FA0040.
    image.fill(0x02FA0030, 16, 'S');                           // no 0x00: all 16
    image.write(0x02FA0040, std::vector<uint8_t>{'2', 0xFF, '4', 0x00, '9'});
    image.fill(0x02FA0050, 16, 'M');                           // only 8 belong to the field
    image.write(0x02FA0060, std::vector<uint8_t>{'d', 'a', 't', 'e', ' ', ' '});
    // 0xB0 plus 80 is 0x100, so this field reaches exactly to the end of the 256-byte block.
    image.fill(0x02FA00B0, 80, 'r');
    RadioInfoData info{};
    // The block holds no band, so decoding must leave this value as it was.
    info.BandIndex = 7;
    GetEMGFromCommData(image, info);
    EXPECT_EQ(info.RadioModel, u"VES");
    EXPECT_EQ(info.AreaCode, u"86");
    EXPECT_EQ(info.SerialNumber.value(), u"SSSSSSSSSSSSSSSS");
    EXPECT_EQ(info.ProductDate.value(), u"2\u00FF4");  // 0xFF is a character here
    EXPECT_EQ(info.ManufactureCode.value(), u"MMMMMMMM");
    EXPECT_EQ(info.MaintainDate.value(), u"date");
    EXPECT_EQ(info.MaintainReason.value().size(), 80u);
    EXPECT_EQ(info.BandIndex, 7);
}

TEST(RadioInfoBlock, ErasedBytesAtTheEndOfAFieldAreNoText) {
    CommImage image;
    // The fill comes first, as it would wipe the texts written below.
    image.fill(0x02FA0000, 256, 0xFF);  // a block the factory never wrote
    image.write(0x02FA0060, std::vector<uint8_t>{'d', 'a', 't', 'e'});
    // The 0xFF after '2' has text behind it and stays; those after '4' run to the end of the field
    // and are dropped.
    image.write(0x02FA0040, std::vector<uint8_t>{'2', 0xFF, '4'});
    RadioInfoData info{};
    GetEMGFromCommData(image, info);
    EXPECT_TRUE(info.RadioModel.empty());
    EXPECT_TRUE(info.AreaCode.empty());
    EXPECT_EQ(info.SerialNumber.value(), u"");
    EXPECT_EQ(info.ManufactureCode.value(), u"");
    EXPECT_EQ(info.MaintainReason.value(), u"");
    EXPECT_EQ(info.MaintainDate.value(), u"date");
    EXPECT_EQ(info.ProductDate.value(), u"2\u00FF4");  // inside the text it stays a character
}

}  // namespace
}  // namespace vesparin
