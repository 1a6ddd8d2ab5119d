// A whole-file read gives the file's bytes as one version of it, or nothing and why: a read
// error at any byte, the read that finds the end included, is a refusal and never an
// exception, and a file rewritten while it is read is read again or refused.
#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "file_io_faults.h"
#include "platform/edition.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string inverted(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(c ^ 0xFF);
    return bytes;
}

// Both readers, so that every case holds for each.
struct Reader {
    const char* name;
    std::optional<std::string> (*read)(const fs::path&, FileReadFailure*);
};
const Reader kReaders[] = {
    {"ReadWholeFile", [](const fs::path& p, FileReadFailure* why) { return ReadWholeFile(p, why); }},
    {"ReadFileBytes",
     [](const fs::path& p, FileReadFailure* why) -> std::optional<std::string> {
         const auto bytes = ReadFileBytes(p, why);
         if (!bytes) return std::nullopt;
         return std::string(reinterpret_cast<const char*>(bytes->bytes().data()), bytes->size());
     }},
};

TEST(FileRead, ReadsTheWholeFileOfAnySize) {
    test::TempDir dir;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{3} << 20}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
        writeFile(dir / "f.bin", bytes);
        for (const Reader& r : kReaders) {
            FileReadFailure why = FileReadFailure::Changed;
            const auto read = r.read(dir / "f.bin", &why);
            ASSERT_TRUE(read) << r.name << " " << size;
            EXPECT_TRUE(*read == bytes) << r.name << " " << size;
            EXPECT_EQ(why, FileReadFailure::None);
        }
    }
}

TEST(FileRead, SomethingThatIsNotAFileIsMissing) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // refused at once, not waited on
    fs::create_directory(dir / "folder");
    for (const char* name : {"none", "pipe", "folder", "none/below"}) {
        for (const Reader& r : kReaders) {
            FileReadFailure why = FileReadFailure::None;
            EXPECT_FALSE(r.read(dir / name, &why)) << r.name << " " << name;
            EXPECT_EQ(why, FileReadFailure::Missing) << r.name << " " << name;
            EXPECT_EQ(FileReadFailureReason(why, dir / name), "");
        }
    }
}

// Every read of the file in turn fails, the last one being the read that would find the end.
TEST(FileRead, AReadErrorAtAnyByteIsARefusal) {
    test::TempDir dir;
    const std::string bytes(10000, 'x');
    writeFile(dir / "f.bin", bytes);
    for (const Reader& r : kReaders) {
        auto reads = std::make_shared<int>(0);
        {
            const test::FileIoFaults counting(test::FailingRead(dir / "f.bin", 0, 4096, reads));
            ASSERT_TRUE(r.read(dir / "f.bin", nullptr));
        }
        ASSERT_EQ(*reads, 4);  // three with bytes, one that finds the end
        for (int failAt = 1; failAt <= *reads; ++failAt) {
            const test::FileIoFaults fault(test::FailingRead(dir / "f.bin", failAt));
            FileReadFailure why = FileReadFailure::None;
            EXPECT_FALSE(r.read(dir / "f.bin", &why)) << r.name << " " << failAt;
            EXPECT_EQ(why, FileReadFailure::Unreadable) << r.name << " " << failAt;
        }
        const test::FileIoFaults atEnd(test::FailingReadAtEnd(dir / "f.bin"));
        FileReadFailure why = FileReadFailure::None;
        EXPECT_FALSE(r.read(dir / "f.bin", &why)) << r.name;
        EXPECT_EQ(why, FileReadFailure::Unreadable) << r.name;
    }
}

TEST(FileRead, AnInterruptedReadIsMadeAgain) {
    test::TempDir dir;
    writeFile(dir / "f.bin", "whole");
    platform::FileIoHooks hooks;
    auto interrupted = std::make_shared<bool>(false);
    hooks.read = [=](int fd, void* buffer, std::size_t size) -> ssize_t {
        if (!*interrupted) {
            *interrupted = true;
            errno = EINTR;
            return -1;
        }
        return ::read(fd, buffer, size);
    };
    const test::FileIoFaults fault(hooks);
    for (const Reader& r : kReaders) {
        *interrupted = false;
        EXPECT_EQ(r.read(dir / "f.bin", nullptr), "whole") << r.name;
    }
}

TEST(FileRead, AFileRewrittenWhileReadIsReadAgainOrRefused) {
    test::TempDir dir;
    const fs::path file = dir / "f.bin";
    const std::string bytes(100000, 'a');
    for (const Reader& r : kReaders) {
        writeFile(file, bytes);
        {
            // Rewritten once: the second read has the new version whole.
            const test::FileIoFaults once(test::RewrittenWhileRead(file, 1));
            FileReadFailure why = FileReadFailure::Changed;
            const auto read = r.read(file, &why);
            ASSERT_TRUE(read) << r.name;
            EXPECT_TRUE(*read == inverted(bytes)) << r.name;
            EXPECT_EQ(why, FileReadFailure::None);
        }
        {
            const test::FileIoFaults always(test::RewrittenWhileRead(file, -1));
            FileReadFailure why = FileReadFailure::None;
            EXPECT_FALSE(r.read(file, &why)) << r.name;
            EXPECT_EQ(why, FileReadFailure::Changed) << r.name;
        }
    }
}

TEST(FileRead, ARefusalNamesWhyAndTheFile) {
    const fs::path file = "/data/a.rdt";
    EXPECT_EQ(FileReadFailureReason(FileReadFailure::Unreadable, file), GetLangText(70100) + " /data/a.rdt");
    EXPECT_EQ(FileReadFailureReason(FileReadFailure::Changed, file), GetLangText(70101) + " /data/a.rdt");
    EXPECT_EQ(FileReadFailureReason(FileReadFailure::None, file), "");
    EXPECT_FALSE(GetLangText(70100).empty());
    EXPECT_FALSE(GetLangText(70101).empty());
}

// The settings readers of this layer take a file they cannot read as one that is not there,
// and read it again once they can.
TEST(FileRead, SettingsFilesThatCannotBeReadGiveTheirDefaults) {
    test::TempDir dir;
    writeFile(dir / "a.ini", "[s]\nkey=value\n");
    writeFile(dir / "CountryData.ini", "Soft_English,1\n");
    {
        const test::FileIoFaults atEnd(test::FailingReadAtEnd(dir / "a.ini"));
        EXPECT_EQ(GetPrivateProfileString("s", "key", "default", 512, dir / "a.ini"), "default");
    }
    {
        const test::FileIoFaults atEnd(test::FailingReadAtEnd(dir / "CountryData.ini"));
        EXPECT_EQ(ReadEditionFile(dir / "CountryData.ini").EditionWord, Edition{}.EditionWord);
        EXPECT_EQ(ReadEditionFile(dir / "CountryData.ini").IsChineseEdition, Edition{}.IsChineseEdition);
    }
    EXPECT_EQ(GetPrivateProfileString("s", "key", "default", 512, dir / "a.ini"), "value");
    EXPECT_EQ(ReadEditionFile(dir / "CountryData.ini").EditionWord, "Soft_English");
}

}  // namespace
}  // namespace vesparin::platform
