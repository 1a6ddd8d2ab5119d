#pragma once
// The contact list and the contact database in the radio memory image.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "model/dataset.h"
#include "radio/codec/comm_data.h"
#include "radio/codec/contacts/contact_sort.h"

namespace vesparin {

// Writes the selected sets (sel as CommObjSel: [0] database, [1] list) of compacted data with
// the tables BuildContactSortTables made of it. A database too big for its banks is refused
// before any of it is written. False (with CommEncodeOk cleared and the message shown) on
// failure.
bool SetCommDataByContact(const DataSet& data, const ContactSortTables& tables, CommImage& image,
                          std::array<int16_t, 2> sel);

// Reads the selected sets into data; list contacts found in the image also resolve the raw
// contact positions that the channel decoder left. Does nothing while CommDecodeOk is false.
bool GetContactFromCommData(const CommImage& image, DataSet& data, std::array<int16_t, 2> sel);

namespace contacts {

// The record stream's linear offset of a radio address in the database banks; shows
// "GetContactAddr Error!" for an address in the unused part of a bank.
uint32_t GetContactAddr(uint32_t address, uint32_t base, uint32_t bankSize, uint32_t bankUsed);

// The list and database halves of the contact codec (one file each).
void WriteContactList(const DataSet& data, const ContactSortTables& tables, CommImage& image);
void ReadContactList(const CommImage& image, DataSet& data, uint32_t& entry, uint32_t& lastRecord);
void WriteContactDb(const DataSet& data, const ContactSortTables& tables, CommImage& image);
void ReadContactDb(const CommImage& image, DataSet& data, uint32_t& entry, uint32_t& position);

// Writes a sorted ID table: the keys in the radio's selection order with their companions,
// padded with eight 0xFF bytes to an even count; entryAddr gives each entry's address.
template <class EntryAddr>
void WriteSortedTable(CommImage& image, std::span<const uint64_t> keys, std::span<const uint32_t> companion,
                      EntryAddr entryAddr, bool mark, const std::function<void(size_t)>& onStep = {});

}  // namespace contacts
}  // namespace vesparin

#include "radio/codec/contacts/sorted_table.inl"
