// The application's readers of whole files take a file that cannot be read whole (a read
// error, even on the read that finds the end, or a file rewritten under every read) as they
// take an unreadable file: their defaults or their refusal, never an exception. A writer that
// keeps part of the old file leaves such a file as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "app/extended_options.h"
#include "app/setting_file.h"
#include "app/tools/picture_convert.h"
#include "app/windows/tools/picture_window.h"
#include "file_io_faults.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileReadRefusal : public ::testing::Test {
protected:
    fs::path file(const std::string& name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Each fault in turn, for the file the case reads.
    template <class Check>
    void underEachFault(const fs::path& read, Check&& check) {
        const std::pair<const char*, platform::FileIoHooks> faults[] = {
            {"read error at the end", test::FailingReadAtEnd(read)},
            {"rewritten under every read", test::RewrittenWhileRead(read, -1, test::Rewrite::SameBytes)},
        };
        for (const auto& [what, hooks] : faults) {
            SCOPED_TRACE(what);
            const test::FileIoFaults fault(hooks);
            check();
        }
    }
    test::TempDir dir;
};

TEST_F(FileReadRefusal, SettingFileGivesAllOn) {
    const fs::path setting = file("Setting.ini", std::string(8, '\0'));
    underEachFault(setting, [&] {
        const ViewMenuFlagsData flags = ReadViewMenuFlags(setting);
        EXPECT_EQ(flags.FiveTone, 1);
        EXPECT_EQ(flags.TwoTone, 1);
        EXPECT_EQ(flags.DTMF, 1);
        EXPECT_EQ(flags.Spare, 1);
    });
}

TEST_F(FileReadRefusal, ExtendedOptionsLoadTheirDefaultsAndAreNotSavedOverTheFile) {
    const std::string old(120, '\x07');
    const fs::path ext = file("Init.EXT", old);
    underEachFault(ext, [&] {
        AppOptionsData options;
        LoadExtendedOptions(ext, options);
        for (std::size_t i = 0; i < options.ExtFlags.size(); ++i)
            EXPECT_EQ(options.ExtFlags[i], (i == 5 || i == 8) ? 1 : 0) << i;
        EXPECT_FALSE(SaveExtendedOptions(ext, options));
    });
    EXPECT_EQ(contents(ext), old);
}

TEST_F(FileReadRefusal, IniFileReadsDefaultsAndIsNotWrittenOver) {
    const std::string old = "[a]\nkept=1\n";
    const fs::path ini = file("mysetup.ini", old);
    underEachFault(ini, [&] { EXPECT_FALSE(platform::WritePrivateProfileString("a", "new", "2", ini)); });
    EXPECT_EQ(contents(ini), old);
}

TEST_F(FileReadRefusal, PictureIsUnreadable) {
    const fs::path picture = file("p.bin", std::string(kPictureBytes, '\x11'));
    underEachFault(picture, [&] {
        tools::PictureBytes untouched{};
        EXPECT_EQ(tools::ReadPictureFile(picture, untouched), tools::PictureFileResult::Unreadable);
        EXPECT_EQ(untouched, tools::PictureBytes{});
    });
}

// A picture file or an image that cannot be read whole is refused with the file and why,
// before any decode, and the picture held stays; one read whole goes to the decoder byte for
// byte as it is in the file.
TEST_F(FileReadRefusal, PictureWindowRefusesAFileNotReadWholeWithItsReason) {
    test::ScriptedNotifier notifier;
    const fs::path bin = file("p.bin", std::string(kPictureBytes, '\x11'));
    const std::string imageBytes = "BM" + std::string(300, '\x22') + std::string(1, '\0') + "\r\n";
    const fs::path bmp = file("p.bmp", imageBytes);
    tools::PictureWindow window(PictureKind::BootImage);
    ASSERT_TRUE(window.openBinFile(bin));
    const tools::PictureBytes held = window.picture();
    int decoded = 0;
    const tools::PictureWindow::ImageDecoder decode = [&](std::string_view bytes) -> std::optional<tools::RgbImage> {
        ++decoded;
        EXPECT_TRUE(bytes == imageBytes);
        return tools::RgbImage{1, 1, {255, 0, 0}};
    };
    const std::string unreadable = GetLangText(tools::picture_text::Unreadable, "OTHER");
    for (const fs::path& read : {bin, bmp}) {
        const std::pair<platform::FileIoHooks, platform::FileReadFailure> faults[] = {
            {test::FailingRead(read, 2, 64), platform::FileReadFailure::Unreadable},
            {test::FailingReadAtEnd(read), platform::FileReadFailure::Unreadable},
            {test::RewrittenWhileRead(read, -1, test::Rewrite::SameBytes), platform::FileReadFailure::Changed},
        };
        for (const auto& [hooks, why] : faults) {
            SCOPED_TRACE(read.filename().string());
            notifier.clear();
            const test::FileIoFaults fault(hooks);
            EXPECT_FALSE(read == bin ? window.openBinFile(read) : window.openImageFile(read, decode));
            EXPECT_EQ(notifier.texts(),
                      std::vector<std::string>{unreadable + "\r\n" + platform::FileReadFailureReason(why, read)});
            EXPECT_EQ(window.picture(), held);
        }
    }
    EXPECT_EQ(decoded, 0);
    notifier.clear();
    EXPECT_FALSE(window.openImageFile(dir / "missing.jpg", decode));
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{unreadable});

    notifier.clear();
    EXPECT_TRUE(window.openImageFile(bmp, decode));
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(notifier.texts().empty());
    EXPECT_EQ(window.picture()[0], 0x00);  // pure red, RGB565 low byte first
    EXPECT_EQ(window.picture()[1], 0xF8);
}

}  // namespace
}  // namespace vesparin
