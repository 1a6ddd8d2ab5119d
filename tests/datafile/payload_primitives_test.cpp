// Golden bytes of the payload primitives and their readers.
#include <gtest/gtest.h>

#include <vector>

#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "scripted_notifier.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

// Each expected array is the stored integer, low byte first. 438.5 with d 5 is scaled by 10^5 to
// 43850000, or 0x029D1910, and its four bytes come out as 10 19 9D 02.
TEST(PayloadPrimitives, NumbersWriteTheDocumentedBytes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything; a case
        // that captured a local would no longer convert to it.
        void (*write)(PayloadWriter&);
        Bytes expected;
    };
    // The ways of handling a value that does not fit differ, so the rows are not interchangeable.
    // File_Set_Long keeps the low bytes (70000 is 0x11170, leaving 70 11), File_Set_Int clamps to
    // 0..32767, and GetByteValue turns -1 into 0 yet wraps 300 to 300 - 256 = 44. The 0.25 row
    // scales to 2.5, a tie, which goes to the even 2.
    const Case cases[] = {
        {"real 438.5 d5 n4", [](PayloadWriter& w) { w.File_Set_Real(438.5, 5, 4); }, {0x10, 0x19, 0x9D, 0x02}},
        {"real 145.0 d5 n4", [](PayloadWriter& w) { w.File_Set_Real(145.0, 5, 4); }, {0xA0, 0x40, 0xDD, 0x00}},
        {"real 0.6 d5 n3", [](PayloadWriter& w) { w.File_Set_Real(0.6, 5, 3); }, {0x60, 0xEA, 0x00}},
        {"real half to even", [](PayloadWriter& w) { w.File_Set_Real(0.25, 1, 1); }, {0x02}},
        {"long 70000 n2 drops byte 3", [](PayloadWriter& w) { w.File_Set_Long(70000, 2); }, {0x70, 0x11}},
        {"sint -125", [](PayloadWriter& w) { w.File_Set_SInt(-125); }, {0x83, 0xFF}},
        {"int 4001", [](PayloadWriter& w) { w.File_Set_Int(4001); }, {0xA1, 0x0F}},
        {"int above 32767 saturates", [](PayloadWriter& w) { w.File_Set_Int(40000); }, {0xFF, 0x7F}},
        {"int negative saturates", [](PayloadWriter& w) { w.File_Set_Int(-1); }, {0x00, 0x00}},
        {"byte value -1", [](PayloadWriter& w) { w.File_Set_Byte(PayloadWriter::GetByteValue(-1)); }, {0x00}},
        {"byte value 300", [](PayloadWriter& w) { w.File_Set_Byte(PayloadWriter::GetByteValue(300)); }, {44}},
    };
    for (const auto& c : cases) {
        PayloadWriter w;
        c.write(w);
        EXPECT_EQ(w.bytes(), c.expected) << c.what;
    }
}

TEST(PayloadPrimitives, TextFieldsFixedAndVariable) {
    struct Case {
        std::u16string text;
        int n, m;
        Bytes expected;
    };
    // A nonzero n is a fixed width, padded with zeros or cut; with n at 0, m caps a variable text.
    // The variable form writes its closing 0 only when the text is shorter than m: three
    // characters under m 16 take four bytes, sixteen take exactly sixteen.
    const Case cases[] = {
        {u"abc", 0, 16, {'a', 'b', 'c', 0}},
        {u"abc", 8, 0, {'a', 'b', 'c', 0, 0, 0, 0, 0}},
        {u"abc\0xyz   ", 0, 16, {'a', 'b', 'c', 0}},          // cut at the first 0 character
        {u"abc   ", 2, 0, {'a', 'b'}},                          // fixed field cuts, no zero
        {u"0123456789abcdef", 0, 16, Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'}},
        {u"", 0, 6, {0}},
    };
    for (const auto& c : cases) {
        PayloadWriter w;
        w.File_Set_Byte_Data_Str(c.text, c.n, c.m);
        EXPECT_EQ(w.bytes(), c.expected);
    }
}

TEST(PayloadPrimitives, ReadersInvertTheWriters) {
    const Bytes bytes = {0x10, 0x19, 0x9D, 0x02, 0x83, 0xFF, 0xA1, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF};
    // The reads take 4 + 2 + 2 + 4 bytes, the whole array, so atEnd also proves that each one
    // advanced by its own width.
    PayloadReader r(bytes);
    // The reader takes the byte count first and the decimals second, the reverse of
    // File_Set_Real(438.5, 5, 4).
    EXPECT_DOUBLE_EQ(r.File_Get_Real(4, 5), 438.5);
    EXPECT_EQ(r.File_Get_SInt(2), -125);
    EXPECT_EQ(r.File_Get_Int(2), 4001);
    EXPECT_EQ(r.File_Get_Long(4), -1);  // four bytes are signed
    EXPECT_TRUE(r.atEnd());

    const Bytes three = {0xFF, 0xFF, 0xFF};
    PayloadReader r3(three);
    EXPECT_EQ(r3.File_Get_Long(3), 16777215);  // shorter ones unsigned
}

TEST(PayloadPrimitives, TextReaderAdvancesAsTheFieldSays) {
    // The text stops at the 0 in the third byte, but the whole field of eight is consumed, leaving
    // only the '!'.
    const Bytes fixed = {'a', 'b', 0, 'x', 'y', 'z', 'q', 'r', '!'};
    PayloadReader r(fixed);
    EXPECT_EQ(r.File_Get_Byte_Data_Str(8, 0), std::u16string(u"ab\0", 3));
    EXPECT_EQ(r.pos(), 8u);

    // A text filling all sixteen characters has no 0 in the payload; the reader adds one to the
    // result, so callers get a terminated string either way.
    const Bytes full(16, 'k');
    PayloadReader rf(full);
    EXPECT_EQ(rf.File_Get_Byte_Data_Str(0, 16), std::u16string(16, u'k') + u'\0');
    EXPECT_TRUE(rf.atEnd());

    const Bytes shortText = {'h', 'i', 0, 'z'};
    PayloadReader rs(shortText);
    EXPECT_EQ(rs.File_Get_Byte_Data_Str(0, 16), std::u16string(u"hi\0", 3));
    EXPECT_EQ(rs.pos(), 3u);
}

TEST(PayloadPrimitives, BadCallsShowTheirMessageAndGoOn) {
    // Nothing hands this object to the writer or reader, yet it sees their messages, so it is set
    // up ahead of the first bad call.
    test::ScriptedNotifier notes;
    PayloadWriter w;
    // With both widths 0 the writer still puts out the text and a closing 0, whereas the reader
    // below takes a single character.
    w.File_Set_Byte_Data_Str(u"ab", 0, 0);
    EXPECT_EQ(w.bytes(), (Bytes{'a', 'b', 0}));
    EXPECT_TRUE(notes.saw("File_Set_Byte_Data_Str Error"));

    const Bytes one = {'x', 'y'};
    PayloadReader r(one);
    EXPECT_EQ(r.File_Get_Byte_Data_Str(0, 0), std::u16string(u"x\0", 2));
    EXPECT_EQ(r.pos(), 1u);
    EXPECT_TRUE(notes.saw("File_Get_Byte_Data_Str Error"));

    EXPECT_EQ(GetValid_Ddl(10), 0);
    EXPECT_TRUE(notes.saw("GetValid_Ddl Error!"));
}

TEST(PayloadPrimitives, ReadsPastTheEndOrOutOfRangeThrow) {
    // Low byte first this is 0x8000, one above the 32767 at which File_Set_Int saturates.
    const Bytes word = {0x00, 0x80};
    PayloadReader bad(word);
    EXPECT_THROW(bad.File_Get_Int(2), PayloadError);  // high byte 0x80 or more

    struct Case {
        const char* what;
        void (*read)(PayloadReader&);
    };
    const Case cases[] = {
        {"second byte", [](PayloadReader& r) { r.File_Get_Byte(); r.File_Get_Byte(); }},
        {"int", [](PayloadReader& r) { r.File_Get_Int(2); }},
        {"long 4", [](PayloadReader& r) { r.File_Get_Long(4); }},
        {"fixed text", [](PayloadReader& r) { r.File_Get_Byte_Data_Str(8, 0); }},
        {"variable text without end", [](PayloadReader& r) { r.File_Get_Byte_Data_Str(0, 8); }},
        {"skip", [](PayloadReader& r) { r.Skip(4); }},
    };
    // One byte is too short for every case: the first read of "second byte" succeeds and the next
    // runs out, and the variable text meets neither a 0 nor its eighth character.
    const Bytes one = {0x41};
    for (const auto& c : cases) {
        PayloadReader r(one);
        EXPECT_THROW(c.read(r), PayloadError) << c.what;
    }
}

TEST(PayloadPrimitives, PackedSevenBitText) {
    // Characters take seven bits, lowest first. 'a' fills bits 0 to 6 and the terminator takes bit
    // 7 plus six bits of the next byte, so the cursor rests 14 bits in, at byte 1, bit 6.
    const Bytes bytes = {0x61, 0x00};
    BitCursor at;
    EXPECT_EQ(GetBitText(bytes, at), std::u16string(u"a\0", 2));
    EXPECT_EQ(at.pos, 1u);
    EXPECT_EQ(at.bit, 6);

    // "AB" then the terminator, as the packed-contact form stores a name.
    const Bytes ab = {0x41, 0x21, 0x00};
    BitCursor at2;
    EXPECT_EQ(GetBitText(ab, at2), std::u16string(u"AB\0", 3));

    // A text whose terminator would lie past the block is refused, not read on.
    const Bytes noEnd = {0x7F, 0x7F};
    // Sixteen bits hold two nonzero characters, and the two bits left over cannot make a third.
    BitCursor at3;
    EXPECT_THROW(GetBitText(noEnd, at3), PayloadError);
}

}  // namespace
}  // namespace vesparin::datafile
