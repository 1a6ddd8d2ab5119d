// A file written piece by piece reaches its name only whole: a writer dropped before its
// commit, or one whose target cannot be replaced, leaves the old file and nothing beside it.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "file_io_faults.h"
#include "platform/temporary_file.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AtomicFileWriter, PutsThePiecesInPlaceOnlyOnCommit) {
    test::TempDir dir;
    const fs::path target = dir / "list.csv";
    std::ofstream(target) << "old";
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("first,")));
        EXPECT_TRUE(file.write(std::string_view("")));
        EXPECT_EQ(contents(target), "old");  // nothing in place before the commit
        EXPECT_TRUE(file.write(std::string_view("second")));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(target), "first,second");
    EXPECT_EQ(dir.entryCount(), 1u);

    // Dropped without a commit: the file as it was, no temporary file.
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("never")));
    }
    EXPECT_EQ(contents(target), "first,second");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(AtomicFileWriter, AFailureLeavesTheTargetAndNoTemporaryFile) {
    test::TempDir dir;
    // No folder to create the temporary file in: every write and the commit fail.
    {
        AtomicFileWriter file(dir / "missing" / "x.csv");
        EXPECT_FALSE(file.write(std::string_view("x")));
        EXPECT_FALSE(file.commit());
    }
    // A folder of the target's name cannot be replaced by a file.
    fs::create_directory(dir / "taken");
    {
        AtomicFileWriter file(dir / "taken");
        EXPECT_TRUE(file.write(std::string_view("x")));
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.commit());  // and stays failed
    }
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(AtomicFileWriter, RewritesBytesAlreadyWrittenAndRefusesOthers) {
    test::TempDir dir;
    const fs::path target = dir / "data.rdt";
    std::ofstream(target) << "old";
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("length????body")));
        const uint8_t length[] = {'1', '2', '3', '4'};
        EXPECT_TRUE(file.writeAt(6, length));
        EXPECT_TRUE(file.write(std::string_view("!")));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(target), "length1234body!");

    // A rewrite reaching past what was written fails the file: the target stays.
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("short")));
        const uint8_t past[] = {'x', 'y'};
        EXPECT_FALSE(file.writeAt(4, past));
        EXPECT_FALSE(file.write(std::string_view("more")));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(contents(target), "length1234body!");
    EXPECT_EQ(dir.entryCount(), 1u);
}

// A big file goes on being written on a thread of its own: its stretches and rewrites still land
// in order, wherever they fall.
TEST(AtomicFileWriter, ABigFileIsWrittenWholeAndInOrder) {
    test::TempDir dir;
    const fs::path target = dir / "big.rdt";
    std::string expected;
    {
        AtomicFileWriter file(target);
        for (int stretch = 0; stretch < 12; ++stretch) {
            const std::string bytes(700000 + static_cast<std::size_t>(stretch), static_cast<char>('a' + stretch));
            ASSERT_TRUE(file.write(std::string_view(bytes)));
            expected += bytes;
        }
        for (const std::size_t at : {std::size_t{5}, expected.size() / 2, expected.size() - 4}) {
            const uint8_t patch[] = {'1', '2', '3', '4'};
            ASSERT_TRUE(file.writeAt(at, patch));
            expected.replace(at, 4, "1234");
        }
        ASSERT_TRUE(file.commit());
    }
    EXPECT_TRUE(contents(target) == expected);
    EXPECT_EQ(dir.entryCount(), 1u);
}

// Both kinds of temporary file: unnamed until the commit, and named where the file system
// cannot make an unnamed one.
class TemporaryKinds : public ::testing::TestWithParam<bool> {
protected:
    static FileIoHooks hooks(bool named) {
        FileIoHooks h;
        h.noUnnamedTemporary = named;
        return h;
    }
    test::FileIoFaults kind{hooks(GetParam())};
    test::TempDir dir;
};

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
    return found;
}

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// A save killed half-way, its background threads running: the process ends without a commit
// and without unwinding, as on a crash or a power cut.
void killedSave(const fs::path& target, bool named) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileIoHooks h;
        h.noUnnamedTemporary = named;
        SetFileIoHooks(h);
        auto* file = new AtomicFileWriter(target);  // never destroyed
        const std::string stretch(1 << 20, 'k');
        for (int i = 0; i < 5; ++i) file->write(std::string_view(stretch));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

TEST_P(TemporaryKinds, AKilledSaveLeavesNothingThatOutlivesTheNextSave) {
    const fs::path target = dir / "data.rdt";
    std::ofstream(target) << "old";
    killedSave(target, GetParam());
    EXPECT_EQ(contents(target), "old");
    if (!GetParam()) {
        EXPECT_EQ(dir.entryCount(), 1u);  // nothing at all
    } else {
        EXPECT_EQ(dir.entryCount(), 2u);  // the named one, until the next save of the file
        for (const std::string& name : names(dir.path())) {
            EXPECT_TRUE(name == "data.rdt" || IsTemporaryNameOf(name, "data.rdt")) << name;
        }
    }
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(names(dir.path()), std::set<std::string>{"data.rdt"});
}

// Two writers of one file at once, their pieces interleaved: the file is one of the two
// versions whole, and nothing else is left.
TEST_P(TemporaryKinds, TwoWritersOfOneFileLeaveOneWholeVersion) {
    const fs::path target = dir / "data.rdt";
    for (const bool firstCommitsFirst : {true, false}) {
        AtomicFileWriter first(target), second(target);
        std::string one, two;
        for (int i = 0; i < 3; ++i) {
            const std::string a(900000, static_cast<char>('a' + i)), b(700000, static_cast<char>('A' + i));
            ASSERT_TRUE(first.write(std::string_view(a)));
            ASSERT_TRUE(second.write(std::string_view(b)));
            one += a, two += b;
        }
        AtomicFileWriter& early = firstCommitsFirst ? first : second;
        AtomicFileWriter& late = firstCommitsFirst ? second : first;
        ASSERT_TRUE(early.commit());
        ASSERT_TRUE(late.commit());
        EXPECT_TRUE(contents(target) == (firstCommitsFirst ? two : one));
        EXPECT_EQ(names(dir.path()), std::set<std::string>{"data.rdt"});
    }
}

// A left temporary file is removed only when nobody holds it: one another program is writing
// stays, and so does a file the user made under such a name.
TEST_P(TemporaryKinds, ASaveRemovesOnlyTemporaryFilesNobodyHolds) {
    const fs::path target = dir / "data.rdt";
    auto make = [&](const std::string& name, mode_t mode) {
        std::ofstream(dir / name) << "left";
        ::chmod((dir / name).c_str(), mode);
    };
    make(".data.rdt.Ab12Cd", 0600);   // left by a killed save
    make(".data.rdt.zzzzzz", 0600);   // held by a writer still at work
    make(".data.rdt.backup", 0644);   // the user's own
    make(".data.rdt.toolong1", 0600);  // names of other forms
    make(".other.rdt.Ab12Cd", 0600);
    make("data.rdt.Ab12Cd", 0600);
    const int held = ::open((dir / ".data.rdt.zzzzzz").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    EXPECT_EQ(names(dir.path()), (std::set<std::string>{"data.rdt", ".data.rdt.zzzzzz", ".data.rdt.backup",
                                                        ".data.rdt.toolong1", ".other.rdt.Ab12Cd", "data.rdt.Ab12Cd"}));
    ::close(held);  // its writer gone: the next save takes it away
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("newer")));
    EXPECT_FALSE(fs::exists(dir / ".data.rdt.zzzzzz"));
    EXPECT_TRUE(fs::exists(dir / ".data.rdt.backup"));
}

TEST_P(TemporaryKinds, ANewFileHasTheUsualModeAndAReplacedOneKeepsItsOwn) {
    const fs::path target = dir / "data.rdt";
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    EXPECT_EQ(modeOf(target), 0644u);
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("newer")));
    EXPECT_EQ(modeOf(target), 0640u);
    ::umask(mask);
    EXPECT_EQ(contents(target), "newer");
}

INSTANTIATE_TEST_SUITE_P(AtomicFileWriter, TemporaryKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

TEST(AtomicFileWriter, TemporaryNamesOfATarget) {
    EXPECT_TRUE(IsTemporaryNameOf(".a.rdt.Xy09Zq", "a.rdt"));
    for (const char* other : {".a.rdt.Xy09Z", ".a.rdt.Xy09Zq1", "a.rdt.Xy09Zq", ".b.rdt.Xy09Zq", ".a.rdt.Xy-9Zq",
                              ".a.rdtXXy09Zq", ".a.rdt.Xy09Z."})
        EXPECT_FALSE(IsTemporaryNameOf(other, "a.rdt")) << other;
}

// A flush that fails, the early one on the background thread of a big file or the final one
// of the commit: the commit fails and the target stays as it was, with nothing beside it.
TEST(AtomicFileWriter, AFailedFlushFailsTheCommit) {
    test::TempDir dir;
    const fs::path target = dir / "big.rdt";
    std::ofstream(target) << "old";
    for (const FlushKind kind : {FlushKind::Early, FlushKind::Final}) {
        SCOPED_TRACE(kind == FlushKind::Early ? "early" : "final");
        const test::FileIoFaults fault(test::FailingFlush(kind));
        AtomicFileWriter file(target);
        const std::string stretch(1 << 20, 'b');
        bool written = true;
        for (int i = 0; i < 6; ++i) written = file.write(std::string_view(stretch)) && written;
        EXPECT_FALSE(written && file.commit());
        EXPECT_EQ(contents(target), "old");
        EXPECT_EQ(dir.entryCount(), 1u);
    }
}

}  // namespace
}  // namespace vesparin::platform
