/*
 * Checks the default channel from the built-in template to the file and back, and its use for a
 * new row. Loading falls back to a template built from the band limits when the file is missing,
 * too short or cannot be read whole. Saving writes a 220-byte record, keeps anything an older file
 * holds behind it, and returns false without touching a file it could not read whole. Tests that
 * use files work in a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "file_io_faults.h"
#include "maint_fixture.h"
#include "model/maint/defaults/default_channel.h"
#include "platform/file_read.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

// The third band is absent here, with -299 as both of its limits.
BandRxLimits uhfVhf() {
    BandRxLimits limits;
    limits.RxLow = {400, 136, -299};
    limits.RxHigh = {480, 174, -299};
    return limits;
}

TEST(DefaultChannel, BuiltFromTheBandLimitsWhenNoFileExists) {
    test::TempDir dir;
    CHData ch{};
    ch.rec_only = 7;  // the build leaves fields it does not set
    LoadDefaultChannel(ch, dir / "Default.ini", uhfVhf());
    // The middle of the first band: (400 + 480) / 2.
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 440.0);
    EXPECT_EQ(ch.Type, 1);
    EXPECT_EQ(ch.Power, 2);
    EXPECT_EQ(ch.Dec_DCS, 17);
    EXPECT_EQ(ch.Enc_DCS, 17);
    EXPECT_EQ(ch.Define_CTCSS, 2511);
    EXPECT_EQ(ch.ScanList, 255);
    EXPECT_EQ(ch.CC, 1);
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_EQ(ch.Name.value(), u"Channel 1");
    EXPECT_EQ(ch.rec_only, 7);
    EXPECT_FALSE(std::filesystem::exists(dir / "Default.ini"));  // the built-in template is not written
}

TEST(DefaultChannel, FileRoundTripIsTwoHundredTwentyBytes) {
    test::TempDir dir;
    CHData ch{};
    BuildDefaultChannel(ch, uhfVhf());
    const std::u16string home = u"Home";
    ch.Name.assignWithNul(home);
    // Negative numbers, fractions and both ends of the reserved bytes are set, so that a lost sign
    // or a field at the wrong offset shows up after loading.
    ch.RX_Fre = 145.525, ch.Offset_Fre = 0.6, ch.Dup = 2, ch.Call_ID = 9999, ch.Call_ID_Raw = -1;
    ch.Offset_Fre_Ex = -120, ch.NormalEmgCode = 32, ch.Reserved38 = 0x1234;
    ch.Reserved57[0] = 0xAB, ch.Reserved57[85] = 0xCD;
    ASSERT_TRUE(SaveDefaultChannel(ch, dir / "Default.ini"));
    const auto bytes = platform::ReadWholeFile(dir / "Default.ini");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 220u);
    // The name starts at byte 94 with one byte for each character here, although it is UTF-16 in
    // memory.
    EXPECT_EQ(bytes->substr(94, 5), std::string("Home\0", 5));
    // The reserved bytes fill the end of the record: 134 + 85 = 219 is the last of its 220 bytes.
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[134]), 0xAB);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[219]), 0xCD);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[12]), 2);  // Dup, little-endian
    CHData back{};
    LoadDefaultChannel(back, dir / "Default.ini", uhfVhf());
    EXPECT_EQ(back.Name.value(), u"Home");
    EXPECT_DOUBLE_EQ(back.RX_Fre, 145.525);
    EXPECT_DOUBLE_EQ(back.Offset_Fre, 0.6);
    EXPECT_EQ(back.Call_ID, 9999);
    EXPECT_EQ(back.Call_ID_Raw, -1);
    EXPECT_EQ(back.Offset_Fre_Ex, -120);
    EXPECT_EQ(back.NormalEmgCode, 32);
    EXPECT_EQ(back.Reserved38, 0x1234);
    EXPECT_EQ(back.Reserved57, ch.Reserved57);
    // Comparing the encoded forms also covers the stored fields that are not checked one by one
    // above.
    EXPECT_EQ(EncodeDefaultChannel(back), EncodeDefaultChannel(ch));
}

// The record goes over the first 220 bytes; an older file's further bytes stay, a shorter
// file is replaced whole.
TEST(DefaultChannel, SavingOverAnOlderFileKeepsTheBytesAfterTheRecord) {
    struct Case {
        size_t oldSize;
        size_t newSize;
    };
    // 221 leaves a single byte behind the record, 220 leaves none, and 100 has to grow to the full
    // record size.
    for (Case c : {Case{300, 300}, Case{221, 221}, Case{220, 220}, Case{100, 220}}) {
        SCOPED_TRACE(c.oldSize);
        test::TempDir dir;
        std::string old(c.oldSize, '\0');
        // Neighbouring bytes differ, so a tail that moved by one would be noticed: byte 220 is
        // 1541 cut to 8 bits, which is 5, and byte 221 is 12.
        for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<char>(i * 7 + 1);
        std::ofstream(dir / "Default.ini", std::ios::binary) << old;
        CHData ch{};
        BuildDefaultChannel(ch, uhfVhf());
        ASSERT_TRUE(SaveDefaultChannel(ch, dir / "Default.ini"));
        const auto bytes = platform::ReadWholeFile(dir / "Default.ini");
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), c.newSize);
        const auto record = EncodeDefaultChannel(ch);
        EXPECT_EQ(bytes->substr(0, 220), std::string(record.begin(), record.end()));
        if (c.oldSize > 220) {
            EXPECT_EQ(bytes->substr(220), old.substr(220));
        }
    }
}

TEST(DefaultChannel, ShortOrUnreadableFileGivesTheBuiltInTemplate) {
    test::TempDir dir;
    // 100 bytes are fewer than the record needs, so none of them may reach the channel.
    std::ofstream(dir / "Default.ini", std::ios::binary) << std::string(100, '\x7F');
    CHData ch{};
    LoadDefaultChannel(ch, dir / "Default.ini", uhfVhf());
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 440.0);
    // A folder under the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(dir / "Folder.ini");
    CHData other{};
    LoadDefaultChannel(other, dir / "Folder.ini", uhfVhf());
    EXPECT_EQ(other.Name.value(), u"Channel 1");
    // The parent folder does not exist, so the file cannot be created and the save reports
    // failure.
    EXPECT_FALSE(SaveDefaultChannel(ch, dir / "missing" / "Default.ini"));
}

// A file that cannot be read whole (a read error at its end, or rewritten under every read)
// gives the built-in template, and a save does not replace it: its bytes after the record
// would be lost.
TEST(DefaultChannel, FileThatCannotBeReadWholeGivesTheTemplateAndIsKept) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "Default.ini";
    CHData stored{};
    BuildDefaultChannel(stored, uhfVhf());
    // Differs from the template's 440.0, so the check below tells whether the file was used.
    stored.RX_Fre = 145.525;
    const auto record = EncodeDefaultChannel(stored);
    // A complete record with 30 more bytes: the size gives no reason to reject the file, so the
    // outcome depends on the read fault alone.
    const std::string old = std::string(record.begin(), record.end()) + std::string(30, '\x55');
    std::ofstream(file, std::ios::binary) << old;
    const std::pair<const char*, platform::FileIoHooks> faults[] = {
        {"read error at the end", test::FailingReadAtEnd(file)},
        {"rewritten under every read", test::RewrittenWhileRead(file, -1, test::Rewrite::SameBytes)},
    };
    for (const auto& [what, hooks] : faults) {
        SCOPED_TRACE(what);
        // Lives for one pass only, so no fault object remains when the file is read after the
        // loop.
        const test::FileIoFaults fault(hooks);
        CHData ch{};
        LoadDefaultChannel(ch, file, uhfVhf());
        EXPECT_DOUBLE_EQ(ch.RX_Fre, 440.0);
        EXPECT_FALSE(SaveDefaultChannel(ch, file));
    }
    // Neither failed save changed a byte, the 30 after the record included.
    EXPECT_EQ(platform::ReadWholeFile(file), old);
}

TEST(DefaultChannel, RecordForARowIsUnusedAndUniquelyNamed) {
    test::MaintData t;
    // This entry belongs to row 6. Row 5 therefore finds "Channel 1" taken and moves on to
    // "Channel 2", while row 6 may keep the name.
    t.channel(5, u"Channel 1");
    CHData templ{};
    BuildDefaultChannel(templ, uhfVhf());
    CHData out{};
    GetDefaultChannelRecord(t.d(), templ, out, 5);
    EXPECT_EQ(out.ID, 5);
    // The template itself is marked as used, so the flag has to be cleared for the row.
    EXPECT_EQ(out.Valid, 0);
    EXPECT_EQ(out.Name.value(), u"Channel 2");
    GetDefaultChannelRecord(t.d(), templ, out, 6);  // its own entry does not count
    EXPECT_EQ(out.Name.value(), u"Channel 1");
}

}  // namespace
}  // namespace vesparin
