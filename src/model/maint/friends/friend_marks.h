#pragma once
// Friend marks of the contact database: the count the data file writer stores, the snapshot
// that carries the marks across a replacement of the database (a list import: a mark moves
// to the entry with the same name, radio ID and call sign, wherever it now lies), and the
// rewrite of every mark from the friend list dialog.
//
// Only used private-call entries carry a mark that counts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vesparin {

class DataSet;
struct ContactData;

// The friend list holds at most this many entries.
inline constexpr size_t kFriendLimit = 1000;

struct FriendData {
    int16_t Valid = 0;
    int32_t Index = 0;        // entry index when the snapshot was taken
    std::u16string Name;      // trimmed
    int32_t Code = 0;
    std::u16string CallSign;  // trimmed
};

// Used and a private call: the entries a mark, a search or a restore may touch.
bool IsFriendCandidate(const ContactData& entry);
// The record of entry index of the contact database.
FriendData MakeFriendData(const ContactData& entry, int32_t index);

// The last snapshot (FriendCount is its size); lives for the whole run.
std::vector<FriendData>& FriendList();

// Marked used private-call entries of data's contact database (the data file writer passes
// the file image).
int32_t GetFriendCount(const DataSet& data);
// Replaces the snapshot with the marked private-call entries of data, in entry order.
void SaveFriendList(const DataSet& data);
// Clears every mark of data's contact database, then marks each used private-call entry that
// equals a snapshot record in name, radio ID and call sign (exact). One hash look-up per entry.
void RestoreFriendList(DataSet& data);
// The same over the first entries of a contact database (a caller that uses only those).
void SaveFriendList(std::span<const ContactData> entries);
void RestoreFriendList(std::span<ContactData> entries);

// Clears every mark, then marks the entries at the given indexes (indexes outside the
// database are passed over).
void SetFriendMarks(DataSet& data, const std::vector<int32_t>& marked);

}  // namespace vesparin
