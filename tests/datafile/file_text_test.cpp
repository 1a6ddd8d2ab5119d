/*
 * Checks for six ANSI code pages that decoding file bytes straight into a fixed field gives the
 * same text as decoding to a string, adding a 0 and assigning that. The fixture switches the
 * current system locale to the code page under test and puts the old one back afterwards, because
 * DecodeFileText takes no code page of its own. One test walks the nonzero byte values, the other
 * uses texts that nearly fill, fill or overrun the field.
 */
#include "datafile/file_text.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "platform/system_locale.h"

namespace vesparin::datafile {
namespace {

// The texts of data files decode in the system's ANSI code page.
class FileTextIn : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        saved_ = platform::CurrentSystemLocale();
        platform::SystemLocale locale = saved_;
        locale.ansiCodePage = GetParam();
        platform::SetCurrentSystemLocale(locale);
    }
    void TearDown() override { platform::SetCurrentSystemLocale(saved_); }

    // What the reader stored before texts went straight into the field: the converter's
    // text with one 0 after it, assigned.
    template <std::size_t N> FixedText<N> throughTheConverter(std::span<const uint8_t> bytes) {
        std::u16string text = platform::DecodeText(GetParam(), bytes).text;
        text.push_back(u'\0');
        FixedText<N> field;
        field.assign(text);
        return field;
    }

private:
    platform::SystemLocale saved_;
};

TEST_P(FileTextIn, EveryByteDecodesStraightIntoTheFieldAsThroughTheConverter) {
    for (int b = 1; b < 256; ++b) {
        // Between two ASCII letters the byte can act alone or, in the double-byte pages, as a lead
        // byte that takes the 'z' as its second half.
        const std::vector<uint8_t> bytes{'A', static_cast<uint8_t>(b), 'z'};
        FixedText<16> field;
        // The field starts full of marks, so the decode meets old content rather than a fresh
        // field.
        field.chars.fill(u'#');
        DecodeFileText(bytes, field);
        EXPECT_EQ(field, throughTheConverter<16>(bytes)) << "byte " << b;
        EXPECT_EQ(DecodeFileText(bytes), platform::DecodeText(GetParam(), bytes).text) << "byte " << b;
    }
}

TEST_P(FileTextIn, TextsAsLongAsTheFieldOrLongerAreCutWithoutTheir0) {
    std::vector<uint8_t> bytes;
    // 0x80, 0x83 and so on up to 0xFE make 43 bytes.
    for (int b = 0x80; b < 0x100; b += 3) bytes.push_back(static_cast<uint8_t>(b));
    // In a single-byte page 7 bytes leave room for the 0, 8 fill the field exactly and 43 overrun
    // it.
    for (std::size_t length : {std::size_t{7}, std::size_t{8}, bytes.size()}) {
        const std::span<const uint8_t> text(bytes.data(), length);
        FixedText<8> field;
        DecodeFileText(text, field);
        EXPECT_EQ(field, throughTheConverter<8>(text)) << length << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCodePage, FileTextIn,
                         ::testing::Values(platform::kCodePageGbk, platform::kCodePageBig5,
                                           platform::kCodePageCentralEurope, platform::kCodePageCyrillic,
                                           platform::kCodePageWestern, platform::kCodePageLatin1));

}  // namespace
}  // namespace vesparin::datafile
