// A file written piece by piece reaches its name only whole: a writer dropped before its
// commit, or one whose target cannot be replaced, leaves the old file and nothing beside it.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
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

// A save killed with its temporary file complete and given the target's permissions, just
// before the rename: the target stays as it was, and the next save removes the copy.
TEST_P(TemporaryKinds, ASaveKilledJustBeforeItsRenameLeavesNothingAfterTheNextSave) {
    const fs::path target = dir / "data.rdt";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0644);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileIoHooks h;
        h.noUnnamedTemporary = GetParam();
        h.beforeRename = [] { ::_exit(0); };
        SetFileIoHooks(h);
        WriteFileAtomically(target, std::string_view("whole new version"));
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // ended at the rename
    EXPECT_EQ(contents(target), "old");
    ASSERT_EQ(dir.entryCount(), 2u);
    for (const std::string& name : names(dir.path())) {
        if (name == "data.rdt") continue;
        EXPECT_TRUE(IsTemporaryNameOf(name, "data.rdt")) << name;
        EXPECT_EQ(modeOf(dir / name), 0644u);
        EXPECT_EQ(contents(dir / name), "whole new version");
    }
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(names(dir.path()), std::set<std::string>{"data.rdt"});
}

void makeFile(const fs::path& path, mode_t mode) {
    std::ofstream(path) << "left";
    ::chmod(path.c_str(), mode);
}

// Files beside the target that this program did not make are never touched, whatever their
// permissions and whoever holds them: the user's backups, another tool's temporary file
// being written, a file under another program's lock.
TEST_P(TemporaryKinds, ASaveKeepsEveryFileItDidNotMake) {
    const fs::path target = dir / "data.rdt";
    const std::pair<const char*, mode_t> lookAlikes[] = {
        {".data.rdt.backup", 0600},  // copied under umask 077, or with cp -p of a 0600 file
        {".data.rdt.before", 0600},
        {".data.rdt.Xy12ab", 0600},  // another tool's temporary file
        {".data.rdt.XXXXXX", 0600},
        {".data.rdt.Ab12Cd", 0644},
        {".data.rdt.toolong1", 0600},
        {".other.rdt.Ab12Cd.vesparin-save", 0600},  // another target's
        {"data.rdt.Ab12Cd.vesparin-save", 0600},
        {".data.rdt.Ab12C.vesparin-save", 0600},
    };
    std::set<std::string> expected{"data.rdt"};
    for (const auto& [name, mode] : lookAlikes) {
        makeFile(dir / name, mode);
        expected.insert(name);
    }
    // Held open by a tool writing it, unlocked.
    makeFile(dir / ".data.rdt.Sy9nc1", 0600);
    expected.insert(".data.rdt.Sy9nc1");
    const int open = ::open((dir / ".data.rdt.Sy9nc1").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(open, 0);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("newer")));
    EXPECT_EQ(names(dir.path()), expected);
    ::close(open);
}

// The program's own temporary files that a killed save left are removed whatever their
// permissions, unless a writer still holds them or they have a second link.
TEST_P(TemporaryKinds, ASaveRemovesItsOwnLeftFilesThatNobodyHolds) {
    const fs::path target = dir / "data.rdt";
    makeFile(dir / ".data.rdt.Ab12Cd.vesparin-save", 0600);  // killed while it was written
    makeFile(dir / ".data.rdt.Ef34Gh.vesparin-save", 0644);  // killed after it got the target's mode
    makeFile(dir / ".data.rdt.zzzzzz.vesparin-save", 0600);  // a writer still at work
    makeFile(dir / ".data.rdt.Rec0rd.vesparin-save", 0600);  // under a record lock
    makeFile(dir / ".data.rdt.L1nked.vesparin-save", 0600);  // linked elsewhere too
    fs::create_hard_link(dir / ".data.rdt.L1nked.vesparin-save", dir / "kept");
    const int held = ::open((dir / ".data.rdt.zzzzzz.vesparin-save").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const int recordHeld = ::open((dir / ".data.rdt.Rec0rd.vesparin-save").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(recordHeld, 0);
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    record.l_len = 1;
    ASSERT_EQ(::fcntl(recordHeld, F_OFD_SETLK, &record), 0);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("new")));
    EXPECT_EQ(names(dir.path()), (std::set<std::string>{"data.rdt", ".data.rdt.zzzzzz.vesparin-save",
                                                        ".data.rdt.Rec0rd.vesparin-save",
                                                        ".data.rdt.L1nked.vesparin-save", "kept"}));
    ::close(held);  // their writers gone: the next save takes them away
    ::close(recordHeld);
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("newer")));
    EXPECT_EQ(names(dir.path()), (std::set<std::string>{"data.rdt", ".data.rdt.L1nked.vesparin-save", "kept"}));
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
    EXPECT_TRUE(IsTemporaryNameOf(".a.rdt.Xy09Zq.vesparin-save", "a.rdt"));
    for (const char* other : {".a.rdt.Xy09Zq", ".a.rdt.backup", ".a.rdt.Xy09Z.vesparin-save",
                              ".a.rdt.Xy09Zq1.vesparin-save", "a.rdt.Xy09Zq.vesparin-save", ".b.rdt.Xy09Zq.vesparin-save",
                              ".a.rdt.Xy-9Zq.vesparin-save", ".a.rdtXXy09Zq.vesparin-save", ".a.rdt.Xy09Zq.vesparin-sav",
                              ".a.rdt.Xy09Zq.vesparin-save1", ".a.rdt.Xy09Zq-vesparin-save"})
        EXPECT_FALSE(IsTemporaryNameOf(other, "a.rdt")) << other;
}

// Where the file system makes an unnamed temporary file but refuses to link it in, the save
// goes on in a named one, flushed before the rename; a failure there fails the save and
// leaves nothing.
TEST(AtomicFileWriter, ARefusedLinkFallsBackToANamedTemporaryFile) {
    test::TempDir dir;
    const fs::path target = dir / "big.rdt";
    std::ofstream(target) << "old";
    std::string bytes;
    for (int i = 0; i < 5; ++i) bytes += std::string((1 << 20) + 3, static_cast<char>('a' + i));
    for (const bool copyFlushFails : {false, true}) {
        SCOPED_TRACE(copyFlushFails ? "the copy's flush fails" : "all works");
        auto links = std::make_shared<int>(0);
        auto finalFlushes = std::make_shared<int>(0);
        FileIoHooks h;
        h.linkUnnamed = [links](int, const char*) {
            ++*links;
            errno = EPERM;
            return -1;
        };
        h.flush = [=](int fd, FlushKind kind) {
            if (kind == FlushKind::Final && ++*finalFlushes == 2 && copyFlushFails) {
                errno = EIO;
                return -1;
            }
            return kind == FlushKind::Early ? ::fdatasync(fd) : ::fsync(fd);
        };
        const test::FileIoFaults refused(h);
        const std::string version = bytes + (copyFlushFails ? "!" : "");
        EXPECT_EQ(WriteFileAtomically(target, std::string_view(version)), !copyFlushFails);
        EXPECT_EQ(*links, 1);
        EXPECT_EQ(*finalFlushes, 2);  // the unnamed file's and its copy's
        EXPECT_TRUE(contents(target) == (copyFlushFails ? bytes : version));
        EXPECT_EQ(names(dir.path()), std::set<std::string>{"big.rdt"});
        bytes = contents(target);
    }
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
