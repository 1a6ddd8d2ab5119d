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
#include "file_io_faults.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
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

}  // namespace
}  // namespace vesparin
