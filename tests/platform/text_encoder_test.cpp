#include "platform/text_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/code_page.h"

namespace vesparin::platform {
namespace {

class TextEncoderOf : public ::testing::TestWithParam<int> {};

// Whatever the text mixes (ASCII, characters the code page has and lacks, surrogates whole
// and lone), the bytes and the count of '?' are the converter's own for the whole text.
TEST_P(TextEncoderOf, WritesWhatTheConverterWrites) {
    const int codePage = GetParam();
    const std::u16string texts[] = {
        u"",
        u"plain ASCII, \"quoted\", 0123456789 and more than eight characters",
        u"Gr\u00fc\u00dfe \u00e9t\u00e9 \u0160koda \u0141\u00f3d\u017a",
        u"\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440",
        u"\u4e2d\u6587\u540d\u5b57 \u81fa\u7063",
        u"a\u4e2db\u20acc\u00e4d\u0416e",
        u"\u20ac\u201c\u201d\u2122 \u00a0\u00ff",
        u"pair \xD83D\xDE00 end",
        u"lone \xD800 high, lone \xDC00 low",
        u"\u00e4\xD83D\xDE00\u00f6\u4e2d",
    };
    const TextEncoder encoder(codePage);
    for (const std::u16string& text : texts) {
        const EncodedText expected = EncodeText(codePage, text);
        std::vector<uint8_t> out = {'x', 'y'};
        const std::size_t unmappable = encoder.append(text, out);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 2, out.end()), expected.bytes) << codePage;
        EXPECT_EQ(unmappable, expected.unmappable) << codePage;
        EXPECT_EQ(out[0], 'x');
        EXPECT_EQ(out[1], 'y');
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCodePage, TextEncoderOf,
                         ::testing::Values(kCodePageGbk, kCodePageBig5, kCodePageCentralEurope, kCodePageCyrillic,
                                           kCodePageWestern, kCodePageLatin1, kCodePageUtf8,
                                           12345 /* none the system converts */));

// The table gives exactly the bytes the converter writes for each character it holds.
TEST(EncodeTable, AgreesWithTheConverter) {
    for (int codePage : {kCodePageCentralEurope, kCodePageCyrillic, kCodePageWestern, kCodePageLatin1, kCodePageGbk,
                         kCodePageBig5}) {
        const EncodeTable* table = EncodeTableFor(codePage);
        ASSERT_NE(table, nullptr) << codePage;
        std::size_t held = 0;
        for (std::size_t c = 0x80; c < table->size(); ++c) {
            const uint16_t bytes = (*table)[c];
            if (bytes == 0) continue;
            ++held;
            std::vector<uint8_t> expected;
            if (bytes > 0xFF) expected.push_back(static_cast<uint8_t>(bytes >> 8));
            expected.push_back(static_cast<uint8_t>(bytes));
            const char16_t unit = static_cast<char16_t>(c);
            EXPECT_EQ(EncodeText(codePage, std::u16string_view(&unit, 1)).bytes, expected) << codePage << " " << c;
        }
        EXPECT_GT(held, 90u) << codePage;  // nearly every upper byte is a character
    }
    EXPECT_GT(std::count_if(EncodeTableFor(kCodePageGbk)->begin(), EncodeTableFor(kCodePageGbk)->end(),
                            [](uint16_t b) { return b > 0xFF; }),
              20000);  // the double-byte characters
    EXPECT_EQ(EncodeTableFor(kCodePageUtf8), nullptr);
    EXPECT_EQ(EncodeTableFor(12345), nullptr);
}

}  // namespace
}  // namespace vesparin::platform
