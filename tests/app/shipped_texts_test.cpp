// Every text the code asks for by a literal number must be in the shipped English file,
// in the section it is asked from: several changes add to that file side by side, and a
// line that lands in the wrong section shows the user a bare number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/band_set_choice.h"
#include "app/commands/file_commands.h"
#include "app/commands/option_rules.h"
#include "app/commands/radio_commands.h"
#include "app/commands/settings_writes.h"
#include "model/dataset.h"
#include "model/grid_labels.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/row_texts.h"
#include "model/maint/render/value_text.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"
#include "radio/link/session/identify.h"
#include "radio/link/session/transfer_plan.h"

namespace vesparin {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so a caller sees it as a file without matches.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path englishFile() {
    return std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/language/english.ini";
}

// Every ".cpp" and ".h" file under src, with its text.
std::vector<std::pair<std::filesystem::path, std::string>> sourceFiles() {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VESPARIN_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") files.emplace_back(entry.path(), readAll(entry.path()));
    }
    return files;
}

// The set has already sorted the items and dropped repeats, so the report does not depend on the
// order in which the directories were walked.
std::string listOf(const std::set<std::string>& items) {
    std::string list;
    for (const auto& m : items) list += m + "\n";
    return list;
}

// Reads texts from the shipped English file alone while it lives.
class EnglishTexts {
public:
    // The same file is passed twice, so no text can come from a second language file.
    EnglishTexts() { platform::setLanguageFiles(englishFile(), englishFile()); }
    ~EnglishTexts() {
        // The choice of files outlives this object, so the destructor has to set it again for
        // later tests. It selects the English file of the resource folder and does not bring back
        // whatever was selected before the constructor ran.
        const auto shipped = std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
        platform::setLanguageFiles(shipped, shipped);
    }
};

TEST(ShippedTexts, EveryLiteralTextNumberIsInItsSection) {
    const std::filesystem::path source = VESPARIN_SOURCE_DIR;
    const auto english = platform::IniDocument::load(source / "resources/language/english.ini");
    // Group 1 is the number and group 2 the section, which may be absent: GetLangText(99114) is
    // looked up as OTHER/99114. A call whose number is a variable or a constant does not match,
    // nor does a declaration, because a digit must follow the parenthesis.
    const std::regex call(R"re(GetLangText\((\d+)\s*(?:,\s*"([A-Za-z]+)")?\s*\))re");

    std::set<std::string> missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readAll(entry.path());
        // The iterator and its matches point into the string, so the file's text has to stay in a
        // named variable for the whole loop. A default-constructed iterator marks the end.
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string id = (*it)[1];
            const std::string section = (*it)[2].matched ? std::string((*it)[2]) : "OTHER";
            if (!english.get(section, id))
                missing.insert(section + "/" + id + " (" + entry.path().filename().string() + ")");
        }
    }
    std::string list;
    for (const auto& m : missing) list += m + "\n";
    EXPECT_TRUE(missing.empty()) << "texts missing from english.ini:\n" << list;
}

// The other literal forms, all from section "OTHER" except where a section is named:
// LangTextOf(base, value, count) asks for base .. base + count - 1; LangText16(n), the
// interface's LangText(n), SetLangIds(object, text[, tip]) and ReadCurrentLangFile(n, "SEC").
TEST(ShippedTexts, EveryLiteralNumberOfTheOtherLookupsIsInItsSection) {
    const auto english = platform::IniDocument::load(englishFile());
    // The middle argument may itself hold commas and line breaks, but no semicolon, which keeps a
    // match inside one statement. In LangTextOf(500, v, 3) the groups are 500 and 3.
    const std::regex range(R"re(\bLangTextOf\(\s*(\d+)\s*,[^;]*?,\s*(\d+)\s*\))re");
    // The word boundary keeps this from matching the tail of GetLangText, whose calls may name a
    // section and are covered by the test above.
    const std::regex single(R"re(\b(?:LangText16|LangText)\(\s*(\d+)\s*\))re");
    // The object argument may contain one pair of parentheses without nesting and no comma outside
    // it. SetLangIds(grid->item(row), 300, 301) gives 300 and 301; without a tip the second group
    // stays unmatched.
    const std::regex ids(R"re(\bSetLangIds\([^,;()]+(?:\([^()]*\))?[^,;()]*,\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))re");
    // The pattern stops after the section's closing quote, so whatever arguments follow do not
    // matter.
    const std::regex direct(R"re(\bReadCurrentLangFile\(\s*(\d+)\s*,\s*"([A-Za-z]+)")re");

    std::set<std::string> missing;
    // Counts each number looked up, present or not. Without it, a renamed function would leave the
    // patterns with nothing to match and the test would pass without checking anything.
    size_t found = 0;
    auto check = [&](const std::string& section, long id, const std::filesystem::path& file) {
        ++found;
        if (!english.get(section, std::to_string(id)))
            missing.insert(section + "/" + std::to_string(id) + " (" + file.filename().string() + ")");
    };
    // The returned vector lives until the loop ends, which the regex iterators below rely on,
    // since they refer to the text inside it.
    for (const auto& [path, text] : sourceFiles()) {
        for (std::sregex_iterator it(text.begin(), text.end(), range), end; it != end; ++it) {
            const long base = std::stol((*it)[1]), count = std::stol((*it)[2]);
            // Base 500 with count 3 checks 500, 501 and 502. A count of 0 would check nothing.
            for (long v = 0; v < count; ++v) check("OTHER", base + v, path);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), single), end; it != end; ++it)
            check("OTHER", std::stol((*it)[1]), path);
        for (std::sregex_iterator it(text.begin(), text.end(), ids), end; it != end; ++it) {
            check("OTHER", std::stol((*it)[1]), path);
            if ((*it)[2].matched) check("OTHER", std::stol((*it)[2]), path);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), direct), end; it != end; ++it)
            check((*it)[2], std::stol((*it)[1]), path);
    }
    EXPECT_GT(found, 20u) << "the patterns no longer match the code";
    EXPECT_TRUE(missing.empty()) << "texts missing from english.ini:\n" << listOf(missing);
}

// Text numbers named by constant ("kText..." or "k...Text"), wherever they are used: the
// number itself, or the first of a range, must have a text. The section is the caller's, so
// any of the three counts here; the texts-asked check of the app and ui suites sees the
// section each window asks in.
TEST(ShippedTexts, EveryNamedTextConstantHasAText) {
    const auto english = platform::IniDocument::load(englishFile());
    // Group 1 is the constant's name and group 2 its number. Only a plain decimal initializer of
    // one of these four types matches, so a constant computed from another one is passed over.
    const std::regex named(R"re(constexpr\s+(?:int|int16_t|int32_t|uint16_t)\s+(kText\w+|k\w+Text)\s*=\s*(\d+)\s*;)re");
    std::set<std::string> missing;
    size_t found = 0;
    for (const auto& [path, text] : sourceFiles()) {
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            ++found;
            const std::string id = (*it)[2];
            if (!english.get("OTHER", id) && !english.get("OPTION", id) && !english.get("MSG", id))
                missing.insert(std::string((*it)[1]) + " = " + id + " (" + path.filename().string() + ")");
        }
    }
    EXPECT_GT(found, 50u) << "the pattern no longer matches the code";
    EXPECT_TRUE(missing.empty()) << "named texts missing from english.ini:\n" << listOf(missing);
}

// The text numbers the commands name by constant.
TEST(ShippedTexts, EveryNamedTextOfTheCommandsIsInTheFile) {
    const auto english = platform::IniDocument::load(englishFile());
    std::vector<int> numbers = {commands::kTextBandChangeWarning, commands::kTextBandChangeTitle,
                                commands::kTextConfirmRead,       commands::kTextConfirmWrite,
                                commands::kTextListIsEmpty,       commands::kTextNewConfirm,
                                commands::kTextSaveQuestion,      commands::kTextOpenSavePrompt,
                                commands::kTextDataFiles,         commands::kTextOlderDataFiles,
                                commands::kTextSettingsNotWritten, commands::kTextNoTransferObject,
                                kTextChannelListFull,             kTextLastGroupContact};
    numbers.insert(numbers.end(), commands::kExtendedCaptionIds.begin(), commands::kExtendedCaptionIds.end());
    for (int id : numbers) EXPECT_TRUE(english.get("OTHER", std::to_string(id))) << "OTHER/" << id;
}

// The refusals of an identified radio: another model, another version, another band.
TEST(ShippedTexts, EveryRadioRefusalTextExists) {
    const auto english = platform::IniDocument::load(englishFile());
    ModelIdentityData otherModel;
    otherModel.ModelText = "OTHER";
    // One more than the object's own BandSet differs from it whatever the default is, so the band
    // refusal does not hang on a particular number.
    otherModel.RadioBandSet = static_cast<int16_t>(otherModel.BandSet + 1);
    ModelIdentityData otherVersion;
    otherVersion.VersionText = "V999";
    std::vector<int> shown;
    for (const ModelIdentityData* identity : {&otherModel, &otherVersion}) {
        const auto check = CheckRadioModelMatch(*identity, op::Write);
        shown.insert(shown.end(), check.messages.begin(), check.messages.end());
    }
    // Two identities must yield three messages between them. The exact count also keeps the loop
    // below from passing on an empty list.
    EXPECT_EQ(shown.size(), 3u);
    for (int id : shown) EXPECT_TRUE(english.get("OTHER", std::to_string(id))) << "OTHER/" << id;
}

// Every column the renderer fills, the label column included, has a header text.
TEST(ShippedTexts, EveryRenderedGridColumnHasAHeader) {
    EnglishTexts texts;
    const auto data = makeDataSet();
    int lists = 0;
    // A type for which the renderer returns no cells is skipped here and left out of the count.
    for (ListType t = 0; t <= kListZoneBars; ++t) {
        const auto cells = ShowGridRowByData(*data, t, 1, 0);
        if (!cells.empty()) ++lists;
        // The cells serve only to tell how many columns the list has; what they contain does not
        // matter in this test.
        for (size_t c = 0; c < cells.size(); ++c) {
            const int id = GridHeaderTextId(t, static_cast<int>(c));
            EXPECT_FALSE(GetLangText(id, "OTHER").empty()) << "list " << t << " column " << c << ": text " << id;
        }
    }
    // A list that stopped rendering would skip its header checks without a failure, and this count
    // catches that. A new list type changes the number.
    EXPECT_EQ(lists, 20);  // every list type but the legacy one
}

// Used rows holding each value of their choice fields show a text in every choice column.
TEST(ShippedTexts, EveryChoiceCellOfAUsedRowShowsAText) {
    EnglishTexts texts;
    const auto data = makeDataSet();
    DataSet& d = *data;
    std::set<std::string> empty;
    // Renders the row afresh from the data set at each call, so the fields must be set before it
    // is called. A column beyond the end of the row counts as empty. Failures are gathered under
    // the name given in the last argument and reported together at the end of the test.
    auto expectText = [&](ListType type, int32_t row, std::initializer_list<size_t> columns, const std::string& what) {
        const auto cells = ShowGridRowByData(d, type, row, 0);
        for (size_t c : columns)
            if (c >= cells.size() || cells[c].empty())
                empty.insert("list " + std::to_string(type) + " column " + std::to_string(c) + " (" + what + ")");
    };

    // Grid rows count from 1 while the arrays count from 0, so element 0 is shown by row 1 here
    // and in the blocks below.
    CHData& ch = d.Channels[0];
    ch.Valid = 1;
    // The fields step through their values together, not in every combination. WN is given two
    // values, so it runs 0, 1, 0, 1 while the others go from 0 to 3.
    for (int16_t v = 0; v < 4; ++v) {
        ch.Type = v;
        ch.Power = v;
        ch.WN = static_cast<int16_t>(v % 2);
        ch.RPGA = v;
        ch.Dec_Type = 0;
        ch.Enc_Type = 0;
        expectText(kListChannels, 1, {3, 4, 5, 6, 7, 11}, "value " + std::to_string(v));
    }

    ScanData& scan = d.ScanLists[0];
    scan.Valid = 1;
    for (uint8_t v = 0; v < 2; ++v) {
        scan.ScanSet.Scn_Mode = v;
        scan.ScanSet.Scn_PriorityCH1 = v;
        scan.ScanSet.Scn_PriorityCH2 = v;
        expectText(kListScanLists, 1, {3, 4, 5}, "value " + std::to_string(v));
    }

    ContactData& contact = d.Contacts[0];
    contact.Valid = 1;
    // Ring and MyFriend are tried in every pairing, 3 x 2 = 6 rows, while Call_Type simply follows
    // the ring value.
    for (int16_t ring = 0; ring < 3; ++ring) {
        for (uint8_t friendMark = 0; friendMark < 2; ++friendMark) {
            contact.Ring = ring;
            contact.MyFriend = friendMark;
            contact.Call_Type = ring;
            expectText(kListContacts, 1, {2, 5}, "alert " + std::to_string(ring) + " friend " + std::to_string(friendMark));
        }
    }

    // This relies on the message list types being numbered without gaps, with kListPreSMS last.
    // That one has its own array, and the others are found by their distance from kListMessages1,
    // so the first of them uses MessageLists[0].
    for (ListType type = kListMessages1; type <= kListPreSMS; ++type) {
        PreSMSData& m = type == kListPreSMS ? d.Messages[0] : d.MessageLists[static_cast<size_t>(type - kListMessages1)][0];
        m.Valid = 1;
        for (int16_t v = 0; v < 3; ++v) {
            m.SMS_Choice1 = static_cast<int16_t>(v % 2);
            m.SMS_Choice2 = v;
            // Column 2 is expected to hold a text only in the lists up to kListMessages2; the
            // later ones are checked in column 3 alone.
            if (type <= kListMessages2)
                expectText(type, 1, {2, 3}, "choice " + std::to_string(v));
            else
                expectText(type, 1, {3}, "choice " + std::to_string(v));
        }
    }

    FMData& fm = d.FM[0];
    fm.Valid = 1;
    for (int16_t v = 0; v < 2; ++v) {
        fm.Scan = v;
        expectText(kListFM, 1, {2}, "scan " + std::to_string(v));
    }

    WanderCHData& roam = d.RoamChannels[0];
    roam.Valid = 1;
    for (uint8_t v = 0; v < 3; ++v) {
        // The three passes use 0, 1 and 16, so the highest value tried is the one the shared value
        // test below also asks for.
        roam.CC = static_cast<uint8_t>(v == 2 ? 16 : v);
        roam.Slot = v;
        expectText(kListRoamChannels, 1, {3, 4}, "slot " + std::to_string(v));
    }

    // No Valid mark is set for this list: the three columns must show a text with ZB_On at 0 as
    // well as at 1.
    ZoneBarsData& bar = d.ZoneBars[0];
    for (int16_t v = 0; v < 2; ++v) {
        bar.ZB_On = static_cast<uint8_t>(v);
        bar.ZB_LatiKind = v;
        bar.ZB_LongtiKind = v;
        expectText(kListZoneBars, 1, {1, 6, 10}, "value " + std::to_string(v));
    }
    EXPECT_TRUE(empty.empty()) << "cells without a text:\n" << listOf(empty);
}

// The value texts the editors and lists share.
TEST(ShippedTexts, EverySharedValueTextExists) {
    EnglishTexts texts;
    const auto data = makeDataSet();
    // Key numbers start at 1, so 0 is not asked for.
    for (int32_t key = 1; key <= 18; ++key) EXPECT_FALSE(GetKeyNameText(key).empty()) << "key " << key;
    for (int16_t type = 0; type < 3; ++type) {
        EXPECT_FALSE(GetCallTypeText(type).empty()) << "call type " << type;
        // The text must lead back to the number it came from. If two call types shared one text,
        // the reverse lookup could return only one of them and the other would fail here.
        EXPECT_EQ(GetCallTypeByText(GetCallTypeText(type)), type) << "call type " << type;
    }
    // From here on the lookups use a data set in which this test has filled no row, so each must
    // give a text without any such preparation.
    EXPECT_FALSE(GetScanChText(*data, 0).empty());
    EXPECT_FALSE(GetScanChText(*data, 1).empty());
    EXPECT_FALSE(GetScanListName(*data, 255).empty());
    EXPECT_FALSE(GetRxGroupListName(*data, 0).empty());
    EXPECT_FALSE(GetAutoRepFreTextByIndex(*data, 0).empty());
    // The slot is widened to int for the message because a stream prints a uint8_t as a character,
    // and 0 to 2 are unprintable ones.
    for (uint8_t slot = 0; slot < 3; ++slot) EXPECT_FALSE(GetRoamSlotText(slot).empty()) << "slot " << int{slot};
    EXPECT_FALSE(GetRoamColorCodeText(16).empty());
    EXPECT_FALSE(GetCTCSSDCSText(0, 0, 0, 0).empty());
    // Only the signal type varies; the other three arguments stay at 0, 1 and 1 for all four
    // types.
    for (int16_t type = 0; type < 4; ++type) EXPECT_FALSE(GetOptSignalText(type, 0, 1, 1).empty()) << "signal " << type;
}

}  // namespace
}  // namespace vesparin
