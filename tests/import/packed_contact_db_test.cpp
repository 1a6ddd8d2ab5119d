// The contact database an import leaves packed in the body gives the tree the same database
// gives unpacked: the same entries in use, in index order, each with its record's fields and
// its friend mark, for every sibling model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "import/sibling/body_reader.h"
#include "import/sibling/k410rb_files.h"
#include "import/sibling/k520_tg950_body.h"
#include "import/sibling/k520_tg950_standard.h"
#include "import/sibling/sibling_importer.h"
#include "model/packed_contact.h"
#include "support/k520_tg950_writer.h"
#include "support/sibling_body_writer.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

void expectSameTree(const StandardTree& unpacked, const StandardTree& packed) {
    ASSERT_EQ(unpacked.Count(), packed.Count());
    const auto links = [](const StandardTree& t, int32_t n) {
        return std::tuple(t.Prev(n), t.Next(n), t.Parent(n), t.FirstChild(n), t.LastChild(n));
    };
    for (int32_t n = 0; n < unpacked.Count(); ++n) {
        ASSERT_EQ(unpacked.Name(n), packed.Name(n)) << n;
        ASSERT_EQ(unpacked.Value(n), packed.Value(n)) << n << " " << unpacked.Name(n);
        ASSERT_EQ(links(unpacked, n), links(packed, n)) << n;
    }
}

// Entries at both ends and in the middle of the database, a friend mark on an entry in use
// and on one that is not, and a record whose number names an earlier entry (it replaces that
// entry's record; its own position stays out of use).
void spreadDatabase(SiblingData& d) {
    auto& db = d.RxContacts;
    const std::size_t last = db.size() - 1;
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{10}, db.size() / 2, std::size_t{199999}, last}) {
        if (i > last) continue;  // 199999 lies past the smaller databases
        ContactData& c = db[i];
        c.ID = static_cast<int32_t>(i + 1), c.Valid = 1, c.Code = static_cast<int32_t>(3000000 + i);
        c.Call_Type = static_cast<int16_t>(i % 3), c.Ring = static_cast<int16_t>(i % 2);
        const std::string n = std::to_string(i);
        c.Name.assignUtf8("Entry " + n);
        c.City.assignUtf8("Ålesund"), c.Remarks.assignUtf8("r" + n);
    }
    db[0].MyFriend = 1;
    db[5].MyFriend = 1;
    db[20] = db[10];
    db[20].Name.assignUtf8("Replaces entry 10");
}

template <class Load>
void expectPackedGivesTheSameTree(std::size_t capacity, const ConvertProfile& conversion, Load load) {
    const auto unpacked = MakeSiblingData(capacity);
    const auto packed = MakeSiblingDataKeepingRxPacked(capacity);
    ASSERT_TRUE(load(*unpacked));
    ASSERT_TRUE(load(*packed));
    EXPECT_TRUE(packed->RxContacts.empty());
    ASSERT_EQ(packed->RxPacked.size(), capacity);
    EXPECT_TRUE(packed->RxPacked.IsFriend(5));
    EXPECT_FALSE(packed->RxPacked.InUse(20));
    StandardTree fromUnpacked, fromPacked;
    ConvertSiblingToStandard(*unpacked, conversion, fromUnpacked);
    ConvertSiblingToStandard(*packed, conversion, fromPacked);
    expectSameTree(fromUnpacked, fromPacked);
}

TEST(PackedContactDb, GivesTheTreeOfTheUnpackedDatabase) {
    for (V10xxModel m : {V10xxModel::K520RB, V10xxModel::TG950}) {
        SCOPED_TRACE(m == V10xxModel::K520RB ? "K520RB" : "TG950");
        const auto in = testing::SampleV10xxData(m);
        spreadDatabase(*in);
        const int v = m == V10xxModel::K520RB ? 1051 : 1028;
        const std::vector<uint8_t> body = testing::WriteV10xxBody(m, v, *in);
        expectPackedGivesTheSameTree(in->RxContacts.size(), V10xxConversion(),
                                     [&](SiblingData& d) { return LoadV10xxBody(body, v, m, d); });
    }
    struct Case {
        Sibling model;
        int version;
        const SiblingFileModel& files;
    };
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    for (const Case& c : {Case{Sibling::K240RB, 1244, K240RBFiles()}, Case{Sibling::VE_SPR, 1243, VE_SPRFiles()},
                          Case{Sibling::K410RB, 1296, K410RBFiles()}, Case{Sibling::K410RBII, 1297, K410RBIIFiles()}}) {
        SCOPED_TRACE(std::string(c.files.model));
        const auto in = testing::SampleSiblingData(c.model);
        spreadDatabase(*in);
        const std::vector<uint8_t> body = testing::WriteSiblingBody(c.model, c.version, *in);
        expectPackedGivesTheSameTree(in->RxContacts.size(), c.files.conversion, [&](SiblingData& d) {
            return LoadSiblingBody(body, c.version, c.files.body, limits, d);
        });
    }
}

// The body read only notes where each record lies, and the tree takes the texts as 7-bit
// characters: on every cut of a block, at every record start, both find the same end, entry
// number, fields and failure as unpacking the record whole.
TEST(PackedContactDb, SkipsARecordAndReadsItsCharactersExactlyAsUnpackingItWould) {
    std::vector<ContactData> list(4);
    const char* const names[] = {"", "A", "Seven c", "Sixteen chars ok"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        ContactData& c = list[i];
        c.ID = static_cast<int32_t>(0xFFFFF - i), c.Valid = 1, c.Code = 0xABCDEF, c.Call_Type = 2, c.Ring = 1;
        c.Name.assignUtf8(names[i]), c.City.assignUtf8(names[3 - i]), c.Remarks.assignUtf8(names[i % 2]);
    }
    std::vector<uint8_t> block;
    ASSERT_TRUE(AppendCompressedContacts(list, block));
    for (std::size_t cut = 0; cut <= block.size(); ++cut) {
        const std::span<const uint8_t> part(block.data(), cut);
        for (int32_t start = 0; start <= static_cast<int32_t>(cut);) {
            int32_t unpackedPos = start, skippedPos = start, number = -1;
            ContactData c;
            const bool unpacked = UnpackContact(part, unpackedPos, c);
            ASSERT_EQ(SkipContact(part, skippedPos, number), unpacked) << cut << " " << start;
            ASSERT_EQ(skippedPos, unpackedPos) << cut << " " << start;
            int32_t charsPos = start;
            PackedContactHead head{};
            std::array<std::array<char, 16>, 6> texts{};
            const std::span<char> chars[6] = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
            std::size_t lengths[6];
            ASSERT_EQ(UnpackContactChars(part, charsPos, head, chars, lengths), unpacked) << cut << " " << start;
            ASSERT_EQ(charsPos, unpackedPos) << cut << " " << start;
            if (!unpacked) break;
            ASSERT_EQ(number, c.ID);
            EXPECT_EQ(std::tuple(head.Code, head.ID, head.Call_Type, head.Ring), std::tuple(c.Code, c.ID, c.Call_Type, c.Ring));
            const std::u16string_view fields[6] = {c.Name.raw(), c.City.raw(), c.CallSign.raw(),
                                                    c.Prov.raw(), c.Country.raw(), c.Remarks.raw()};
            for (std::size_t t = 0; t < 6; ++t) {
                const std::size_t stored = std::min({lengths[t], fields[t].size(), texts[t].size()});
                for (std::size_t k = 0; k < stored; ++k) ASSERT_EQ(char16_t(texts[t][k]), fields[t][k]) << t;
                if (lengths[t] < fields[t].size()) {
                    EXPECT_EQ(fields[t][lengths[t]], u'\0') << t;
                }
            }
            start = unpackedPos;
        }
    }
}

}  // namespace
}  // namespace vesparin::import
