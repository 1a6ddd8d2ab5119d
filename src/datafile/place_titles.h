#pragma once
// The names the category tree gives the lists and settings blocks (language texts 12000 +
// list type, and 12020 on for the settings windows), for the messages that say where in the
// data a text or a fault lies.
#include <cstdint>

#include "datafile/data_place.h"
#include "model/list_types.h"

namespace vesparin::datafile {

// A list or settings block: the language text of its name and, for a list shown in a grid,
// its list type (-1 otherwise).
struct SectionTitle {
    int16_t text = 0;
    int8_t list = -1;
};

namespace titles {
inline constexpr SectionTitle kModelInformation{12020};
inline constexpr SectionTitle kGeneralSettings{12021};
inline constexpr SectionTitle kFiveTone{12022};
inline constexpr SectionTitle kTwoTone{12023};
inline constexpr SectionTitle kDtmf{12024};
inline constexpr SectionTitle kAlarm{12026};
inline constexpr SectionTitle kOneTouchKeys{12028};
inline constexpr SectionTitle kAprs{12029};
inline constexpr SectionTitle kFriendList{12030};
inline constexpr SectionTitle kTalkerAlias{12031};

// A list: the name of its node.
constexpr SectionTitle List(ListType t) {
    return {static_cast<int16_t>(12000 + TreeNodeOfList(t)), static_cast<int8_t>(t)};
}
}  // namespace titles

// The place of what is written or read next: that list or block, no entry yet.
inline void SetPlace(SectionTitle title) { SetPlaceList(title.text, title.list); }

}  // namespace vesparin::datafile
