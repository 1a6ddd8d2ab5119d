#include "radio/link/link_settings.h"

namespace vesparin {
LinkSettings& LinkConfig() {
    static LinkSettings settings;
    return settings;
}
}  // namespace vesparin
