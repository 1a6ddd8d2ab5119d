// The apply step of every sibling import on arbitrary Standard trees: DataFromStandard must
// apply or refuse, never crash, and a refused tree must leave the data set byte for byte as it
// was. The list sections are written in place with an undo; past the undo's bound on whole
// copies a list is put back and checked before it is written, so the input's options
// (support/apply_fuzz_input.h) start some trees from a data set full of other data and give
// them enough database items to get there. The bound is lowered to 64 KB, so that a few
// hundred items pass it instead of sixteen thousand, and any list of other data may.
//
// The data set is 143 MB, nearly all of it the contact database, so an input compares and puts
// back only what its tree can write: every settings block, every list the tree has a section
// for, and of the contact database the entries its items name and the used flags that were set
// (which clearing the list writes). What no tree can write is never put back, so a stray write
// there stays until the whole data set is compared, every kFullCheckEvery inputs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "datafile/data_set_members.h"
#include "import/apply/apply_rules.h"
#include "import/apply/list_undo.h"
#include "import/data_from_standard.h"
#include "model/dataset.h"
#include "model/new_data.h"
#include "platform/no_coverage.h"
#include "populated_data.h"
#include "sibling_fuzz_common.h"
#include "support/apply_fuzz_input.h"

namespace {

using namespace vesparin;

void fail(const char* what) {
    std::fprintf(stderr, "apply check failed: %s\n", what);
    std::abort();
}
#define CHECK(condition) ((condition) ? void() : fail(#condition))

constexpr int kFullCheckEvery = 256;

// The checks are the oracle, not code under test: their loops over 500000 entries give the
// fuzzer nothing to steer by, and instrumented they would cost a good part of an input's time.
#define ORACLE VESPARIN_NO_COVERAGE

// Each member byte for byte (the legacy byte lists by value).
template <class T> void copyMember(T& to, const T& from) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(static_cast<void*>(&to), &from, sizeof(T));
    } else {
        to = from;
    }
}
template <class T> bool sameMember(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else {
        return a == b;
    }
}

// The list each list section writes, by its section name; the contact database is apart.
struct ListSection {
    std::string_view name;
    const void* (*member)(const DataSet&);
};
template <auto M> const void* memberOf(const DataSet& d) { return &(d.*M); }
constexpr ListSection kListSections[] = {
    {"Channel", memberOf<&DataSet::Channels>},         {"Person", memberOf<&DataSet::RadioIds>},
    {"Zones", memberOf<&DataSet::Zones>},              {"Scans", memberOf<&DataSet::ScanLists>},
    {"CBs", memberOf<&DataSet::CallBook>},             {"Contacts", memberOf<&DataSet::Contacts>},
    {"PreSMSs", memberOf<&DataSet::Messages>},         {"FMDadas", memberOf<&DataSet::FM>},
    {"GCall_List", memberOf<&DataSet::GroupLists>},    {"Tone2_Decodes", memberOf<&DataSet::TwoToneDecodes>},
    {"Wander_CHs", memberOf<&DataSet::RoamChannels>},  {"RomaZones", memberOf<&DataSet::RoamZones>},
    {"EMG_Codes", memberOf<&DataSet::EncryptCodes>},   {"AutoRepFreqs", memberOf<&DataSet::AutoRepFreqs>},
};
constexpr std::string_view kDatabaseSection = "RX_Contacts", kDatabaseItem = "RX_Contact";

// The lists of the older layouts: no section of the tree writes them.
bool noTreeWrites(const DataSet& d, const void* member) {
    return member == &d.LegacyListA || member == &d.LegacyListB || member == &d.LegacyBytesB;
}

// One member of the data set, to compare and copy it alone.
struct Member {
    std::string_view section;  // the list section that writes it; empty: a settings block
    bool written;              // false: nothing in a tree writes it
    std::function<bool(const DataSet&, const DataSet&)> same;
    std::function<void(DataSet&, const DataSet&)> copy;
};

std::vector<Member> membersButContactDb() {
    static const std::unique_ptr<DataSet> probe = makeDataSet();
    const auto sectionOf = [](const void* member) {
        for (const ListSection& list : kListSections)
            if (list.member(*probe) == member) return list.name;
        return std::string_view{};
    };
    std::vector<Member> members;
    std::apply(
        [&](auto... m) {
            (members.push_back(Member{sectionOf(&(*probe.*m)), !noTreeWrites(*probe, &(*probe.*m)),
                                      [m](const DataSet& a, const DataSet& b) { return sameMember(a.*m, b.*m); },
                                      [m](DataSet& to, const DataSet& from) { copyMember(to.*m, from.*m); }}),
             ...);
        },
        datafile::kMembersButContactDb);
    return members;
}

// What one tree can write: the sections it has, and the database entries its items name.
struct Reach {
    std::vector<std::string_view> sections;
    std::vector<std::size_t> databaseEntries;

    ORACLE explicit Reach(const import::StandardTree& tree) {
        if (tree.Count() == 0) return;
        const import::TagId item = import::InternTag(kDatabaseItem);
        for (int32_t s = 0; s >= 0; s = tree.Next(s)) {
            sections.push_back(tree.Name(s));
            if (tree.Name(s) != kDatabaseSection) continue;
            // As the applier finds an item's entry; an index it cannot read fails the tree there.
            import::NodeRef{tree, s}.forEachChild([&](import::NodeRef child) {
                if (child.tag() != item) return;
                try {
                    if (auto slot = import::IndexedSlot(child, 0, kContactDbCount)) databaseEntries.push_back(*slot);
                } catch (const import::StandardApplyError&) {
                }
            });
        }
    }
    bool has(std::string_view section) const {
        for (std::string_view s : sections)
            if (s == section) return true;
        return false;
    }
};

// A data set as it was built, and the one an input is applied to, which starts as it.
struct Start {
    std::unique_ptr<DataSet> pristine = makeDataSet(), target = makeDataSet();
    std::vector<Member> members = membersButContactDb();
    std::vector<std::size_t> usedDatabaseEntries;  // of pristine, by their used flag

    void built() {
        for (std::size_t i = 0; i < pristine->ContactDb.size(); ++i)
            if (pristine->ContactDb[i].Valid != 0) usedDatabaseEntries.push_back(i);
        putBackAll();
    }

    ORACLE void putBackAll() {
        for (const Member& m : members) m.copy(*target, *pristine);
        copyMember(target->ContactDb, pristine->ContactDb);
    }
    ORACLE bool sameAll() const {
        for (const Member& m : members)
            if (!m.same(*target, *pristine)) return false;
        return sameMember(target->ContactDb, pristine->ContactDb);
    }

    // Copies (to the target) or compares what reach covers; false at the first difference.
    ORACLE bool overReach(const Reach& reach, bool copy) {
        for (const Member& m : members) {
            if (!m.written || (!m.section.empty() && !reach.has(m.section))) continue;
            if (copy) {
                m.copy(*target, *pristine);
            } else if (!m.same(*target, *pristine)) {
                return false;
            }
        }
        if (!reach.has(kDatabaseSection)) return true;
        auto& to = target->ContactDb;
        const auto& from = pristine->ContactDb;
        for (std::size_t i : reach.databaseEntries) {
            if (copy) {
                copyMember(to[i], from[i]);
            } else if (!sameMember(to[i], from[i])) {
                return false;
            }
        }
        // Clearing the list writes only the used flags that were set; one set since is a stray
        // write, for the whole compare to find.
        for (std::size_t i : usedDatabaseEntries) {
            if (copy) {
                to[i].Valid = from[i].Valid;
            } else if (to[i].Valid != from[i].Valid) {
                return false;
            }
        }
        return true;
    }
};

// As a first start builds it: bands 400-480 and 136-174 MHz.
void buildNewData(Start& s) {
    NewDataInputs in{};
    in.Limits.RxLow = {400.0, 136.0, kNoBandLimit};
    in.Limits.RxHigh = {480.0, 174.0, kNoBandLimit};
    InitNewData(*s.pristine, *s.target, in);
    s.built();
}

// Every entry of the contact database holds a contact, so an item over any of them copies it
// whole. In use are the first 4096, which the options' items reach, and every 64th after them
// to the end of the list: clearing half a million used flags would cost each input more than
// all the rest of it.
void buildOtherData(Start& s) {
    s.pristine = test::PopulatedDataSet(kContactDbCount);
    for (std::size_t i = 4096; i < kContactDbCount; ++i)
        if (i % 64 != 0) s.pristine->ContactDb[i].Valid = 0;
    s.built();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Start* starts = [] {
        fuzzing::silence();
        import::SetListUndoCopyBound(64 << 10);
        auto* s = new Start[2];
        buildNewData(s[0]);
        buildOtherData(s[1]);
        return s;
    }();
    static int inputs = 0;
    import::StandardTree tree;
    const import::testing::ApplyFuzzOptions options = import::testing::DecodeApplyFuzzInput({data, size}, tree);
    Start& start = starts[options.otherData ? 1 : 0];
    const Reach reach(tree);
    if (import::DataFromStandard(tree, import::kOwnModelText, *start.target)) {
        start.overReach(reach, true);
    } else {
        CHECK(start.overReach(reach, false));
    }
    if (++inputs % kFullCheckEvery == 0) {
        for (Start* s : {&starts[0], &starts[1]}) CHECK(s->sameAll());
    }
    return 0;
}
