#pragma once
// The property every settings and signalling dialog keeps: open it on a data set, press OK
// without an edit, and the data set is as before except for the normalisations the dialog is
// meant to make, each named in the test's table. A second untouched OK then changes nothing.
//
// Use:
//   const Normalisation table[] = {
//       Allow("Time outside 1..255 becomes 1", [](const DataSet& d) { return d.Header.Alert.Time < 1; },
//             [](const DataSet& d) { return Fields{Bytes(d.Header.Alert.Time)}; }),
//   };
//   DataSet& data = DialogData(kind);     // PristineData(kind) is the data before
//   pressOk(data);                        // the dialog, opened and confirmed
//   ExpectOnly(PristineData(kind), data, table);  // fails naming region and offset of the rest
#include <cstddef>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "model/dataset.h"

namespace vesparin::test {

// The bytes of one field of a data set.
using Field = std::span<const std::byte>;
using Fields = std::vector<Field>;
template <class T>
Field Bytes(const T& value) {
    return std::as_bytes(std::span<const T, 1>(&value, 1));
}

// One normalisation a dialog makes on OK: while applies(before) holds, the fields that
// fields(before) names may change.
struct Normalisation {
    std::string name;
    std::function<bool(const DataSet& before)> applies;
    std::function<Fields(const DataSet& data)> fields;
};
inline Normalisation Allow(std::string name, std::function<bool(const DataSet&)> applies,
                           std::function<Fields(const DataSet&)> fields) {
    return {std::move(name), std::move(applies), std::move(fields)};
}
// The same normalisation whatever the data holds.
inline Normalisation Always(std::string name, std::function<Fields(const DataSet&)> fields) {
    return {std::move(name), [](const DataSet&) { return true; }, std::move(fields)};
}

// The data sets the property runs over.
enum class DataKind { Default, RandomImage, OutOfList };
const char* DataKindName(DataKind kind);
inline constexpr DataKind kDataKinds[] = {DataKind::Default, DataKind::RandomImage, DataKind::OutOfList};
// The data set of that kind as it was built (the same object for every kind, its regions put
// back; valid until the next call):
//   Default      a new data set (InitNewData);
//   RandomImage  every list and settings block with random values the radio stores, encoded
//                into a radio image and decoded from it;
//   OutOfList    the default data set with a value outside its list in every enumerated
//                field of the settings and signalling blocks (as radios and old files carry).
const DataSet& PristineData(DataKind kind);
// A second data set to open the dialogs on, put back to the kind in every region a dialog
// reads or writes (a data set is far too large to build per case).
DataSet& DialogData(DataKind kind);

// Every byte of the regions dialogs read or write is the same in after as in before, except
// in the fields of the normalisations that apply to before; returns the names of those that
// changed something. A difference elsewhere fails, naming the region and its offset.
std::set<std::string> ExpectOnly(const DataSet& before, const DataSet& after, std::span<const Normalisation> table);

// The regions dialogs read or write, kept to compare a later state with.
class RegionSnapshot {
public:
    explicit RegionSnapshot(const DataSet& data);
    // Fails, naming the region and offset, where data differs from the snapshot.
    void expectSame(const DataSet& data) const;
    // The regions of data become the snapshot's.
    void restore(DataSet& data) const;

private:
    std::vector<std::byte> bytes_;
};

}  // namespace vesparin::test
