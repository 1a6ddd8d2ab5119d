// A save streams its file a stretch at a time while the payload is packed: the file is the
// in-memory build byte for byte, and a save refused or failing after stretches reached the
// disk leaves the old file as it was and nothing beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/payload.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "file_io_faults.h"
#include "model/dataset.h"
#include "populated_data.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Enough of the contact database for a payload of several stretches.
constexpr int kDbEntries = 120000;

TEST(StreamedSave, FileIsTheInMemoryBuildByteForByte) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    for (const int edition : {0, 1}) {
        auto working = test::PopulatedDataSet(kDbEntries), image = makeDataSet();
        const SaveSettings settings{3, edition};
        ASSERT_TRUE(SaveCurAllData(dir / "a.rdt", *working, *image, settings)) << edition;
        const auto built = BuildFile(
            [&](PayloadWriter& w) { return AppendFileData(w, *working, edition, settings.maxPayloadBytes); });
        ASSERT_TRUE(built);
        ASSERT_GT(built->size(), 4 * PayloadWriter::kStreamStretch);
        EXPECT_TRUE(readFile(dir / "a.rdt") == *built) << edition;
    }
}

// Restores the file size limit, and the signal its breach raises, on leaving.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

TEST(StreamedSave, RefusalAfterStretchesOnDiskKeepsOldFileAndLeavesNoTemporary) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    auto working = test::PopulatedDataSet(kDbEntries), image = makeDataSet();
    ASSERT_TRUE(SaveCurAllData(dir / "old.rdt", *working, *image, {}));
    const Bytes old = readFile(dir / "old.rdt");
    working->ContactDb[7].Name.assignWithNul(u"unsaved");
    const std::size_t payloadBytes = MakeFileData(*working, SaveSettings{}.fileEdition)->size();
    const auto imageBefore = makeDataSet(), workingBefore = makeDataSet();
    *imageBefore = *image;

    struct Case {
        const char* what;
        std::size_t maxPayloadBytes;
        rlim_t fileSizeLimit;
        std::optional<platform::FlushKind> failingFlush;
    };
    const Case cases[] = {
        {"payload one byte over the limit", payloadBytes - 1, RLIM_INFINITY, {}},
        {"disk full after three stretches", kMaxPayloadBytes, 3 * PayloadWriter::kStreamStretch + 5, {}},
        // A write-back error is reported to one flush only: the early one must fail the save.
        {"early flush fails", kMaxPayloadBytes, RLIM_INFINITY, platform::FlushKind::Early},
        {"final flush fails", kMaxPayloadBytes, RLIM_INFINITY, platform::FlushKind::Final},
    };
    for (const Case& c : cases) {
        notes.clear();
        SaveSettings settings;
        settings.maxPayloadBytes = c.maxPayloadBytes;
        *workingBefore = *working;
        bool saved = true;
        {
            const FileSizeLimit limit(c.fileSizeLimit);
            const test::FileIoFaults faults(c.failingFlush ? test::FailingFlush(*c.failingFlush) : platform::FileIoHooks{});
            saved = SaveCurAllData(dir / "old.rdt", *working, *image, settings);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_FALSE(notes.messages().empty()) << c.what;
        EXPECT_TRUE(readFile(dir / "old.rdt") == old) << c.what;
        EXPECT_EQ(dir.entryCount(), 1u) << c.what;  // no temporary file left
        EXPECT_FALSE(IsDataChanged(*image, *imageBefore)) << c.what;
        EXPECT_FALSE(IsDataChanged(*working, *workingBefore)) << c.what;
        EXPECT_TRUE(IsDataChanged(*working, *image)) << c.what;
    }
}

// A sink that keeps what it is handed, as a file would.
class MemorySink final : public PayloadSink {
public:
    bool append(std::span<const uint8_t> bytes) override {
        ++appends;
        held.insert(held.end(), bytes.begin(), bytes.end());
        return !failAppends;
    }
    bool overwrite(std::size_t at, std::span<const uint8_t> bytes) override {
        if (at + bytes.size() > held.size()) return false;
        std::copy(bytes.begin(), bytes.end(), held.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    Bytes held;
    int appends = 0;
    bool failAppends = false;
};

// Lengths patched in after what they count, some once their bytes were handed on, some while
// still held, and a packed block built in place across stretches.
void writeLengthsAndBlock(PayloadWriter& w) {
    std::vector<std::size_t> lengthsAt;
    for (int k = 0; k < 5; ++k) {
        lengthsAt.push_back(w.size());
        w.File_Set_Long(0, 4);
        const Bytes filler(PayloadWriter::kStreamStretch / 3 + static_cast<std::size_t>(k), static_cast<uint8_t>(k));
        w.File_Set_Bytes(filler);
        w.File_Set_Int(k);
    }
    for (std::size_t k = 0; k < lengthsAt.size(); ++k)
        w.File_Set_Long_At(lengthsAt[k], static_cast<int64_t>(0x01020304 + k), 4);
    for (int record = 0; record < 40000; ++record) {
        std::span<uint8_t> room = w.room(100);
        ASSERT_GE(room.size(), 100u);
        std::fill_n(room.begin(), 90, static_cast<uint8_t>(record));
        w.keep(90);
    }
    w.File_Set_Long_At(lengthsAt.back(), 0x7F, 1);
    w.File_Set_Byte(0);
}

TEST(StreamedPayloadWriter, HandsOnTheBytesAnInMemoryWriterHolds) {
    PayloadWriter inMemory;
    writeLengthsAndBlock(inMemory);

    MemorySink sink;
    PayloadWriter streamed(sink);
    writeLengthsAndBlock(streamed);
    EXPECT_EQ(streamed.size(), inMemory.size());
    EXPECT_TRUE(streamed.finish());
    EXPECT_GT(sink.appends, 3);
    EXPECT_TRUE(sink.held == inMemory.bytes());
}

TEST(StreamedPayloadWriter, ASinkFailureIsReportedByFinish) {
    MemorySink sink;
    sink.failAppends = true;
    PayloadWriter streamed(sink);
    writeLengthsAndBlock(streamed);
    EXPECT_FALSE(streamed.finish());
}

}  // namespace
}  // namespace vesparin::datafile
