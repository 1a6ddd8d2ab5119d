/*
 * Builds the configuration on first call; later calls share that object.
 */
#include "app/app_config.h"

namespace vesparin {

AppConfigData& AppConfig() {
    static AppConfigData config;
    return config;
}

}  // namespace vesparin
