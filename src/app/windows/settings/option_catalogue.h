#pragma once
// The catalogue of the general settings dialog: one row per option list naming the field it
// edits, how a stored value picks the shown entry, how the chosen entry is stored, and its
// quick-help key. One engine reads the rows both ways (general_settings.h); only the side
// effects between lists are written by hand.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/settings_records.h"

namespace vesparin::settings {

// The dialog's copies of the records it edits.
struct EditCopies {
    OptionData option{};
    Option2Data option2{};
    ToneTipData toneTip{};
};

// A field of OptionData or Option2Data, a bit field of OptionData or a key function.
struct FieldRef {
    enum class Kind { None, Int16, Byte, Byte2, Bits, Key };
    Kind kind = Kind::None;
    int16_t OptionData::* int16 = nullptr;
    uint8_t OptionData::* byte = nullptr;
    uint8_t Option2Data::* byte2 = nullptr;
    OptionBit bits = OptionBit::ForcedLock;
    int key = 0;
};
int32_t ReadField(const FieldRef& field, const EditCopies& edit);
// Narrowed to the field's width; a bit field keeps the other bits of its byte.
void WriteField(const FieldRef& field, EditCopies& edit, int32_t value);

// How a stored value v picks the shown entry.
enum class ShowRule {
    None,           // the list shows no field
    Index,          // entry v (bit fields: the bits as the position)
    IndexMinus1,    // entry v - 1
    NumberText,     // the entry whose text is v in decimal
    ChannelNumber,  // the entry whose text is v + 1 in decimal
    ZoneName,       // the entry named like zone v
    ZoneChannel,    // rebuilt from the zone shown beside it, the entry with data v
    RoamZoneName,   // the entry named like roaming zone v
    OffsetText,     // the entry showing auto-repeater offset number v
    KeyFunction,    // the entry of key function v; a code the list does not offer is kept
};
// How the chosen entry is stored.
enum class StoreRule {
    None,
    Position,            // the chosen position
    PositionPlus1,       // the chosen position + 1
    ShownNumber,         // the number the entry shows
    ShownNumberMinus1,   // the number the entry shows - 1
    EntryData,           // the number kept beside the entry
    ZoneByName,          // the first used zone of the shown name, else 0
    RoamZoneByName,      // the last used roaming zone of the shown name, else 0
    KeyCode,             // the code of the chosen key function, or the code kept
    Language,            // the chosen position; always 1 in the Chinese edition
    FmBand,              // the chosen position; the FM channels follow when OK stores it
};

struct CatalogueRow {
    int list;               // ComboBox1 index
    std::string_view name;  // the setting's name
    FieldRef field;
    ShowRule show;
    StoreRule store;
    std::string_view helpKey;  // empty: none
};

// Every list, in the order the dialog shows them when it opens.
std::span<const CatalogueRow> OptionCatalogue();
// The row of list k (nullptr when k is no list).
const CatalogueRow* CatalogueRowOf(int list);

// The caption text number of list k's label.
int OptionLabelTextId(int list);

}  // namespace vesparin::settings
