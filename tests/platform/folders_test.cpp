/*
 * Steers the folder lookup through environment variables and compares the paths it returns for
 * shipped files and user settings.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include "env_scope.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

TEST(Folders, HomeVariablePointsBothFoldersAtOnePlace) {
    test::TempDir dir;
    test::EnvScope env("VESPARIN_HOME", dir.path().c_str());
    EXPECT_EQ(ShippedFilesFolder(), dir.path());
    EXPECT_EQ(UserConfigFolder(), dir.path());
}

TEST(Folders, ConfigFolderFollowsXdgThenHomeAndIsCreated) {
    test::TempDir dir;
    test::EnvScope env;
    // VESPARIN_HOME has to go first, as it would decide the folder alone. HOME is set from the
    // start, so the first check also shows that XDG_CONFIG_HOME wins over it. Neither folder
    // exists yet, so the lookup itself must create them.
    env.set("VESPARIN_HOME", nullptr).set("XDG_CONFIG_HOME", (dir / "xdg").c_str()).set("HOME", (dir / "home").c_str());
    EXPECT_EQ(UserConfigFolder(), dir / "xdg" / "vesparin");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "vesparin"));
    env.set("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(UserConfigFolder(), dir / "home" / ".config" / "vesparin");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".config" / "vesparin"));
}

TEST(Folders, ShippedFilesAreFoundNextToTheExecutableInTheBuildTree) {
    test::EnvScope env("VESPARIN_HOME", nullptr);
    EXPECT_EQ(ShippedFilesFolder(), std::filesystem::path(VESPARIN_RESOURCE_DIR));
    EXPECT_TRUE(std::filesystem::exists(ShippedFilesFolder() / "language" / "english.ini"));
}

}  // namespace
}  // namespace vesparin::platform
