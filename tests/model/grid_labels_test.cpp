/*
 * Checks the texts around the grids: row labels made from list type, row and page, and column
 * headers found by a number made from list type and column. One test parses english.ini itself to
 * see that each needed number has an entry; the last loads the same language through the platform
 * layer and compares the actual words.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "model/grid_labels.h"

namespace vesparin {
namespace {

TEST(GetRowLabel, LabelsRowsByListType) {
    struct Case {
        ListType type;
        int32_t row;
        int16_t page;
        const char* label;
    };
    // Rows count from 1 and pages from 0, with 20000 database rows to a page: row 1 of page 3 is 3
    // * 20000 + 1 = 60001. Channel rows after 4000 and FM rows after 100 are the VFOs.
    const Case cases[] = {
        {kListChannels, 1, 0, "1"},          {kListChannels, 4000, 0, "4000"},
        {kListChannels, 4001, 0, "VFO A"},   {kListChannels, 4002, 0, "VFO B"},
        {kListFM, 100, 0, "100"},            {kListFM, 101, 0, "VFO1"},
        {kListContactDb, 1, 3, "60001"},     {kListContactDb, 20000, 24, "500000"},
        {kListContactDb, 7, 0, "7"},         {kListRadioIds, 7, 0, "7"},
        {kListContacts, 10000, 0, "10000"},  {kListZoneBars, 16, 0, "16"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRowLabel(c.type, c.row, c.page), c.label) << "type " << c.type << " row " << c.row;
    }
}

TEST(GridHeaders, TextNumbersFollowTheListType) {
    struct Case {
        ListType type;
        int column;
        int id;
    };
    // The number is a base for the list plus the column, as in 11200 + 4 = 11204. Contacts and the
    // contact database share the base 10500.
    const Case cases[] = {
        {kListChannels, 0, 10000}, {kListChannels, 11, 10011}, {kListContacts, 3, 10503},
        {kListContactDb, 3, 10503}, {kListPreSMS, 4, 11204},  {kListRoamChannels, 5, 11905},
        {kListZoneBars, 0, 13100}, {kListZoneBars, 11, 13111},
    };
    for (const Case& c : cases) EXPECT_EQ(GridHeaderTextId(c.type, c.column), c.id);
    EXPECT_EQ(GridHeaderTexts(kListAutoRepFreqs, 3).size(), 2u);  // the stretching column has none
    EXPECT_TRUE(GridHeaderTexts(kListAutoRepFreqs, 1).empty());
}

// Every header a shown grid asks for has an English text.
TEST(GridHeaders, EnglishTextsExistForEveryShownColumn) {
    std::ifstream in(std::string(VESPARIN_SOURCE_DIR) + "/resources/language/english.ini");
    // Stops here, since without the file every lookup below would fail one by one.
    ASSERT_TRUE(in);
    std::set<int> keys;
    std::string line;
    bool inOther = false;
    while (std::getline(in, line)) {
        // Each section line decides the flag anew, so number keys in other sections are left out.
        if (!line.empty() && line[0] == '[') inOther = line.rfind("[OTHER]", 0) == 0;
        const size_t eq = line.find('=');
        // The leading digit guarantees that stoi finds a number instead of throwing. The cast is
        // needed because isdigit is undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        if (inOther && eq != std::string::npos && eq > 0 && std::isdigit(static_cast<unsigned char>(line[0]))) {
            keys.insert(std::stoi(line.substr(0, eq)));
        }
    }
    // Grid column counts, the label and stretching columns included; list 14 is never shown.
    const int columns[kListTypeCount] = {13, 5, 8, 11, 4, 11, 4, 4, 5, 6, 6, 6, 6, 4, 0, 5, 4, 11, 3, 7, 13};
    for (ListType t = 0; t < kListTypeCount; ++t) {
        // The last column stretches and has no header: 13 columns check 0 to 11. The 0 of list 14
        // makes the bound -2, and the loop does not run.
        for (int c = 0; c <= columns[t] - 2; ++c) {
            EXPECT_TRUE(keys.count(GridHeaderTextId(t, c))) << "list " << t << " column " << c;
        }
    }
}

}  // namespace
}  // namespace vesparin

#include "platform/lang_text.h"

namespace vesparin {
namespace {

TEST(GridHeaders, TextsComeFromTheLanguageFile) {
    const std::string english = std::string(VESPARIN_RESOURCE_DIR) + "/language/english.ini";
    platform::setLanguageFiles(english, english);
    struct Case {
        ListType type;
        int columns;
        size_t column;
        const char* text;
    };
    const Case cases[] = {
        {kListChannels, 13, 0, "No."},       {kListChannels, 13, 8, "Channel Name"},
        {kListContactDb, 11, 4, "City"},     {kListFM, 4, 1, "Frequency [MHz]"},
        {kListZoneBars, 13, 11, "Number"},   {kListAutoRepFreqs, 3, 1, "Offset"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = GridHeaderTexts(c.type, c.columns);
        // Must hold before the index below is used: 13 columns give 12 texts, and column 11 is the
        // last of them.
        ASSERT_EQ(texts.size(), static_cast<size_t>(c.columns - 1));
        EXPECT_EQ(texts[c.column], c.text) << "list " << c.type;
    }
}

}  // namespace
}  // namespace vesparin
