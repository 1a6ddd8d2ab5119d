#pragma once
// Unique and default names of the named lists. A name is unique when no other entry in use
// of the same list has it (exact, after trimming); the counter rule makes it unique.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/list_types.h"

namespace vesparin {

class DataSet;

// True when no entry in use other than exceptIndex carries the name. Lists without default
// names (every type but 0, 1, 2, 3, 5, 6, 15, 17, 19) accept any name.
bool IsBatchNameUnique(const DataSet& data, ListType type, std::u16string_view name, int32_t exceptIndex);

// The name made unique in the list by the counter rule; changes no record. The byte limit is
// counted in the system ANSI code page.
std::u16string MakeUniqueName(const DataSet& data, ListType type, int32_t index, std::u16string_view name,
                              int16_t byteLimit);
void SetUniqueName(const DataSet& data, ListType type, std::u16string& name, int32_t index, int16_t byteLimit);

// Default names for the entry at a 0-based index.
std::u16string NewChannelName(const DataSet& data, int32_t index);
std::u16string NewRadioIdName(const DataSet& data, int32_t index);
std::u16string NewZoneName(const DataSet& data, int32_t index);
std::u16string NewScanListName(const DataSet& data, int32_t index);
// contactList is the list type of the contact grid shown (5 or 17).
std::u16string NewContactName(const DataSet& data, ListType contactList, int32_t index);
std::u16string NewRoamZoneName(const DataSet& data, int32_t index);
std::u16string NewGroupListName(const DataSet& data, int32_t index);
std::u16string NewRoamChannelName(const DataSet& data, int32_t index);

// Working-copy forms.
std::u16string NewChannelName(int32_t index);
std::u16string NewRadioIdName(int32_t index);
std::u16string NewZoneName(int32_t index);
std::u16string NewScanListName(int32_t index);
std::u16string NewContactName(int32_t index);  // the contact list of the grid shown
std::u16string NewRoamZoneName(int32_t index);
std::u16string NewGroupListName(int32_t index);
std::u16string NewRoamChannelName(int32_t index);

// Gives every entry in use whose name is empty its default name, in index order, each unique
// among all entries in use of the list (the whole list is seen at once, so a later entry's
// decoded name is never handed out again). One pass over the list and the candidates: the
// radio read names thousands of channels this way. Returns the number of entries named.
// Lists without default names are left alone.
int32_t GiveDefaultNames(DataSet& data, ListType type);

}  // namespace vesparin
