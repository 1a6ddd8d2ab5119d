/*
 * Stands a directory where each of the three settings files belongs, so that every store fails,
 * and expects false from each and one message per failure that carries its path, all under a
 * temporary VESPARIN_HOME.
 */
#include "app/commands/settings_writes.h"

#include <gtest/gtest.h>

#include "model/maint/defaults/default_channel.h"
#include "platform/config_files.h"
#include "scripted_notifier.h"
#include "temp_dir.h"
#include "../../platform/env_scope.h"

namespace vesparin::commands {
namespace {

TEST(SettingsWrites, FailedWritesOfEachFileAreReportedWithItsPath) {
    test::TempDir home;
    test::EnvScope env("VESPARIN_HOME", home.path().c_str());
    test::ScriptedNotifier notifier;
    CHData channel{};
    ASSERT_TRUE(StoreDefaultChannel(channel));
    ASSERT_TRUE(StoreMySetupKey("SameName", "1"));
    EXPECT_TRUE(notifier.messages().empty());

    // The successful stores above left regular files here, and create_directories cannot make a
    // directory at a path that a regular file holds.
    std::filesystem::remove(platform::DefaultChannelFile());
    std::filesystem::remove(platform::MySetupFile());
    for (const auto& file : {platform::DefaultChannelFile(), platform::MySetupFile(), platform::ExtendedOptionsFile()})
        std::filesystem::create_directories(file);
    EXPECT_FALSE(StoreDefaultChannel(channel));
    EXPECT_FALSE(StoreMySetupKey("SameName", "1"));
    EXPECT_FALSE(StoreExtendedOptions());
    ASSERT_EQ(notifier.messages().size(), 3u);
    EXPECT_TRUE(notifier.saw(platform::DefaultChannelFile().string()));
    EXPECT_TRUE(notifier.saw(platform::MySetupFile().string()));
    EXPECT_TRUE(notifier.saw(platform::ExtendedOptionsFile().string()));
}

}  // namespace
}  // namespace vesparin::commands
