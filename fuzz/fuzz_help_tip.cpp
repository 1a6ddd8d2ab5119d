// The quick-help tip file ships beside the program and may be damaged or replaced: its
// parser must refuse or read any bytes without harm, whatever counts the file states.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/help/help_tip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto nodes = vesparin::ParseHelpTipFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (nodes)
        for (const vesparin::HelpNode& n : *nodes) (void)(n.NodeName.size() + n.NodeText.size());
    return 0;
}
