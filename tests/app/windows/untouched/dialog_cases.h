#pragma once
// The table rows of the untouched-OK property: one dialog, how it is opened and confirmed
// without an edit, and the normalisations its OK may make. run() checks them over every kind
// of data set and that a second untouched OK changes nothing more.
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "untouched_ok.h"

namespace vesparin::test::dialogs {

inline bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The field of a record (record(d).*field) may change while its value lies outside lo..hi:
// a list shows such a value as one of its entries and OK stores that entry's value.
template <class Record, class T>
Normalisation Outside(std::string name, const Record& (*record)(const DataSet&), T Record::* field, int lo, int hi) {
    return Allow(std::move(name), [=](const DataSet& d) { return !InRange(record(d).*field, lo, hi); },
                 [=](const DataSet& d) { return Fields{Bytes(record(d).*field)}; });
}

struct DialogCase {
    std::string dialog;
    std::function<void(DataSet&)> pressOk;  // open on the data set, press OK
    std::vector<Normalisation> table;
    // Rows that depend on what the dialog shows for the data set before (built once per set).
    std::function<std::vector<Normalisation>(const DataSet& before)> tableFor = nullptr;
    // The rows a new data set meets: values the radio gets from it that the dialog's own rules
    // turn into others (none for most dialogs).
    std::set<std::string> onNewData = {};
};

// Prints what each dialog normalised, by data set, so a reader sees what an untouched OK does.
inline void RunUntouchedOk(const DialogCase& c) {
    for (DataKind kind : kDataKinds) {
        SCOPED_TRACE(c.dialog + " over the " + DataKindName(kind));
        const DataSet& before = PristineData(kind);
        std::vector<Normalisation> table = c.table;
        if (c.tableFor) {
            const std::vector<Normalisation> more = c.tableFor(before);
            table.insert(table.end(), more.begin(), more.end());
        }
        DataSet& data = DialogData(kind);
        c.pressOk(data);
        const std::set<std::string> fired = ExpectOnly(before, data, table);
        // A new data set holds what the dialogs store, but for the values the case names.
        std::string names;
        for (const std::string& n : fired) names += "\n    " + n;
        if (kind == DataKind::Default) {
            EXPECT_EQ(fired, c.onNewData) << names;
        }
        std::cout << "[ untouched OK ] " << c.dialog << ", " << DataKindName(kind) << ":"
                  << (names.empty() ? " nothing" : names) << "\n";
        const RegionSnapshot once(data);
        c.pressOk(data);
        once.expectSame(data);  // OK stores what it showed: a second one changes nothing
    }
}

}  // namespace vesparin::test::dialogs
