// The digital contacts (type 5) and the contact database (type 15). Their data columns have
// literal keys, the same in every language; the import also takes the grid's header texts.
// The database always has every column; the digital contacts have the optional ones only
// while their feature byte is on.
#include "listio/columns/column_set.h"
#include "listio/columns/export_line.h"
#include "listio/columns/export_values.h"
#include "model/dataset.h"

namespace vesparin::listio {
namespace {

using R = const ExportRow&;
using L = ExportLine&;

const ContactData& contactOf(R r) { return r.data.Contacts[static_cast<size_t>(r.index)]; }
const ContactData& dbEntryOf(R r) { return r.data.ContactDb[static_cast<size_t>(r.index)]; }

template <const ContactData& (*Of)(R)>
void addColumns(ListColumnSet& set, bool optionalColumns) {
    auto gate = [optionalColumns](ColumnGate g) { return optionalColumns ? g : ColumnGate::Always; };
    // Header texts of the grid, for files of other tools; before the literal keys.
    for (auto [id, text] : {std::pair{1, 10501}, {2, 10506}, {3, 10503}, {4, 10504}, {5, 10507}, {6, 10508}, {7, 10509}})
        set.columns.push_back({static_cast<int16_t>(id), HeaderSpec(text)});
    // Written straight into the line: the database has 500000 entries.
    set.columns.insert(set.columns.end(), {
        {0, {10500}, ColumnGate::Always, [](R r, L l) { l.appendDigits(r.index + 1); }},
        {1, {u"Radio ID"}, ColumnGate::Always, [](R r, L l) { l.appendDigits(Of(r).Code); }},
        {2, {u"Callsign"}, gate(ColumnGate::ExtCallsign), [](R r, L l) { l.append(Of(r).CallSign.value()); }},
        {3, {u"Name"}, ColumnGate::Always, [](R r, L l) { l.append(Of(r).Name.value()); }},
        {4, {u"City"}, gate(ColumnGate::ExtCity), [](R r, L l) { l.append(Of(r).City.value()); }},
        {5, {u"State"}, gate(ColumnGate::ExtState), [](R r, L l) { l.append(Of(r).Prov.value()); }},
        {6, {u"Country"}, gate(ColumnGate::ExtCountry), [](R r, L l) { l.append(Of(r).Country.value()); }},
        {7, {u"Remarks"}, gate(ColumnGate::ExtRemarks), [](R r, L l) { l.append(Of(r).Remarks.value()); }},
        {8, {10505}, ColumnGate::Always,
         [](R r, L l) { l.append(MapValue(r, Of(r).Call_Type, {{1, 20551}, {2, 20552}}, 20550)); }},
        {9, {10502}, ColumnGate::Always,
         [](R r, L l) {
             const ContactData& c = Of(r);
             l.append(c.Ring == 2 ? r.text(c.MyFriend != 0 ? 20558 : 20557) : MapValue(r, c.Ring, {{1, 20554}}, 20553));
         }},
    });
}

}  // namespace

ListColumnSet ContactColumns(PortListType type) {
    ListColumnSet set;
    if (type == kPortContacts) {
        set.hasLine = [](const DataSet& d, int32_t i) { return d.Contacts[static_cast<size_t>(i)].Valid > 0; };
        addColumns<contactOf>(set, true);
    } else {
        set.hasLine = [](const DataSet& d, int32_t i) { return d.ContactDb[static_cast<size_t>(i)].Valid > 0; };
        addColumns<dbEntryOf>(set, false);
    }
    return set;
}

}  // namespace vesparin::listio
