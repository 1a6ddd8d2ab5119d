#pragma once
// The members of a data set, named once for the code that walks them one by one: the
// modified-data check, and the open that reads into the file image in place. The contact
// database (nearly all of a data set's size) is kept apart from the rest.
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/dataset.h"
#include "platform/large_block.h"

namespace vesparin::datafile {

// Every member but the contact database, in the order the modified-data check compares them
// (the lists a user most often edits first). A member added to DataSet belongs here.
inline constexpr auto kMembersButContactDb = std::make_tuple(
    &DataSet::Header, &DataSet::Channels, &DataSet::RadioIds, &DataSet::Zones, &DataSet::ScanLists,
    &DataSet::CallBook, &DataSet::Contacts, &DataSet::CallRecords, &DataSet::MessageLists, &DataSet::Messages,
    &DataSet::FM, &DataSet::GroupLists, &DataSet::EncryptCodes, &DataSet::AutoRepFreqs,
    &DataSet::TwoToneDecodes, &DataSet::ToneTip, &DataSet::GpsExampleText, &DataSet::APRS,
    &DataSet::RoamChannels, &DataSet::RoamZones, &DataSet::Option2, &DataSet::TxAlias, &DataSet::EncryptKeys,
    &DataSet::ZoneBars, &DataSet::LegacyListA, &DataSet::LegacyListB, &DataSet::LegacyBytesB);

// A member added to DataSet but not listed shows as bytes the list does not account for (all
// the padding there is today is 8 bytes).
inline constexpr std::size_t kListedBytes =
    std::apply([](auto... member) { return (sizeof(std::declval<DataSet&>().*member) + ...); },
               kMembersButContactDb) +
    sizeof(DataSet::ContactDb);
static_assert(sizeof(DataSet) - kListedBytes <= 8, "a DataSet member is missing from kMembersButContactDb");

// f(member of a, member of b) for each of them, in order, while f gives true.
template <class A, class B, class F> bool AllMembersButContactDb(A& a, B& b, F&& f) {
    return std::apply([&](auto... member) { return (f(a.*member, b.*member) && ...); }, kMembersButContactDb);
}

// The members of a data set other than its contact database, kept aside while an open reads
// into the file image in place, and put back when the read did not succeed.
class MembersButContactDb {
public:
    // The copy is made as the members are taken (a value-initialised copy filled afterwards
    // would write its 9 MB twice).
    explicit MembersButContactDb(DataSet& d) : data_(d), saved_(copyOf(d, Indexes())) {}
    ~MembersButContactDb() {
        if (saved_) copy(*saved_, data_);
    }
    MembersButContactDb(const MembersButContactDb&) = delete;
    MembersButContactDb& operator=(const MembersButContactDb&) = delete;

    // The read succeeded: what it left stays.
    void keep() { saved_.reset(); }

private:
    template <class M> struct MemberType;
    template <class T> struct MemberType<T DataSet::*> {
        using type = T;
    };
    template <class Members> struct ValuesOf;
    template <class... M> struct ValuesOf<std::tuple<M...>> {
        using type = std::tuple<typename MemberType<M>::type...>;
    };
    using Values = typename ValuesOf<std::remove_const_t<decltype(kMembersButContactDb)>>::type;

    using Indexes = std::make_index_sequence<std::tuple_size_v<Values>>;
    // In huge pages where the system offers them: a few page faults instead of thousands.
    struct Saved {
        Values values;
        static void* operator new(std::size_t bytes) {
            void* block = ::operator new(bytes);
            platform::AdviseHugePages(block, bytes);
            return block;
        }
    };
    template <std::size_t... I>
    static std::unique_ptr<Saved> copyOf(const DataSet& from, std::index_sequence<I...>) {
        return std::unique_ptr<Saved>(new Saved{Values(from.*std::get<I>(kMembersButContactDb)...)});
    }
    static void copy(const Saved& from, DataSet& to) { copy(from.values, to, Indexes()); }
    template <std::size_t... I> static void copy(const Values& from, DataSet& to, std::index_sequence<I...>) {
        ((to.*std::get<I>(kMembersButContactDb) = std::get<I>(from)), ...);
    }

    DataSet& data_;
    std::unique_ptr<Saved> saved_;
};

// Every member but the contact database as a fresh data set holds it: all bytes zero, no
// legacy bytes.
inline void ZeroMembersButContactDb(DataSet& d) {
    AllMembersButContactDb(d, d, [](auto& member, auto&) {
        using T = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_trivially_copyable_v<T>) std::memset(static_cast<void*>(&member), 0, sizeof(T));
        else member = T{};
        return true;
    });
}

}  // namespace vesparin::datafile
