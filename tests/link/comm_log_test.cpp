/*
 * Checks how the communication log turns texts and port bytes into lines, hides secret bytes,
 * stops at its capacity, splits into pages and is saved to disk. The tests build a log with a
 * fixed clock, so whole lines can be compared. Frames come from the link's own frame builder, and
 * messages to the user are caught by a scripted notifier.
 */
#include "radio/link/comm_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "radio/link/link_frames.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

// Binary mode keeps the "\r\n" line ends as stored. A file that cannot be opened reads as empty
// text.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

CommLog fixedClockLog(size_t slots = CommLog::kDefaultSlots) {
    CommLog log(slots);
    log.setClock([] { return std::string("12:34:56"); });
    return log;
}

// A second argument of 1 marks received bytes, 0 sent ones. Text lines end in the time; byte lines
// carry none and keep a blank after the last byte.
TEST(CommLog, LineFormats) {
    CommLog log = fixedClockLog();
    log.addText("打开串口");
    const uint8_t rx[] = {0x06, 0x10, 0xA5};
    log.addBytes(rx, 1);
    const uint8_t tx[] = {'R', 0x00, 0x80, 0x00, 0x00, 0x10};
    log.addBytes(tx, 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"打开串口:12:34:56", "PC Rx:06 10 A5 ", "PC Tx:52 00 80 00 00 10 "}));
}

TEST(CommLog, SecretsAreMasked) {
    CommLog log = fixedClockLog();
    // The password unit: data bytes 8..11 hold "1234"; they and the sum are masked.
    std::array<uint8_t, 16> info{};
    for (int i = 0; i < 8; ++i) info[i] = static_cast<uint8_t>('A' + i);
    // 'Z' in byte 12 must come out as 5A, which shows that the mask ends after byte 11.
    info[8] = '1', info[9] = '2', info[10] = '3', info[11] = '4', info[12] = 'Z';
    const std::vector<uint8_t> reply = MakeWriteUnitFrame(0x02FA0020, info);
    log.addBytes(reply, 1);
    EXPECT_EQ(log.lines().back(),
              "PC Rx:57 02 FA 00 20 10 41 42 43 44 45 46 47 48 ** ** ** ** 5A 00 00 00 ** 06 ");

    // An encryption-key unit written to the radio, and the same frame echoed ahead of the ack.
    std::array<uint8_t, 16> key;
    key.fill(0xAB);
    const std::vector<uint8_t> write = MakeWriteUnitFrame(0x024C4010, key);
    log.addBytes(write, 0);
    EXPECT_EQ(log.lines().back().find("AB"), std::string::npos);
    std::vector<uint8_t> echoed = write;
    echoed.push_back(0x06);
    // The third argument, 24 here, is the length of the echo ahead of the ack. The expected tail
    // is the masked sum, the frame's closing 06 and then the ack's 06.
    log.addBytes(echoed, 1, write.size());
    EXPECT_EQ(log.lines().back().find("AB"), std::string::npos);
    EXPECT_NE(log.lines().back().find("** 06 06 "), std::string::npos);

    // A unit outside the secret areas is logged as it is.
    log.addBytes(MakeWriteUnitFrame(0x00800000, key), 0);
    // The key bytes are the same as above, so the address decides what is masked, not the content.
    EXPECT_NE(log.lines().back().find("AB AB"), std::string::npos);
}

TEST(CommLog, FullLogWarnsOnce) {
    test::ScriptedNotifier notifier;
    CommLog log = fixedClockLog(3);
    for (int i = 0; i < 10; ++i) log.addText("step");
    EXPECT_EQ(log.count(), 3u);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"Out Log!"});
    log.clear();
    log.addText("again");
    EXPECT_EQ(log.count(), 1u);
}

// A page holds 1000 lines, and the last page is the count divided by 1000: exactly 1000 lines give
// last page 1, still empty. The number before "--" runs on across pages.
TEST(CommLog, Pages) {
    CommLog log = fixedClockLog();
    EXPECT_EQ(log.lastPage(), 0);
    EXPECT_TRUE(log.page(0).empty());
    for (int i = 0; i < 1000; ++i) log.addText("x");
    EXPECT_EQ(log.lastPage(), 1);
    EXPECT_EQ(log.page(0).size(), 1000u);
    EXPECT_EQ(log.page(0).front(), "0--x:12:34:56");
    EXPECT_TRUE(log.page(1).empty());
    log.addText("last");
    EXPECT_EQ(log.page(1), std::vector<std::string>{"1000--last:12:34:56"});
}

TEST(CommLog, SaveWritesQuotedLinesAndKeepsOldFileOnFailure) {
    test::TempDir dir;
    const auto file = dir / "Log_Str.txt";
    CommLog log = fixedClockLog();
    ASSERT_TRUE(log.save(file));
    EXPECT_EQ(readFile(file), "");
    log.addText("say \"hi\"");
    const uint8_t ack[] = {0x06};
    log.addBytes(ack, 1);
    ASSERT_TRUE(log.save(file));
    ASSERT_TRUE(log.save(file));  // a second save replaces the first
    // Quotes inside a line are written as they are, without escaping.
    const std::string expected = "\"say \"hi\":12:34:56\"\r\n\"PC Rx:06 \"\r\n";
    EXPECT_EQ(readFile(file), expected);

    test::ScriptedNotifier notifier;
    EXPECT_FALSE(log.save(dir / "missing-folder" / "Log_Str.txt"));
    EXPECT_TRUE(notifier.saw("Save_Log Error!"));
    EXPECT_EQ(readFile(file), expected);
    EXPECT_EQ(log.count(), 2u);
}

}  // namespace
}  // namespace vesparin
