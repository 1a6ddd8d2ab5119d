// The picture window's sessions against the simulated radio: the picture area moves unit by
// unit in both directions, with the bar and the texts of a picture read and write.
#include <gtest/gtest.h>

#include <fstream>

#include "../session/session_fixture.h"
#include "app/windows/tools/picture_window.h"
#include "temp_dir.h"

namespace vesparin::test {
namespace {

using tools::PictureBytes;
using tools::PictureWindow;

// The last term changes the pattern from one 256-byte block to the next. Without it, i * 7 repeats
// every 256 bytes and exchanged blocks would go unnoticed. With seed 3, byte 0 is 3 and byte 256
// is 4.
PictureBytes patterned(uint8_t seed) {
    PictureBytes p{};
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i * 7 + seed + (i >> 8));
    return p;
}

class PictureSession : public SessionTest {
protected:
    // The size may differ from that of a picture: past its end the pattern starts again, and 0
    // leaves an empty file. A name used before is overwritten.
    std::filesystem::path writeFile(const std::string& name, size_t size, uint8_t seed) {
        const std::filesystem::path path = dir.path() / name;
        const PictureBytes p = patterned(seed);
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(p[i % p.size()]));
        return path;
    }
    TempDir dir;
};

TEST_F(PictureSession, WrittenPictureLandsAtItsAddressAndReadsBackEqual) {
    struct Case {
        PictureKind kind;
        uint32_t address;
        // Where the other kind of picture lies. The radio starts with zeros there, so any byte
        // written to the wrong area shows.
        uint32_t otherAddress;
    };
    for (const Case& c : {Case{PictureKind::BootImage, 0x2AC0000, 0x2B00000},
                          Case{PictureKind::StandbyPicture, 0x2B00000, 0x2AC0000}}) {
        SCOPED_TRACE(c.address);
        startRadio();
        notifier.clear();
        // The view collects percentages and end calls. Without a fresh one, the counts and the
        // ascending order checked below would mix two sessions.
        view = RecordingView{};
        PictureWindow window(c.kind);
        ASSERT_TRUE(window.openBinFile(writeFile("p.bin", kPictureBytes, 3)));

        EXPECT_EQ(window.writeToRadio(context(), &view), SessionEnd::Completed);
        PictureBytes landed{};
        radio->memory().read(c.address, landed);
        EXPECT_EQ(landed, window.picture());
        std::array<uint8_t, 16> other{};
        radio->memory().read(c.otherAddress, other);
        EXPECT_EQ(other, (std::array<uint8_t, 16>{}));  // the other picture is not touched
        // One write for each 16-byte unit, which also means that none was repeated.
        EXPECT_EQ(commandsLed('W').size(), kPictureBytes / 16);
        EXPECT_EQ(commandsLed('R').size(), 0u);  // no password unit, no other area
        EXPECT_EQ(radio->commands().front(), MakeProgramFrame());
        EXPECT_EQ(radio->commands().back(), MakeEndFrame());
        EXPECT_EQ(view.percents.back(), 100);
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2005, "OTHER")});

        // Read back into a fresh window.
        notifier.clear();
        view = RecordingView{};
        PictureWindow reader(c.kind);
        // A value the redraw cannot produce here, so the check for 0 below also fails if the
        // redraw is never called.
        size_t messagesAtRedraw = 99;
        auto redraw = [&] {
            messagesAtRedraw = notifier.texts().size();
            // The new picture must already be in the window when the redraw runs, since this
            // callback is what shows it.
            EXPECT_EQ(reader.picture(), window.picture());
        };
        EXPECT_EQ(reader.readFromRadio(context(), &view, redraw), SessionEnd::Completed);
        EXPECT_EQ(messagesAtRedraw, 0u);  // the picture is shown before the user is told
        ASSERT_TRUE(reader.hasPicture());
        EXPECT_EQ(reader.picture(), window.picture());
        // The radio still holds the commands of the write session, but that one sent no reads, so
        // these belong to the reading alone.
        EXPECT_EQ(commandsLed('R').size(), kPictureBytes / 16);
        EXPECT_EQ(commandsLed('R').front(), MakeReadUnitFrame(c.address));
        EXPECT_EQ(commandsLed('R').back(), MakeReadUnitFrame(c.address + kPictureBytes - 16));
        EXPECT_EQ(view.percents.front(), 0);
        EXPECT_EQ(view.percents.back(), 100);
        EXPECT_TRUE(std::is_sorted(view.percents.begin(), view.percents.end()));
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(2004, "OTHER")});
        EXPECT_EQ(Link().CommOperation, 0);
        EXPECT_EQ(CommPortHandle(), 0);
        radio->stop();
    }
}

TEST_F(PictureSession, RefusedFilesChangeNothingAndSendNothing) {
    startRadio();
    PictureWindow window(PictureKind::BootImage);
    struct Case {
        std::filesystem::path path;
        int text;
    };
    // One byte too few, one whole unit too many and nothing at all are refused for their size. A
    // file that does not exist gets the other text.
    const Case cases[] = {
        {writeFile("short.bin", kPictureBytes - 1, 1), tools::picture_text::WrongSize},
        {writeFile("long.bin", kPictureBytes + 16, 1), tools::picture_text::WrongSize},
        {writeFile("empty.bin", 0, 1), tools::picture_text::WrongSize},
        {dir.path() / "missing.bin", tools::picture_text::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        notifier.clear();
        EXPECT_FALSE(window.openBinFile(c.path));
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(c.text, "OTHER")});
    }
    tools::RgbImage broken{4, 4, std::vector<uint8_t>(5)};  // fewer bytes than its pixels
    notifier.clear();
    EXPECT_FALSE(window.takeImage(broken));
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(tools::picture_text::Unreadable, "OTHER")});

    notifier.clear();
    EXPECT_FALSE(window.hasPicture());
    // Without a picture no session starts, so the result stays at Running: the radio gets no
    // command and the view is never run.
    EXPECT_EQ(window.writeToRadio(context(), &view), SessionEnd::Running);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(tools::picture_text::NoPicture, "OTHER")});
    EXPECT_EQ(radio->commandCount(), 0u);
    EXPECT_EQ(view.runs, 0);

    // A good picture, then a refused file: the good one stays.
    ASSERT_TRUE(window.openBinFile(writeFile("good.bin", kPictureBytes, 9)));
    EXPECT_FALSE(window.openBinFile(writeFile("bad.bin", 100, 1)));
    // Compares the whole picture, so a refused file may not leave even a part of its bytes behind.
    EXPECT_EQ(window.picture(), patterned(9));
}

TEST_F(PictureSession, FailedReadKeepsThePictureAndSaysSo) {
    struct Case {
        sim::FaultKind kind;
        size_t fromCommand;
    };
    // Silence at link, a unit that never comes right (bad sum, wrong address) mid-picture.
    for (const Case& c : {Case{sim::FaultKind::Silence, 0}, Case{sim::FaultKind::BadSum, 40},
                          Case{sim::FaultKind::WrongAddress, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        sim::RadioSimOptions options;
        // No count is given, so the fault also spoils the resends and the session reaches the
        // retry question, which the queued Cancel answers.
        options.faults = {sim::Fault{c.kind, c.fromCommand}};
        startRadio(options);
        notifier.clear();
        notifier.answerNext(platform::Answer::Cancel);
        view = RecordingView{};
        PictureWindow window(PictureKind::StandbyPicture);
        ASSERT_TRUE(window.openBinFile(writeFile("keep.bin", kPictureBytes, 5)));
        bool redrawn = false;
        const SessionEnd end = window.readFromRadio(context(), &view, [&] { redrawn = true; });
        EXPECT_FALSE(redrawn);
        EXPECT_FALSE(SessionSucceeded(end)) << SessionEndName(end);
        // With the bad sum from command 40, commands 0 and 1 make the link and 38 units arrive
        // intact before the failure. None of them may show up in the picture, so a read must
        // replace it only once it is complete.
        EXPECT_EQ(window.picture(), patterned(5));
        EXPECT_TRUE(notifier.saw(GetLangText(2006, "OTHER")));
        EXPECT_EQ(view.endedCalls, 1);
        EXPECT_EQ(CommPortHandle(), 0);
        radio->stop();
    }
}

TEST_F(PictureSession, RetryAfterSilenceRelinksAndReadsTheWholeAreaAgain) {
    sim::RadioSimOptions options;
    // Commands 0 and 1 make the link, so command 10 reads the ninth unit. Three lost replies use
    // up its sends and the fault, and the second attempt runs through.
    options.faults = {sim::Fault{sim::FaultKind::Silence, 10, 3}};  // one unit unanswered three times
    startRadio(options);
    const PictureBytes stored = patterned(4);
    // Has to come after startRadio, which provides the radio whose memory is filled here.
    radio->memory().write(kBootImageAddress, stored);
    notifier.answerNext(platform::Answer::Retry);
    PictureWindow window(PictureKind::BootImage);
    EXPECT_EQ(window.readFromRadio(context(), &view), SessionEnd::Completed);
    EXPECT_EQ(window.picture(), stored);
    EXPECT_EQ(timesReceived(MakeProgramFrame()), 2u);
    // The first unit is read in both attempts, the last only in the second. Going on from the lost
    // unit would give 1 here.
    EXPECT_EQ(timesReceived(MakeReadUnitFrame(kBootImageAddress)), 2u);  // from the first unit again
    EXPECT_EQ(timesReceived(MakeReadUnitFrame(kBootImageAddress + kPictureBytes - 16)), 1u);
}

TEST_F(PictureSession, RejectedRadioIsNotWritten) {
    sim::RadioSimOptions options;
    options.model = "OTHER";
    startRadio(options);
    PictureWindow window(PictureKind::BootImage);
    ASSERT_TRUE(window.openBinFile(writeFile("p.bin", kPictureBytes, 2)));
    EXPECT_EQ(window.writeToRadio(context(), &view), SessionEnd::ModelRejected);
    // The model is checked after linking and before the first unit is sent, so a radio of another
    // model keeps its contents.
    EXPECT_EQ(commandsLed('W').size(), 0u);
    EXPECT_TRUE(notifier.saw(GetLangText(99107, "OTHER")));
    // The user gets two texts: the reason for the refusal and the general one for a failed write.
    EXPECT_TRUE(notifier.saw(GetLangText(2007, "OTHER")));
}

}  // namespace
}  // namespace vesparin::test
