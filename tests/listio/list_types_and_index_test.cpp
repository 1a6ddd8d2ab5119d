// List types, default file names and the list index.
#include <gtest/gtest.h>

#include <fstream>

#include "listio/list_index.h"
#include "listio/port_list.h"
#include "listio_fixture.h"
#include "platform/lang_text.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

using test::ListioTest;

// A type outside 0 to 19 gives -1, so an unknown list can be told from a list of one entry such as
// type 19. The 4002 of type 0 is more than the plain channels: entry 4001, VFO A, counts too.
TEST(ListCapacity, ByType) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 4002}, {1, 250},  {4, 128},   {5, 10000}, {7, 100},
                                                 {9, 100},  {10, 24},  {11, 16},   {12, 4},    {13, 32},
                                                 {14, 18},  {15, 500000}, {18, 64}, {19, 1},   {20, -1},
                                                 {-1, -1},  {32767, -1}};
    for (auto [type, capacity] : cases) EXPECT_EQ(GetListCapacity(type), capacity) << type;
}

// Runs on the fixture because captions, and the file names made from them, come from the language
// texts that SetUp installs.
class ListNames : public ListioTest {};

TEST_F(ListNames, DefaultFileNameDropsAmpersandsAndBlanks) {
    EXPECT_EQ(GetListButtonCaption(kPortChannels), u"&Channel List");
    EXPECT_EQ(GetDefaultListFileName(kPortChannels), u"ChannelList.CSV");
    EXPECT_EQ(GetDefaultListFileName(kPortCallBook), u"CallBook.CSV");
    EXPECT_EQ(GetDefaultListFileName(kPortFiveTone), u"5-ToneCodes.CSV");
}

// A caption is text from a file, so it may hold characters that would turn the name into a path.
// Separators and wildcards are dropped while dots stay, and where nothing usable is left the name
// is List plus the type number: ".." for type 1 gives List1.CSV.
TEST_F(ListNames, DefaultFileNameStaysABareName) {
    test::TempDir dir;
    // The inner block closes the stream, so the texts are on disk before setLanguageFiles gets the
    // path.
    const auto texts = dir / "texts.ini";
    {
        std::ofstream out(texts);
        out << "[OTHER]\n29110=..\\..\\up/Channels\n29111=..\n29112=a:b*c?\n";
    }
    platform::setLanguageFiles(texts, texts);
    EXPECT_EQ(GetDefaultListFileName(0), u"....upChannels.CSV");
    EXPECT_EQ(GetDefaultListFileName(1), u"List1.CSV");
    EXPECT_EQ(GetDefaultListFileName(2), u"abc.CSV");
    EXPECT_EQ(GetDefaultListFileName(3), u"List3.CSV");  // no text at all
}

TEST_F(ListNames, IndexOfAllListsNamesEveryTypeInOrder) {
    const auto entries = DefaultListIndex();
    ASSERT_EQ(entries.size(), 20u);
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].type, static_cast<PortListType>(i));
    const std::u16string text = FormatListIndex(entries);
    // 27 characters are 4 for the count line, 21 for the first entry with its CR LF, and 2 for the
    // start of the next.
    EXPECT_EQ(text.substr(0, 27), u"20\r\n0,\"ChannelList.CSV\"\r\n1,");
    const std::u16string last = u"19,\"APRS.CSV\"\r\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(ListIndex, NamesResolveOnlyInsideTheFolder) {
    const std::filesystem::path folder = "/data/lists";
    struct Case {
        std::u16string name;
        bool resolves;
    };
    // A name must be one plain component. The last case passes its length, since a bare literal
    // would end at the NUL and become "a".
    const Case cases[] = {{u"Channels.CSV", true}, {u"a b.csv", true},   {u"..", false},  {u".", false},
                          {u"", false},            {u"../x.csv", false}, {u"sub/x.csv", false},
                          {u"..\\x.csv", false},   {u"/etc/passwd", false}, {u"C:x.csv", false},
                          {std::u16string(u"a\0b", 3), false}};
    for (const Case& c : cases) {
        const auto path = ResolveListFileName(folder, c.name);
        EXPECT_EQ(path.has_value(), c.resolves) << std::string(c.name.begin(), c.name.end());
        if (path) {
            EXPECT_EQ(path->parent_path(), folder);
        }
    }
}

}  // namespace
}  // namespace vesparin::listio
