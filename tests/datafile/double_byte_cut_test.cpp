// A text wider in its code page than its field is cut before the character that would cross
// the width: a double-byte character is never split, so no lone lead byte reaches the file.
#include <gtest/gtest.h>

#include "datafile/data_file.h"
#include "datafile/reader_defaults.h"
#include "datafile/payload_writer.h"
#include "model/dataset.h"
#include "platform/code_page.h"
#include "platform/system_locale.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

class InCodePage {
public:
    explicit InCodePage(int codePage) : saved_(platform::CurrentSystemLocale()) {
        platform::SystemLocale locale = saved_;
        locale.ansiCodePage = codePage;
        platform::SetCurrentSystemLocale(locale);
    }
    ~InCodePage() { platform::SetCurrentSystemLocale(saved_); }

private:
    platform::SystemLocale saved_;
};

Bytes encoded(int codePage, std::u16string_view text) { return platform::EncodeText(codePage, text).bytes; }

struct CutCase {
    const char* what;
    int codePage;
    std::u16string text;  // of a 5-tone status code, whose file field holds 16 bytes
    std::u16string kept;
};

const CutCase kCases[] = {
    // 1 + 8 x 2 bytes: the eighth character would take bytes 16 and 17.
    {"936, a character across the width", platform::kCodePageGbk, u"A中中中中中中中中", u"A中中中中中中中"},
    {"950, a character across the width", platform::kCodePageBig5, u"A中中中中中中中中", u"A中中中中中中中"},
    {"936, a text that fills the width exactly", platform::kCodePageGbk, u"中中中中中中中中", u"中中中中中中中中"},
    {"936, ASCII as wide as the field", platform::kCodePageGbk, u"ABCDEFGHIJKLMNOP", u"ABCDEFGHIJKLMNOP"},
    {"1252, one byte a character", platform::kCodePageWestern, u"Aééééééééééééééé", u"Aééééééééééééééé"},
};

TEST(DoubleByteCut, AFiveToneTextSavedAndOpenedKeepsOnlyWholeCharacters) {
    for (const CutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        InCodePage codePage(c.codePage);
        test::ScriptedNotifier notes;
        test::TempDir dir;
        auto working = MakeReaderDefaults();
        auto image = MakeReaderDefaults();
        working->Header.FiveTone.InfoCode[3].ToneShow.assign(c.text);
        ASSERT_TRUE(SaveCurAllData(dir / "t.rdt", *working, *image, SaveSettings{3, 0}));

        auto opened = MakeReaderDefaults();
        auto openedImage = MakeReaderDefaults();
        ASSERT_TRUE(OpenDataFile(dir / "t.rdt", false, *opened, *openedImage));
        EXPECT_EQ(opened->Header.FiveTone.InfoCode[3].ToneShow.value(), c.kept);
    }
}

TEST(DoubleByteCut, BothTextFormsOfThePayloadEndBeforeTheCharacterThatCrossesTheWidth) {
    InCodePage codePage(platform::kCodePageGbk);
    const Bytes a = encoded(platform::kCodePageGbk, u"A");
    const Bytes three = encoded(platform::kCodePageGbk, u"A中中");  // 5 bytes
    const Bytes aOne = encoded(platform::kCodePageGbk, u"A中");

    PayloadWriter fixed;
    fixed.File_Set_Byte_Data_Str(u"A中中", 4, 0);  // a fixed field: padded with zeros
    Bytes expected = aOne;
    expected.resize(4, 0);
    EXPECT_EQ(fixed.bytes(), expected);

    // A variable field cut short of its maximum ends with its zero byte, so that the reader
    // stops there and not in the next field.
    PayloadWriter variable;
    variable.File_Set_Byte_Data_Str(u"A中中", 0, 4);
    expected = aOne;
    expected.push_back(0);
    EXPECT_EQ(variable.bytes(), expected);

    PayloadWriter full;  // one that fills its maximum has none
    full.File_Set_Byte_Data_Str(u"A中中", 0, 5);
    EXPECT_EQ(full.bytes(), three);

    PayloadWriter oneByte;
    oneByte.File_Set_Byte_Data_Str(u"A中", 0, 2);
    expected = a;
    expected.push_back(0);
    EXPECT_EQ(oneByte.bytes(), expected);
}

TEST(DoubleByteCut, SingleByteCodePagesAreCutAtTheWidthAsBefore) {
    InCodePage codePage(platform::kCodePageWestern);
    PayloadWriter variable;
    variable.File_Set_Byte_Data_Str(u"Aéé", 0, 2);
    EXPECT_EQ(variable.bytes(), (Bytes{'A', 0xE9}));
    PayloadWriter fixed;
    fixed.File_Set_Byte_Data_Str(u"Aéé", 2, 0);
    EXPECT_EQ(fixed.bytes(), (Bytes{'A', 0xE9}));
}

}  // namespace
}  // namespace vesparin::datafile
