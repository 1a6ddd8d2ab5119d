#pragma once
// Questions about the lists of a data set: the name or frequency at an index, the index of
// a name or ID, call-type texts, and whether a name or ID is still free. Nothing here
// changes the data. Names compare exactly after trimming; only entries in use match.
// Every index is checked: one outside its list gives the fallback.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/list_types.h"

namespace vesparin {

class DataSet;
struct CHData;

// Texts by index.
std::u16string GetChannelName(const DataSet& data, int32_t index, std::u16string_view defaultText = {});
std::u16string GetScanChText(const DataSet& data, int16_t priority, std::u16string_view defaultText = {});
std::u16string GetZoneName(const DataSet& data, int32_t index);
std::u16string GetScanListName(const DataSet& data, int32_t index);
std::u16string GetRxGroupListName(const DataSet& data, int32_t number);
std::u16string GetRadioIdName(const DataSet& data, int32_t index);
std::u16string GetContactName(const DataSet& data, int32_t index);
std::u16string GetRoamChannelName(const DataSet& data, int32_t index);
// With a none text the byte is a number (zone = byte - 1), without one an index.
std::u16string GetRoamZoneNameText(const DataSet& data, uint8_t zone, std::u16string_view noneText);
std::u16string GetFixedTextLeft(std::u16string_view fixedText, int16_t n);

// Values by index (-1 / empty when the entry is not in use).
double GetChannelRxFre(const DataSet& data, int32_t index);
double GetChannelTxFre(const DataSet& data, int32_t index);
std::u16string GetChannelRxFreText(const DataSet& data, int32_t index);
std::u16string GetChannelTxFreText(const DataSet& data, int32_t index);
int32_t GetContactId(const DataSet& data, int32_t index);
int16_t GetContactCallType(const DataSet& data, int32_t index);
std::u16string GetContactCallTypeText(const DataSet& data, int32_t index);

// Texts of codes.
std::u16string GetCallTypeText(int16_t callType);
int16_t GetCallTypeByText(std::u16string_view text);
std::u16string GetKeyNameText(int32_t key);
std::u16string LongToText(int32_t n);
std::u16string FormatIdText(std::u16string_view text, int16_t digits);

// Finds.
int16_t GetChannelIndexByName(const DataSet& data, std::u16string_view name);
int16_t GetChannelIndexByNameFre(const DataSet& data, std::u16string_view name, double rx, double tx);
int32_t FindScanListByName(const DataSet& data, std::u16string_view name, int32_t def);
int32_t FindZoneByName(const DataSet& data, std::u16string_view name, int32_t def);
int32_t FindRadioIdByName(const DataSet& data, std::u16string_view name, int32_t def);
int32_t FindRxGroupListByName(const DataSet& data, std::u16string_view name, int32_t def);
int32_t FindRoamZoneByName(const DataSet& data, std::u16string_view name, int16_t offset);
int32_t FindGroupContactById(const DataSet& data, int32_t id);
int32_t FindContactIndex(const DataSet& data, std::u16string_view name, int32_t def, int16_t useFirst, int32_t id,
                         int16_t callType);
void SplitIdText(std::u16string_view text, int32_t& id, std::u16string& rest);
void ParseContactTip(std::u16string_view tip, int32_t& id, int16_t& callType);
int32_t FindContactByTip(const DataSet& data, std::u16string_view tip);

// Uniqueness tests: true when the value is free; the own entry is skipped.
bool IsNameUnique(const DataSet& data, int32_t ownIndex, ListType type, std::u16string_view name);
bool IsIdUnique(const DataSet& data, int32_t ownIndex, ListType type, std::u16string_view idText, int16_t callType);
bool IsChannelUnique(const DataSet& data, int32_t ownIndex, std::u16string_view name, const CHData& record);

}  // namespace vesparin
