#pragma once
// Application-wide options that change what the program shows and what a transfer carries.
// Read by the lower layers (codec, list maintenance, list files); set by start-up and the
// option dialogs.
#include <array>
#include <cstdint>

namespace vesparin {

struct AppOptionsData {
    // Feature table kept in "Init.EXT": one byte a feature, 0 off, above 0 on.
    std::array<uint8_t, 100> ExtFlags{};
    // What a radio transfer carries: [0] the contact database, [1] all other data.
    std::array<int16_t, 2> CommObjSel{0, 1};
    // Duplicate-name mode: above 0 allows equal names.
    int16_t SameName = 0;
};

// The program's one instance.
AppOptionsData& AppOptions();

}  // namespace vesparin
