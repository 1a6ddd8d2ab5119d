#pragma once
// The row clipboard of the main window's Edit commands: copy, cut, paste, insert and delete
// of whole list entries, with the reference repair that keeps the other lists valid. Rows
// are grid rows (1-based); in the contact database (list 17) row r of page p is entry
// p x 20000 + r - 1. The callers redraw the rows afterwards.
#include <array>
#include <cstdint>

#include "model/dataset.h"
#include "model/list_types.h"

namespace vesparin {

struct RowClipboard {
    CHData Channel{};
    PersonData RadioId{};
    ZoneData Zone{};
    ScanData Scan{};
    CBData CallBook{};
    ContactData Contact{};
    ContactData ContactDb{};
    RomaZoneData RoamZone{};
    FMData FM{};
    GCallData GroupList{};
    WanderCHData RoamChannel{};
    PreSMSData Message{};  // shared by the message lists 9 to 12
    std::array<bool, kListTypeCount> Filled{};
};

// The program's one clipboard.
RowClipboard& rowClipboard();
// A new data set empties the clipboard (the slots keep their bytes but count as empty).
void ClearRowClipboardFlags(RowClipboard& clip);
void ClearRowClipboardFlags();
void ClearMessageClipFlags(RowClipboard& clip);
// Whether Paste has something for the list (any message slot for lists 9 to 12).
bool IsClipboardFilled(const RowClipboard& clip, ListType type);

// Text shown when an insert would push a channel in use off the end of the list.
inline constexpr int kTextChannelListFull = 99030;
// Text shown when the last group-call contact would be removed.
inline constexpr int kTextLastGroupContact = 99006;

void CopyEntry(const DataSet& data, RowClipboard& clip, ListType type, int32_t row, int16_t contactDbPage = 0);
// True when the caller should redraw the row: false for the VFO rows (only copied), for the
// encryption codes (nothing happens) and for the last group-call contact (copied, not cut; the
// user is told).
bool CutEntry(DataSet& data, RowClipboard& clip, ListType type, int32_t row, int16_t contactDbPage = 0);
// True when a record was pasted.
bool PasteEntry(DataSet& data, const RowClipboard& clip, ListType type, int32_t row);
// Channels from row move down one place and the clipboard channel fills the gap. Refused with
// a message, changing nothing, when the last channel is in use (it would be pushed off).
bool InsertChannelAt(DataSet& data, const RowClipboard& clip, ListType type, int32_t row);
void DeleteEntry(DataSet& data, ListType type, int32_t row, int16_t contactDbPage = 0);
bool IsLastOfCallType1(const DataSet& data, int32_t contactIndex);

// Working-copy forms over the program's clipboard and the contact-database page shown.
void CopyEntry(ListType type, int32_t row);
bool CutEntry(ListType type, int32_t row);
bool PasteEntry(ListType type, int32_t row);
bool InsertChannelAt(ListType type, int32_t row);
void DeleteEntry(ListType type, int32_t row);
bool IsLastOfCallType1(int32_t contactIndex);

}  // namespace vesparin
