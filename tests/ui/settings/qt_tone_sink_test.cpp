/*
 * Plays a three-step beep list through the Qt sink and checks that the player works
 * asynchronously, its steps ending while events are processed, with or without a sound output.
 */
#include "ui/common/qt_tone_sink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>

#include <vector>

#include "../qt_app.h"
#include "scripted_notifier.h"

namespace vesparin::ui {
namespace {

TEST(QtToneSink, APreviewReturnsAtOnceAndItsStepsEndOnTheEventLoop) {
    test::EnsureQtApp();
    test::ScriptedNotifier notifier;
    QtToneSink sink;
    EXPECT_EQ(sink.hasOutput(), !QMediaDevices::defaultAudioOutput().isNull());
    platform::BeepListPlayer player(sink);
    const std::vector<platform::BeepStep> steps = {{1000, 40}, {0, 40}, {1500, 40}};
    player.play(steps);
    EXPECT_TRUE(player.playing()) << "play returns before the steps have run";
    QApplication::processEvents();
    EXPECT_TRUE(player.playing()) << "a step ends on its timer, not on the next event";
    QElapsedTimer clock;
    // The limit of 5000 ms ends the loop when a step never finishes, so the check after it fails
    // instead of the run hanging.
    clock.start();
    while (player.playing() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(notifier.messages().size(), sink.hasOutput() ? 0u : 1u) << "no sound output: one notice";
}

}  // namespace
}  // namespace vesparin::ui
