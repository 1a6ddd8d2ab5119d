// The small settings files are the user's to edit or damage: Setting.ini (the view flags),
// Init.EXT (the feature bytes), CountryData.ini (the edition word) and the number and
// Boolean values of mysetup.ini's keys must read any bytes without harm.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/extended_options.h"
#include "app/setting_file.h"
#include "app/setup_values.h"
#include "model/app_options.h"
#include "platform/edition.h"

namespace {

std::filesystem::path scratchFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "fuzz_settings_XXXXXX").string();
        if (!::mkdtemp(folder.data())) std::abort();
        return std::filesystem::path(folder) / "settings.bin";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = scratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    (void)ReadViewMenuFlags(file);
    AppOptionsData options;
    LoadExtendedOptions(file, options);
    (void)platform::ReadEditionFile(file);

    (void)SetupInteger<int16_t>(bytes);
    (void)SetupInteger<int32_t>(bytes);
    (void)SetupBoolean(bytes);
    return 0;
}
