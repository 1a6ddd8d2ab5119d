#pragma once
// Friend marks of the contact database: the count the data file writer stores, and the
// snapshot that carries the marks across a replacement of the database (a list import): a
// mark moves to the entry with the same name, radio ID and call sign, wherever it now lies.
#include <cstdint>
#include <string>
#include <vector>

namespace vesparin {

class DataSet;

struct FriendData {
    int16_t Valid = 0;
    int32_t Index = 0;        // entry index when the snapshot was taken
    std::u16string Name;      // trimmed
    int32_t Code = 0;
    std::u16string CallSign;  // trimmed
};

// The last snapshot (FriendCount is its size).
std::vector<FriendData>& FriendList();

// Used private-call entries with the mark set.
int32_t GetFriendCount(const DataSet& data);
// Snapshot of the marked private-call entries, in entry order.
void SaveFriendList(const DataSet& data);
// Clears every mark, then marks each used private-call entry that equals a snapshot record in
// name, radio ID and call sign. One hash look-up per entry.
void RestoreFriendList(DataSet& data);

}  // namespace vesparin
