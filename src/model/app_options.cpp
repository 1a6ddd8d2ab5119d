/*
 * Holds the one options object, built on the first call.
 */
#include "model/app_options.h"

namespace vesparin {

AppOptionsData& AppOptions() {
    static AppOptionsData options;
    return options;
}

}  // namespace vesparin
