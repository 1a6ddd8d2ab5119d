// Damaged and hostile legacy files are refused with language text 99113 and change nothing.
#include <gtest/gtest.h>

#include <functional>

#include "../support/legacy_file_writer.h"
#include "datafile/data_file.h"
#include "datafile/legacy/legacy_loader.h"
#include "datafile/legacy/record_forms.h"
#include "datafile/reader_defaults.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

// With these flags the lists are counted and the contacts lie in a packed block. The offsets below
// hold only for this form together with smallData().
const test::LegacyFileForm kForm{{1, 1, 1, 1, 1}};

// One channel, zone, contact and legacy entry in use, so each has a record to damage.
std::unique_ptr<DataSet> smallData() {
    auto d = MakeReaderDefaults();
    d->Header.Info.Model.assign(u"VESPARIN");
    d->Header.Info.Version.assign(u"V100");
    d->Channels[0].Valid = 1;
    d->Zones[0].Valid = 1;
    d->Zones[0].CHs = 1;
    d->Contacts[0].Valid = 1;
    d->Contacts[0].Name.assignWithNul(u"Someone");
    d->LegacyListA[0].Valid = 1;
    // The list gets its full length first, because the next line writes entry 0 by index.
    d->LegacyBytesB.assign(kLegacyEntryCount, {});
    d->LegacyBytesB[0] = {5, 6};
    return d;
}

std::size_t countAt(int index) { return test::LegacyCountTableOffset(kForm) + 4 * static_cast<std::size_t>(index); }
// The records start where the count table ends: 100 counts of 4 bytes, 400 bytes after its start.
std::size_t channelsAt() { return countAt(100); }
// Each step adds the file size of the one record in use, 216 bytes for a channel and 611 for a
// zone. Another entry in smallData() ahead of these places would shift the later offsets and let
// the damage hit the wrong bytes.
std::size_t zonesAt() { return channelsAt() + 216; }  // one channel, no radio ID
std::size_t contactsAt() { return zonesAt() + 611; }  // one zone, no scan list or call book

// Stores v with the low byte first. The shift works on the unsigned value, so -5 becomes FB FF FF
// FF.
void put32(std::vector<uint8_t>& f, std::size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
void put16(std::vector<uint8_t>& f, std::size_t at, int16_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

// A named edit of a good file; the name is printed when the case fails.
struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

TEST(LegacyDamage, DamagedFilesAreRefused) {
    const auto good = test::WriteLegacyFile(*smallData(), kForm);
    // The place is found from the end of the file, so it does not depend on the length of the
    // packed contacts. Nothing is subtracted for group lists; one in use in smallData() would move
    // it.
    const std::size_t legacyBAt = [&] {
        // The legacy list B entry is the last variable record before the group lists,
        // encryption codes, offsets, 2-tone entries, prompt tones, GPS text and Option2Data.
        return good.size() - (32 * 8 + 250 * 8 + 16 * 53 + 120 + 32 + 148) - (2 + 10 + 2);
    }();
    const Damage cases[] = {
        {"shorter than the model text", [](auto& f) { f.resize(10); }},
        {"cut inside the header", [](auto& f) { f.resize(5000); }},
        {"cut inside the count table", [](auto& f) { f.resize(countAt(50)); }},
        {"cut one byte short", [](auto& f) { f.pop_back(); }},
        {"another model", [](auto& f) { f[0] = 'X'; }},
        {"another data version", [](auto& f) { f[13] = '2'; }},
        {"channel count above the list", [](auto& f) { put32(f, countAt(0), kChannelEntries + 1); }},
        {"negative count", [](auto& f) { put32(f, countAt(1), -1); }},
        {"count beyond the file", [](auto& f) { put32(f, countAt(0), 1000); }},
        {"legacy count above the list", [](auto& f) { put32(f, countAt(15), kLegacyEntryCount + 1); }},
        {"record number 0", [](auto& f) { put16(f, channelsAt(), 0); }},
        {"record number past the list", [](auto& f) { put16(f, channelsAt(), kChannelEntries + 1); }},
        {"zone member count above the array", [](auto& f) { put16(f, zonesAt() + 4, 251); }},
        {"negative zone member count", [](auto& f) { put16(f, zonesAt() + 4, -3); }},
        {"packed block length negative", [](auto& f) { put32(f, contactsAt(), -5); }},
        {"packed block length beyond the file", [](auto& f) { put32(f, contactsAt(), 0x7FFFFFFF); }},
        {"packed record number past the list", [](auto& f) {
             // Skips the 4 bytes of block length, then sets 20 bits of the first packed record to
             // 1: two whole bytes and the low half of a third. The |= keeps the other half, which
             // is not part of the damage.
             f[contactsAt() + 4 + 3] = 0xFF;
             f[contactsAt() + 4 + 4] = 0xFF;
             f[contactsAt() + 4 + 5] |= 0x0F;
         }},
        {"packed count above what the block holds", [](auto& f) { put32(f, countAt(5), 2); }},
        {"byte array of two dimensions", [=](auto& f) { put16(f, legacyBAt + 2, 2); }},
        {"byte array longer than the file", [=](auto& f) { put32(f, legacyBAt + 4, 0x10000000); }},
    };
    // The cases share one data set, first filled by the good file.
    auto scratch = MakeReaderDefaults();
    {
        test::ScriptedNotifier notes;
        // If the good file did not load, the refusals below would say nothing about the damage
        // done to it.
        ASSERT_TRUE(LoadLegacyDataFile("ok.dat", good, *scratch)) << "the undamaged file must load";
        ASSERT_EQ(scratch->LegacyBytesB[0], (std::vector<uint8_t>{5, 6}));
    }
    const std::string refusal = GetLangText(99113, "OTHER");
    for (const auto& c : cases) {
        // Each case damages its own copy, so the damage does not add up from case to case.
        auto file = good;
        c.apply(file);
        // A new notifier for each case, so a refusal seen here cannot come from an earlier one.
        test::ScriptedNotifier notes;
        EXPECT_FALSE(LoadLegacyDataFile("bad.dat", file, *scratch)) << c.name;
        EXPECT_TRUE(notes.saw(refusal)) << c.name;
    }
}

TEST(LegacyDamage, ARefusedOpenLeavesBothCopiesAsTheyWere) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    auto file = test::WriteLegacyFile(*smallData(), kForm);
    // 1000 channels of 216 bytes would need 216000 bytes, far more than this file has, so the load
    // fails after the header was already readable.
    put32(file, countAt(0), 1000);
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "bad.dat", file));
    auto working = MakeReaderDefaults();
    auto image = MakeReaderDefaults();
    // Channel 7 marks the working copy and channel 8 the image. The file itself has channel 0 in
    // use, so a load that stored part of its result before failing would show there.
    working->Channels[7].Valid = 1;
    working->Channels[7].Name.assignWithNul(u"unsaved");
    image->Channels[8].Valid = 1;
    EXPECT_FALSE(OpenDataFile(dir / "bad.dat", false, *working, *image));
    EXPECT_EQ(working->Channels[7].Name.value(), u"unsaved");
    EXPECT_EQ(working->Channels[0].Valid, 0);
    EXPECT_EQ(image->Channels[8].Valid, 1);
    EXPECT_FALSE(notes.saw("Load File OK"));
}

}  // namespace
}  // namespace vesparin::datafile
