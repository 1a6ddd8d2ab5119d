// The APRS list: a header line of 64 fields and no data line. The settings travel in data
// files; a header-only file keeps the list-file set complete.
#include <vector>

#include "listio/columns/column_set.h"

namespace vesparin::listio {
namespace {

std::u16string none(const ExportRow&) { return {}; }

// "channel1", "slot1", "Aprs Tg1", "Call Type1" ... "Call Type8", kept for the program's life
// because the table holds views of them.
const std::vector<std::u16string>& digitalChannelKeys() {
    static const std::vector<std::u16string> keys = [] {
        std::vector<std::u16string> k;
        for (char16_t n = u'1'; n <= u'8'; ++n)
            for (std::u16string_view stem : {u"channel", u"slot", u"Aprs Tg", u"Call Type"})
                k.push_back(std::u16string(stem) + n);
        return k;
    }();
    return keys;
}

}  // namespace

ListColumnSet AprsColumns() {
    ListColumnSet set;
    set.headerTrailingComma = true;
    int16_t id = 0;
    auto text = [&](int textId) { set.columns.push_back({++id, HeaderSpec(textId), ColumnGate::Always, none}); };
    auto literal = [&](std::u16string_view key) { set.columns.push_back({++id, HeaderSpec(key), ColumnGate::Always, none}); };
    for (int t : {29935, 29936, 29953, 29938}) text(t);
    for (auto k : {u"LatiDegree", u"LatiMinInt", u"LatiMinMark"}) literal(k);
    text(29947);
    for (auto k : {u"LongtiDegree", u"LongtiMinInt", u"LongtiMinMark"}) literal(k);
    text(29948);
    for (const std::u16string& k : digitalChannelKeys()) literal(k);
    for (int t : {29916, 29952, 29954, 29937, 29906, 29943, 29907, 29944, 29909, 29910, 29908, 29911, 29905, 29931,
                  29932, 29933, 29934, 29946, 29945, 29955})
        text(t);
    return set;
}

}  // namespace vesparin::listio
