#pragma once
// Storing one field of a data line into the staging record of its entry.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "listio/columns/column_set.h"
#include "listio/import/staging.h"

namespace vesparin::listio {

// A Choice column: the field equal to one of the language texts gives its value, any other
// text the fallback.
struct Choice {
    int textId;
    int16_t value;
};
int16_t ChooseByText(std::u16string_view field, std::initializer_list<Choice> choices, int16_t fallback, ListTexts& texts);

struct StoreOptions {
    bool sameName = false;
    bool newGroupHeader = false;
    // The texts of the contact lists' call-type and alert choices, looked up at the first
    // record of a file rather than at every one of half a million.
    mutable std::array<const std::u16string*, 5> contactChoiceTexts{};
    // False while the record's fields are known to hold no NUL: their NUL search is skipped.
    bool fieldsMayHoldNul = true;
    // A contact record of at least this many fields stores every field of its entry that a
    // column can (the header names each of them): the entry needs no reset first. 0: none does.
    size_t fieldsOfWholeContact = 0;
    // The header of a contact list's file names the row number and then columns 1 to 9 in order.
    bool contactColumnsInOrder = false;
};

// entry is 1-based; outside the list, or a value that cannot be stored: ImportFailure.
// Only the fields the column names change.
void ImportStoreField(ImportStaging& s, PortListType type, int32_t entry, int16_t column, std::u16string_view asRead,
                      const StoreOptions& options, ListTexts& texts);

// The fields of one record, fields[k] under column id columns[k] (ids of 0 and below are
// passed over), in field order: what ImportStoreField does for each, with the entry looked up
// once for the whole record.
void ImportStoreRecord(ImportStaging& s, PortListType type, int32_t entry, std::span<const int16_t> columns,
                       std::span<const std::u16string_view> fields, const StoreOptions& options, ListTexts& texts);
// The same for a record of a contact list (kPortContacts, kPortContactDb) read from an ASCII
// line: its bytes stored as the characters they widen to.
void ImportStoreContactRecord(ImportStaging& s, PortListType type, int32_t entry,
                              std::span<const int16_t> columns, std::span<const std::string_view> asciiFields,
                              const StoreOptions& options, ListTexts& texts);

// The fieldsOfWholeContact and contactColumnsInOrder of a contact list's file whose header gave
// these column ids.
size_t FieldsOfWholeContact(std::span<const int16_t> columns);
bool ContactColumnsInOrder(std::span<const int16_t> columns);

// The parts of the store the channel list keeps in a file of its own.
void StoreChannelField(ImportStaging& s, size_t index, int16_t column, std::u16string_view asRead,
                       std::u16string_view field, ListTexts& texts);

}  // namespace vesparin::listio
