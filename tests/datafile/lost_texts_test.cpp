// Texts the code page cannot hold: a save or an export that would write them as "?" asks
// first, naming the first places and the count; No leaves the old file and both copies of
// the data as they were, Yes writes what is written today.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/export/export_file.h"
#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"
#include "platform/code_page.h"
#include "platform/system_locale.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using platform::Answer;

// A file that cannot be opened gives an empty vector, so a comparison with expected content fails
// without an extra check.
std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens the question of both the save and the export. The places follow, each after a line break,
// then the count and the closing question.
const std::string kIntro =
    "Some texts hold characters that the file's code page cannot store; they would be written as \"?\":";

// A data set read under a Chinese locale, now saved under one whose code page is 1252.
class LostTexts : public ::testing::Test {
protected:
    // Writes a first file from a data set whose texts all encode, and keeps its bytes in old_.
    // After that the working copy and the image are equal, so a test starts with nothing unsaved.
    void SetUp() override {
        kept_ = platform::CurrentSystemLocale();
        platform::SetCurrentSystemLocale({"409", platform::kCodePageWestern});
        working_->RadioIds[0].Valid = 1;
        working_->RadioIds[0].Name.assignWithNul(u"M\u00fcller");  // 1252 holds it
        *image_ = *working_;
        {
            // This notifier lives only for the first save, so its messages do not mix with those a
            // test counts.
            test::ScriptedNotifier quiet;
            ASSERT_TRUE(SaveCurAllData(file(), *working_, *image_, {}));
        }
        old_ = readFile(file());
        *image_ = *working_;
    }
    void TearDown() override { platform::SetCurrentSystemLocale(kept_); }

    // Six texts that cannot be kept, in places the writer comes to in this order, and one in a
    // group list without members, which the file does not store.
    void addChineseTexts() {
        working_->Header.Option.Start_Char.assignWithNul(u"\u6b22\u8fce");
        // Slot kChannelCount is the first one behind the normal channels, which is why the
        // question calls it VFO A and gives no entry number.
        for (int slot : {0, kChannelCount}) {  // the first channel and VFO A
            working_->Channels[slot].Valid = 1;
            working_->Channels[slot].Name.assignWithNul(u"\u4e2d\u7ee7 1");
        }
        working_->RadioIds[3].Valid = 1;
        working_->RadioIds[3].Name.assignWithNul(u"\u5f20\u4e09");
        working_->Zones[4].Valid = 1;
        working_->Zones[4].ZoneName.assignWithNul(u"\u5317\u4eac");
        working_->Contacts[2].Valid = 1;
        working_->Contacts[2].City.assignWithNul(u"\u4e0a\u6d77");
        working_->GroupLists[1].Valid = 1;
        working_->GroupLists[1].G_Name.assignWithNul(u"\u7ec4");
        *before_ = *working_;
    }

    std::filesystem::path file() const { return dir_ / "data.rdt"; }

    test::TempDir dir_;
    // The locale found before the test, put back by TearDown; the code page set here would
    // otherwise reach later tests.
    platform::SystemLocale kept_;
    // working_ is the data being edited, image_ what was last saved, and before_ a snapshot to
    // show that a refused save or export did not touch working_.
    std::unique_ptr<DataSet> working_ = MakeReaderDefaults(), image_ = MakeReaderDefaults(),
                             before_ = MakeReaderDefaults();
    // The bytes of the first file, which must still be on disk after a No.
    std::vector<uint8_t> old_;
};

TEST_F(LostTexts, TheSaveAsksNamingTheFirstPlacesAndTheCount) {
    addChineseTexts();
    test::ScriptedNotifier notes;
    notes.answerNext(Answer::No);
    EXPECT_FALSE(SaveCurAllData(file(), *working_, *image_, {}));
    // Exactly one message: neither a second question nor an error may follow the No.
    ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
    const platform::Message& asked = notes.messages()[0];
    EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
    // Five places are named and "..." stands for the rest, here the city of the contact in slot 2.
    // The count of 6 covers them all but not the group list without members. Entry numbers are the
    // slot plus 1, so radio ID slot 3 is entry 4.
    EXPECT_EQ(asked.text, kIntro +
                              "\r\nGeneral Settings"
                              "\r\nChannels, entry 1: Channel Name"
                              "\r\nChannels, entry VFO A: Channel Name"
                              "\r\nRadio IDs, entry 4: Name"
                              "\r\nZones, entry 5: Zone Name"
                              "\r\n..."
                              "\r\nTexts that would change, in all: 6"
                              "\r\nSave the file anyway?");
}

TEST_F(LostTexts, NoLeavesTheOldFileAndTheDataAsTheyWere) {
    addChineseTexts();
    test::ScriptedNotifier notes;
    notes.answerNext(Answer::No);
    EXPECT_FALSE(SaveCurAllData(file(), *working_, *image_, {}));
    EXPECT_EQ(readFile(file()), old_);
    EXPECT_FALSE(IsDataChanged(*working_, *before_));
    // The image must not take over the new texts on a No, or the changes would no longer count as
    // unsaved.
    EXPECT_TRUE(IsDataChanged(*working_, *image_));  // still unsaved
    // The one entry is data.rdt itself.
    EXPECT_EQ(dir_.entryCount(), 1u);  // no temporary file left behind
}

TEST_F(LostTexts, YesWritesWhatTheSaveWritesWithoutAsking) {
    addChineseTexts();
    // Built directly from the payload functions before the save, so it shows what the file holds
    // when no question is involved.
    const std::vector<uint8_t> expected = WrapPayload(*MakeFileData(*working_, 0));
    test::ScriptedNotifier notes;
    notes.answerNext(Answer::Yes);
    EXPECT_TRUE(SaveCurAllData(file(), *working_, *image_, {}));
    EXPECT_EQ(readFile(file()), expected);
    // A completed save brings the image up to the working copy.
    EXPECT_FALSE(IsDataChanged(*working_, *image_));
    EXPECT_EQ(working_->Zones[4].ZoneName.value(), u"\u5317\u4eac");  // the data keeps its texts
}

TEST_F(LostTexts, NothingIsAskedWhenEveryTextEncodes) {
    working_->Channels[0].Valid = 1;
    // Code page 1252 has this character, so a text beyond ASCII alone is no reason to ask.
    working_->Channels[0].Name.assignWithNul(u"Caf\u00e9");
    test::ScriptedNotifier notes;
    EXPECT_TRUE(SaveCurAllData(file(), *working_, *image_, {}));
    EXPECT_TRUE(notes.messages().empty()) << ::testing::PrintToString(notes.texts());
    // Shows that the save did write, and did not merely stay silent.
    EXPECT_NE(readFile(file()), old_);
}

TEST_F(LostTexts, TheProgramWideSaveCountsNoAsNotSaved) {
    addChineseTexts();
    // The save without arguments works on the program's own copies, so the fixture's data is put
    // there first.
    workingCopy() = *working_;
    fileImage() = *image_;
    DocumentState& doc = CurrentDocument();
    // doc refers to state shared by the whole program, so it is copied here and put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early and skip that.
    const DocumentState kept = doc;
    doc.CurrentFile = file();
    doc.IsUntitled = true;
    test::ScriptedNotifier notes;
    notes.answerNext(Answer::No);
    EXPECT_FALSE(SaveCurAllData());
    // After a No the document still counts as untitled, as it did before the attempt.
    EXPECT_TRUE(doc.IsUntitled);
    EXPECT_FALSE(notes.saw("Save File OK"));
    EXPECT_EQ(readFile(file()), old_);
    doc = kept;
}

TEST_F(LostTexts, TheExportAsksTooAndNoWritesNothing) {
    addChineseTexts();
    const std::filesystem::path exported = dir_ / "old.dcf";
    ExportSettings settings;
    // Made before exporting, without the question, as the content a Yes must produce.
    const std::vector<uint8_t> expected = *MakeExportFile(*working_, settings);
    {
        // The inner scope ends this notifier before the one that answers Yes is made.
        test::ScriptedNotifier notes;
        notes.answerNext(Answer::No);
        EXPECT_FALSE(ExportFile(exported, *working_, settings));
        ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
        // The places come in the same order as in the save; only the closing question differs.
        EXPECT_TRUE(notes.messages()[0].text.starts_with(kIntro + "\r\nGeneral Settings\r\nChannels, entry 1: Channel Name\r\n"));
        EXPECT_TRUE(notes.messages()[0].text.ends_with("\r\nExport the file anyway?"));
        // The question comes before the file is created, so a No leaves not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(exported));
    }
    test::ScriptedNotifier notes;
    notes.answerNext(Answer::Yes);
    EXPECT_TRUE(ExportFile(exported, *working_, settings));
    EXPECT_TRUE(notes.saw("Export File OK"));
    EXPECT_EQ(readFile(exported), expected);
    // The "?" goes into the file only; the texts in memory stay.
    EXPECT_FALSE(IsDataChanged(*working_, *before_));
}

// The older layout's export packs the contacts only in the English edition; unpacked, the code
// page holds the character.
TEST_F(LostTexts, TheExportAsksAboutPackedContactsOnly) {
    working_->ContactDb[3].Valid = 1;
    // Code page 1252 holds this character, but it lies above 126, the highest the packed form
    // keeps.
    working_->ContactDb[3].Name.assignWithNul(u"Zo\u00eb");
    *before_ = *working_;
    const std::filesystem::path exported = dir_ / "old.dcf";
    // The English round has to come first: it checks that no file exists, and the other round
    // leaves one behind.
    for (const bool english : {true, false}) {
        ExportSettings settings;
        settings.englishEdition = english;
        test::ScriptedNotifier notes;
        // An answer is queued only for the round in which a question is expected.
        if (english) notes.answerNext(Answer::No);
        // The English export is refused by the No and returns false; the other one goes through
        // and returns true.
        EXPECT_EQ(ExportFile(exported, *working_, settings), !english);
        if (english) {
            ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
            EXPECT_EQ(notes.messages()[0].text, kIntro +
                                                    "\r\nContact Database, entry 4: Name"
                                                    "\r\nTexts that would change, in all: 1"
                                                    "\r\nExport the file anyway?");
            EXPECT_FALSE(std::filesystem::exists(exported));
        } else {
            EXPECT_FALSE(notes.saw(kIntro)) << ::testing::PrintToString(notes.texts());
            EXPECT_TRUE(std::filesystem::exists(exported));
        }
        EXPECT_FALSE(IsDataChanged(*working_, *before_));
    }
}

// The packed contact lists (the database always, the contact list in the English edition)
// store 7-bit characters only: every character above 126 becomes "?" whatever the code page
// holds, so the save asks about those texts the same way.
struct PackedCase {
    const char* name;
    // 1 is the English edition, which packs the contact list as well as the database; with 0 only
    // the database is packed.
    int fileEdition;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*fill)(DataSet&);
    std::vector<std::string> named;  // the places the question names; none: nothing is asked
    // The number of changed texts, which can be higher than the number of places named.
    std::size_t count = 0;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const PackedCase& c, std::ostream* os) { *os << c.name; }

void useContact(ContactData& c) { c.Valid = 1; }

const PackedCase kPackedCases[] = {
    {"ContactListOfTheEnglishEdition", 1,
     [](DataSet& d) {
         useContact(d.Contacts[2]);
         d.Contacts[2].Name.assignWithNul(u"M\u00fcller");  // 1252 holds it, 7 bits do not
     },
     {"Digital Contacts, entry 3: Name"}, 1},
    {"Database", 0,
     [](DataSet& d) {
         // An entry deep in the database, with a plain name, so that only the city is named: slot
         // 249999 is entry 250000.
         useContact(d.ContactDb[249999]);
         d.ContactDb[249999].Name.assignWithNul(u"Wang");
         d.ContactDb[249999].City.assignWithNul(u"\u5317\u4eac");
     },
     {"Contact Database, entry 250000: City"}, 1},
    {"EveryTextOfBothListsCounted", 1,
     [](DataSet& d) {
         // Seven texts change: the remarks here, four with the same accented text, the city and
         // the call sign. Five are named, in the order the writer meets them and not the order
         // they are set in, so the city comes before the state. The country and the remarks of the
         // database entry fall under "...".
         useContact(d.Contacts[9]);
         d.Contacts[9].Remarks.assignWithNul(u"\u00a9 2026");
         ContactData& c = d.ContactDb[6];
         useContact(c);
         for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) text->assignWithNul(u"\u00e9t\u00e9");
         c.City.assignWithNul(u"\u00c5s");
         c.CallSign.assignWithNul(u"\u0416");
     },
     {"Digital Contacts, entry 10: Remarks", "Contact Database, entry 7: Name", "Contact Database, entry 7: City",
      "Contact Database, entry 7: Call Sign", "Contact Database, entry 7: State/Province"},
     7},
    {"DeleteIsAboveTheSevenBits", 0,
     [](DataSet& d) {
         useContact(d.ContactDb[0]);
         // Character 127 is the first one past the limit of 126, although it is still a 7-bit
         // code.
         d.ContactDb[0].CallSign.assignWithNul(u"A\u007fB");
     },
     {"Contact Database, entry 1: Call Sign"}, 1},
    {"CharactersPastTheTextAreNotStored", 1,
     [](DataSet& d) {
         useContact(d.ContactDb[1]);
         d.ContactDb[1].Name.assignWithNul(u"Ann");
         // "Ann" takes indexes 0 to 2 and its 0 index 3, so index 5 lies beyond the end of the
         // text and must not raise a question.
         d.ContactDb[1].Name.chars[5] = u'\u00fc';  // after the 0 character
         useContact(d.Contacts[1]);
         // This text has no 0 and runs on in blanks to the last place of the field; blanks are
         // within the limit too.
         d.Contacts[1].Remarks.assign(u"Bo");
         d.Contacts[1].Remarks.chars[15] = u' ';
     },
     {}},
    {"FullListsOfPrintableAscii", 1,
     [](DataSet& d) {
         // Fills each slot of a list, so a question raised wrongly for any entry or field position
         // would be caught.
         const auto fill = [](std::span<ContactData> list) {
             for (std::size_t i = 0; i < list.size(); ++i) {
                 ContactData& c = list[i];
                 useContact(c);
                 std::size_t k = 0;
                 for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) {
                     std::u16string t;
                     // Steps through the 95 characters from space (32) to '~' (126). k runs on
                     // over the four texts: in entry 0 the name starts at the space and the
                     // province 16 further on, at '0'. Entry 1 starts one character later.
                     for (std::size_t n = 0; n < 16; ++n) t += static_cast<char16_t>(' ' + (i + k++) % 95);
                     text->assignWithNul(t);
                 }
                 // A "?" that belongs to the text is not a lost character, and '~' is the highest
                 // one allowed.
                 c.City.assignWithNul(u"~?~");
                 c.CallSign.assignWithNul(u"AB1CDE");
             }
         };
         fill(d.Contacts);
         fill(d.ContactDb);
     },
     {}},
};

// LostTexts already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PackedLostTexts : public LostTexts, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(PackedLostTexts, TheSaveAsksAboutEachChangedTextAndNoChangesNothing) {
    const PackedCase& c = GetParam();
    c.fill(*working_);
    *before_ = *working_;
    // A copy of the image, to show that a refused save leaves that side alone too.
    const auto imageBefore = MakeReaderDefaults();
    *imageBefore = *image_;
    SaveSettings settings;
    settings.fileEdition = c.fileEdition;
    test::ScriptedNotifier notes;
    // Cases without named places expect the save to finish unasked. They end here, as the rest
    // checks a refusal.
    if (c.named.empty()) {
        EXPECT_TRUE(SaveCurAllData(file(), *working_, *image_, settings));
        EXPECT_TRUE(notes.messages().empty()) << ::testing::PrintToString(notes.texts());
        return;
    }
    notes.answerNext(Answer::No);
    EXPECT_FALSE(SaveCurAllData(file(), *working_, *image_, settings));
    ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
    std::string expected = kIntro;
    for (const std::string& place : c.named) expected += "\r\n" + place;
    // The line of dots appears only when more texts change than are named: with 7 against 5, but
    // not with 1 against 1.
    if (c.count > c.named.size()) expected += "\r\n...";
    expected += "\r\nTexts that would change, in all: " + std::to_string(c.count) + "\r\nSave the file anyway?";
    EXPECT_EQ(notes.messages()[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(notes.messages()[0].text, expected);
    // The old file, the working copy, the image and the folder are checked in turn, as a No must
    // leave each of them as it was.
    EXPECT_EQ(readFile(file()), old_);
    EXPECT_FALSE(IsDataChanged(*working_, *before_));
    EXPECT_FALSE(IsDataChanged(*image_, *imageBefore));
    EXPECT_EQ(dir_.entryCount(), 1u);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Cases, PackedLostTexts, ::testing::ValuesIn(kPackedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesparin::datafile
