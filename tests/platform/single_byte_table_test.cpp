/*
 * Holds the per-code-page lookup tables to what DecodeText produces, which serves as the
 * reference. The parameterized test walks the 256 byte values for one code page at a time, first
 * singly and then as one text. The plain tests cover code pages that get no table and the pointer
 * returned by repeated calls.
 */
#include "platform/single_byte_table.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace vesparin::platform {
namespace {

class SingleByteTableOf : public ::testing::TestWithParam<int> {};

TEST_P(SingleByteTableOf, AgreesWithTheConverterOnEveryByte) {
    const int codePage = GetParam();
    const SingleByteTable* table = SingleByteTableFor(codePage);
    ASSERT_NE(table, nullptr);
    std::vector<uint8_t> all;
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = static_cast<uint8_t>(b);
        const DecodedText alone = DecodeText(codePage, std::span(&byte, 1));
        // Ends the test before alone.text[0] is read if a byte decodes to nothing or to two units.
        ASSERT_EQ(alone.text.size(), 1u) << "byte " << b;
        EXPECT_EQ((*table)[byte], alone.text[0]) << "byte " << b;
        all.push_back(byte);
    }
    // A text of every byte decodes as its bytes do one by one.
    std::u16string looked;
    for (uint8_t b : all) looked.push_back((*table)[b]);
    EXPECT_EQ(looked, DecodeText(codePage, all).text);
}

INSTANTIATE_TEST_SUITE_P(EverySingleByteCodePage, SingleByteTableOf,
                         ::testing::Values(kCodePageCentralEurope, kCodePageCyrillic, kCodePageWestern,
                                           kCodePageLatin1));

TEST(SingleByteTable, MultiByteCodePagesHaveNone) {
    EXPECT_EQ(SingleByteTableFor(kCodePageGbk), nullptr);
    EXPECT_EQ(SingleByteTableFor(kCodePageBig5), nullptr);
    EXPECT_EQ(SingleByteTableFor(kCodePageUtf8), nullptr);
}

TEST(SingleByteTable, IsBuiltOnceACodePage) {
    // Compares addresses, not contents: the second call has to hand back the same object.
    EXPECT_EQ(SingleByteTableFor(kCodePageWestern), SingleByteTableFor(kCodePageWestern));
}

}  // namespace
}  // namespace vesparin::platform
