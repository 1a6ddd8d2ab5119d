// The decoder of big files (ASCII runs widened, tables, converter only for the rest) against
// the whole-text decoder: the same characters and the same count of undecodable sequences.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/code_page.h"

namespace vesparin::platform {
namespace {

using Bytes = std::vector<uint8_t>;

void expectSameAsWhole(int codePage, const Bytes& bytes, std::u16string& out) {
    const DecodedText whole = DecodeText(codePage, bytes);
    const std::size_t invalid = DecodeTextInto(codePage, bytes, out);
    std::string shown;
    for (uint8_t b : bytes) shown += std::to_string(b) + " ";
    EXPECT_EQ(out, whole.text) << "code page " << codePage << ", bytes " << shown;
    EXPECT_EQ(invalid, whole.invalid) << "code page " << codePage << ", bytes " << shown;
}

class DecodeIntoOf : public ::testing::TestWithParam<int> {};

// Texts where a part boundary could go wrong: a lead byte before ASCII, a quote or a comma, at
// the end, after an undecodable byte; cut and overlong UTF-8; long ASCII runs around them.
TEST_P(DecodeIntoOf, HostileTextsDecodeAsAWhole) {
    const std::string run(40, 'a');
    const std::vector<Bytes> texts = {
        {},
        {'a', 'b', 'c'},
        {0x81},
        {0x81, 0x40},
        {0xFF, 0x81, 0x40},
        {0x80, 0x81, 0x40, 0x41},
        {0x81, '"', 0x40},
        {'"', 0x81, '"', '"', 0x40, '"'},
        {0x81, ',', 0x81, 0x81, ','},
        {0xA4, 0x40, 'x', 0xA4},
        {0xC3},
        {0xC3, 'a'},
        {0xE4, 0xB8},
        {0xE4, 0xB8, 0xAD, 0xE4},
        {0xC0, 0x80},
        {0xED, 0xA0, 0x80},
        {0xF0, 0x9F, 0x98, 0x80, 0x80},
        {0xBF, 0xBF, 'z'},
        {0x00, 0x0D, 0x0A, 0x7F, 0x80},
    };
    std::u16string out = u"left from an earlier text";
    for (const Bytes& t : texts) {
        expectSameAsWhole(GetParam(), t, out);
        Bytes padded(run.begin(), run.end());
        padded.insert(padded.end(), t.begin(), t.end());
        padded.insert(padded.end(), run.begin(), run.end());
        expectSameAsWhole(GetParam(), padded, out);
    }
}

// Random texts over the bytes that matter to the boundaries (fixed seed: the same texts every run).
TEST_P(DecodeIntoOf, MixedTextsDecodeAsAWhole) {
    const uint8_t alphabet[] = {'a', '"', ',', ' ', 0x30, 0x40, 0x7E, 0x7F, 0x80, 0x81, 0xA1,
                                0xA4, 0xB8, 0xC3, 0xE4, 0xF0, 0xFE, 0xFF, 0x9F, 0xAD};
    std::mt19937 random(40);
    std::uniform_int_distribution<std::size_t> length(0, 48), pick(0, std::size(alphabet) - 1);
    std::u16string out;
    for (int n = 0; n < 3000; ++n) {
        Bytes t(length(random));
        for (uint8_t& b : t) b = alphabet[pick(random)];
        expectSameAsWhole(GetParam(), t, out);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListFileCodePage, DecodeIntoOf,
                         ::testing::Values(kCodePageGbk, kCodePageBig5, kCodePageCentralEurope, kCodePageCyrillic,
                                           kCodePageWestern, kCodePageLatin1, kCodePageUtf8,
                                           // one the system has no converter for
                                           12345));

}  // namespace
}  // namespace vesparin::platform
