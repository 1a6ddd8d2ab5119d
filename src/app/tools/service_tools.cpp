/*
 * Holds two pieces of state for the whole run: the picture kind, which callers change through the
 * returned reference, and the factory test flag, which changes only when the marker is looked for.
 */
#include "app/tools/service_tools.h"

#include <system_error>

#include "platform/folders.h"

namespace vesparin::tools {
namespace {
bool g_factoryTest = false;
}  // namespace

PictureKind& PictureKindFlag() {
    static PictureKind kind = PictureKind::BootImage;
    return kind;
}

void ReadFactoryTestMarker(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code form, a failed check throws nothing and leaves the mode off. Each call
    // sets the flag afresh, so a later folder without the marker turns it off again.
    g_factoryTest = std::filesystem::exists(folder / "TestData.ini", ec);
}

void ReadFactoryTestMarker() { ReadFactoryTestMarker(platform::UserConfigFolder()); }

bool FactoryTestMode() { return g_factoryTest; }

}  // namespace vesparin::tools
