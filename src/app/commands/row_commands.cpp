/*
 * Decides what the row menu, the grid keys and the toolbar may do to a row, and carries out row
 * commands and moves. The menu rules start with every item enabled and take items away by list and
 * row, while the key rules choose an action without looking at the menu state. Grid rows count
 * from 1 and list entries from 0, so row r is entry r - 1; the clipboard calls get the grid row,
 * SwapListRows gets entries.
 */
#include "app/commands/row_commands.h"

#include <utility>

#include "model/maint/lists/list_state.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::commands {
namespace {

// The bounds are tested before the record is read, so entry -1 (the header row) or one past the
// end simply counts as not in use.
template <typename Array>
bool validAt(const Array& list, int32_t entry) {
    return entry >= 0 && entry < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(entry)].Valid > 0;
}

constexpr int32_t kLastChannelRow = kChannelCount;  // row 4000; rows above are the VFOs
constexpr int32_t kLastFmRow = kFmChannelCount;     // row 100; row 101 is the FM VFO

}  // namespace

// Only the lists with a used flag answer; the others (encryption codes and keys, auto-repeater
// offsets, roaming channels, position-based zones) are never asked by the row rules.
bool IsEntryInUse(const DataSet& d, ListType type, int32_t e) {
    switch (type) {
        case kListChannels: return validAt(d.Channels, e);
        case kListRadioIds: return validAt(d.RadioIds, e);
        case kListZones: return validAt(d.Zones, e);
        case kListScanLists: return validAt(d.ScanLists, e);
        case kListCallBook: return validAt(d.CallBook, e);
        case kListContacts: return validAt(d.Contacts, e);
        case kListCallRecords: return validAt(d.CallRecords[2], e);
        case kListMessages1: return validAt(d.MessageLists[0], e);
        case kListMessages2: return validAt(d.MessageLists[1], e);
        case kListMessages3: return validAt(d.MessageLists[2], e);
        case kListPreSMS: return validAt(d.Messages, e);
        case kListFM: return validAt(d.FM, e);
        case kListLegacyA: return validAt(d.LegacyListA, e);
        case kListGroupLists: return validAt(d.GroupLists, e);
        case kListContactDb: return validAt(d.ContactDb, e);
        case kListRoamZones: return validAt(d.RoamZones, e);
        case kListRoamChannels: return validAt(d.RoamChannels, e);
        default: return false;
    }
}

RowMenuState SetListEditMenu(const DataSet& d, const RowClipboard& clip, ListType t, int32_t r, int16_t page) {
    RowMenuState s;
    // Insert exists for channels alone; the cases below can only switch it off.
    s.insert = t == kListChannels;
    s.paste = IsClipboardFilled(clip, t);
    const int32_t e = r - 1;
    const bool used = IsEntryInUse(d, t, e);
    // An unused row has nothing to cut or delete, but it can still take a paste.
    const auto noCutDelete = [&s] { s.cut = s.del = false; };
    switch (t) {
        case kListChannels:
            // Row 3999 is the last that can insert, the same limit as in RunRowCommand and
            // DecideGridKey.
            if (r >= kLastChannelRow) s.insert = false;
            // A VFO row can be copied from, but not overwritten or emptied.
            if (r > kLastChannelRow) s.paste = s.cut = s.del = false;
            if (!used) noCutDelete();
            break;
        case kListRadioIds:
        case kListCallBook:
        case kListCallRecords:
        case kListMessages1:
        case kListMessages3:
        case kListLegacyA:
            s.copy = s.paste = s.cut = false;
            if (!used) s.del = false;
            break;
        case kListRoamZones:
            // Only data of older files fills this list; its call-record list decides.
            s.copy = s.paste = s.cut = false;
            s.del = validAt(d.CallRecords[0], e);
            break;
        case kListEncryptCodes:
            // Delete leaves an encryption code as it is, so it is not offered.
            s.copy = s.paste = s.cut = s.del = false;
            break;
        case kListZones:
        case kListScanLists:
        case kListPreSMS:
        case kListGroupLists:
            if (!used) noCutDelete();
            break;
        case kListContacts:
            // A contact for which IsLastOfCallType1 holds keeps its place even though it is in
            // use.
            if (!used || IsLastOfCallType1(d, e)) noCutDelete();
            break;
        case kListEncryptKeys:
        case kListAutoRepFreqs:
            // Replaces the whole state, including the paste item set from the clipboard above.
            s = RowMenuState{false, false, false, false, false};
            break;
        case kListMessages2:
            s.copy = s.paste = false;
            if (!used) noCutDelete();
            break;
        case kListFM:
            if (!used) noCutDelete();
            if (r > kLastFmRow) s.paste = s.cut = s.del = false;
            break;
        case kListContactDb:
            s.copy = s.paste = s.cut = false;
            // The row is relative to the page and pages count from 0: row 3 of page 2 is entry 2 *
            // kContactDbPageRows + 2. The used value computed above ignores the page, so it cannot
            // serve here.
            s.del = validAt(d.ContactDb, static_cast<int32_t>(page) * kContactDbPageRows + e);
            break;
        case kListZoneBars:
            s.del = false;  // a position-based zone has no used flag: Delete does nothing
            break;
        // A list without a case, such as the roaming channels, keeps copy, cut and delete, with
        // paste as the clipboard allows.
        default: break;
    }
    return s;
}

RowSpan RunRowCommand(RowCommand command, ListType t, int32_t r, int32_t gridRows) {
    const RowSpan one{r, r};
    switch (command) {
        // Copying changes no row, so the empty span asks for no redraw.
        case RowCommand::Copy: CopyEntry(t, r); return {};
        case RowCommand::Cut: return CutEntry(t, r) ? one : RowSpan{};
        case RowCommand::Paste: return PasteEntry(t, r) ? one : RowSpan{};
        // The row is redrawn whether or not the delete changed anything.
        case RowCommand::Delete: DeleteEntry(t, r); return one;
        case RowCommand::Insert:
            // Checked here as well as in the menu rules, so the limit holds whichever way the
            // command arrives.
            if (t != kListChannels || r > kChannelCount - 1) return {};
            return InsertChannelAt(t, r) ? RowSpan{r, gridRows} : RowSpan{};
    }
    return {};
}

GridKeyAction DecideGridKey(ListType t, int32_t r, const GridKey& key, bool allChannelsSelected) {
    const bool channelRow = t == kListChannels && r <= kChannelCount - 1;
    // Tested before the Delete key, so Ctrl+Delete gives None, while Delete without Ctrl goes on
    // to the rules below.
    if (key.ctrlOnly) {
        switch (key.letter) {
            case 'C': return GridKeyAction::Copy;
            case 'V': return GridKeyAction::Paste;
            case 'X': return GridKeyAction::Cut;
            case 'I': return channelRow ? GridKeyAction::Insert : GridKeyAction::None;
            case 'A': return channelRow ? GridKeyAction::SelectAllChannels : GridKeyAction::None;
            default: return GridKeyAction::None;
        }
    }
    if (!key.deleteKey) return GridKeyAction::None;
    // Both the full selection and current row 1 are needed; otherwise Delete applies to the
    // current row only.
    if (t == kListChannels && allChannelsSelected && r == 1) return GridKeyAction::DeleteAllChannels;
    return GridKeyAction::Delete;
}

// Indexes are not checked here: a and b must lie inside the list, which MoveRowUp and MoveRowDown
// make sure of.
void SwapListRows(DataSet& d, int32_t a, int32_t b, ListType t) {
    if (t == kListChannels) {
        std::swap(d.Channels[static_cast<size_t>(a)], d.Channels[static_cast<size_t>(b)]);
        // The swap carried each ID along with its record. Swapping entries 4 and 5 must leave them
        // numbered 5 and 6 again.
        d.Channels[static_cast<size_t>(a)].ID = static_cast<int16_t>(a + 1);
        d.Channels[static_cast<size_t>(b)].ID = static_cast<int16_t>(b + 1);
    } else if (t == kListZones) {
        std::swap(d.Zones[static_cast<size_t>(a)], d.Zones[static_cast<size_t>(b)]);
        d.Zones[static_cast<size_t>(a)].ID = static_cast<int16_t>(a + 1);
        d.Zones[static_cast<size_t>(b)].ID = static_cast<int16_t>(b + 1);
    } else if (t == kListRoamChannels) {
        std::swap(d.RoamChannels[static_cast<size_t>(a)], d.RoamChannels[static_cast<size_t>(b)]);
    } else {
        // Nothing was exchanged, so the references must not be touched either.
        return;
    }
    Update_SwapRefs(d, a, b, t);
}

namespace {
bool hasRowMoves(ListType t) { return t == kListChannels || t == kListZones || t == kListRoamChannels; }
int32_t gridRowsOf(ListType t) {
    // Meaningful only after hasRowMoves: any list other than channels and zones gets the roaming
    // channel count.
    return t == kListChannels ? kChannelEntries : t == kListZones ? kZoneCount : kRoamChannelCount;
}
}  // namespace

std::optional<int32_t> MoveRowUp(DataSet& d, ListType t, int32_t r) {
    if (!hasRowMoves(t) || r < 2) return std::nullopt;
    // Row 4001 would otherwise change places with channel 4000 and mix a VFO with the channels.
    if (t == kListChannels && r > kLastChannelRow) return std::nullopt;
    if (r > gridRowsOf(t)) return std::nullopt;
    // Row 5 is entry 4, so entries 3 and 4 change places and row 4 becomes current.
    SwapListRows(d, r - 2, r - 1, t);
    return r - 1;
}

std::optional<int32_t> MoveRowDown(DataSet& d, ListType t, int32_t r, int32_t gridRows) {
    if (!hasRowMoves(t) || r < 1) return std::nullopt;
    // Channel 4000 stays put because the next row is a VFO; the other lists stop at the grid's
    // last row.
    if (t == kListChannels ? r > kChannelCount - 1 : r >= gridRows) return std::nullopt;
    // gridRows comes from the caller, so the list's own size is tested too: entry r must exist for
    // the swap.
    if (r >= gridRowsOf(t)) return std::nullopt;
    SwapListRows(d, r - 1, r, t);
    return r + 1;
}

int32_t CenterGridRowTop(int32_t row, int32_t visibleRows, int32_t rows) {
    // With 20 visible rows of 101, row 50 gives g = 60 and top 41. Row 98 gives 108, cut to 100,
    // so top 81; row 3 gives -6, raised to 1.
    int32_t g = row + visibleRows / 2;
    if (g >= rows) g = rows - 1;
    const int32_t top = g - visibleRows + 1;
    return top < 1 ? 1 : top;
}

GridCell CellOnGridFocus(int32_t curRow, int32_t curCol, int32_t gridRows, int32_t columns,
                         const std::function<bool(int32_t column)>& columnShown) {
    GridCell cell;
    if (curRow >= 1 && curRow <= gridRows) cell.row = curRow;
    // Row and column are judged separately, so a hidden column is replaced while a valid row is
    // kept.
    if (curCol >= 1 && curCol <= columns && columnShown(curCol)) {
        cell.column = curCol;
        return cell;
    }
    // When no column is shown, column 1 remains from the default.
    for (int32_t c = 1; c <= columns; ++c) {
        if (columnShown(c)) {
            cell.column = c;
            break;
        }
    }
    return cell;
}

}  // namespace vesparin::commands
