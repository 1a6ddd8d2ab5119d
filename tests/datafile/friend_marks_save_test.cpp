// A save notes the contact database's friend marks while it packs the database, instead of
// a second pass over it: the marks written are those a pass over every entry finds.
#include <gtest/gtest.h>

#include <stdexcept>

#include "datafile/payload_sections.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

const PayloadSection& section(int number) {
    for (const PayloadSection& s : ListSections())
        if (s.number == number) return s;
    throw std::out_of_range("no such section");
}

// Section 22's bytes, written after section 21 in one context or on its own.
Bytes friendMarks(const DataSet& d, bool afterContactDb) {
    PayloadWriter w;
    PayloadContext c;
    if (afterContactDb) {
        section(21).write(w, d, c);
        EXPECT_TRUE(c.contactDbFriendMarks.has_value());
    }
    const std::size_t start = w.size();
    section(22).write(w, d, c);
    return Bytes(w.bytes().begin() + static_cast<std::ptrdiff_t>(start), w.bytes().end());
}

TEST(FriendMarksOnSave, NotedWhilePackingAsAPassOverEveryEntryFinds) {
    struct Case {
        const char* what;
        int marked;  // entries 0..marked - 1 in use with a mark, some of them not private
    };
    const Case cases[] = {{"none", 0}, {"a few", 40}, {"more than the count holds", 70000}};
    for (const Case& c : cases) {
        auto d = MakeReaderDefaults();
        for (int i = 0; i < c.marked; ++i) {
            ContactData& e = d->ContactDb[static_cast<std::size_t>(i)];
            e.Valid = i % 7 == 3 ? 0 : 1;  // a mark on an entry not in use is not written
            e.Call_Type = static_cast<int16_t>(i % 5 == 2 ? 1 : 0);  // nor one on a group
            e.MyFriend = 1;
        }
        d->ContactDb[499999].Valid = 1;
        d->ContactDb[499999].MyFriend = 1;  // the last entry, past the count when it is full
        const Bytes scanned = friendMarks(*d, false);
        ASSERT_GE(scanned.size(), 2u) << c.what;
        EXPECT_TRUE(friendMarks(*d, true) == scanned) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::datafile
