#pragma once
// Program-wide state of the service tools that the main window sets or reads.
#include <cstdint>
#include <filesystem>

#include "radio/link/session/picture_area.h"

namespace vesparin::tools {

// Set by Tools > Boot image / Standby picture before the picture window opens.
PictureKind& PictureKindFlag();

// Factory test mode: on when the marker file "TestData.ini" lies in the given folder (the
// user's configuration folder by default). Read once at start-up.
void ReadFactoryTestMarker(const std::filesystem::path& folder);
void ReadFactoryTestMarker();
bool FactoryTestMode();

}  // namespace vesparin::tools
