#include "platform/serial/serial_port.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "platform/serial/device_group.h"
#include "platform/serial/pseudo_terminal.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

TEST(SerialPort, OpenRefusesMissingBusyAndNonSerial) {
    OpenError e;
    EXPECT_FALSE(SerialPort::open("/dev/vesparin-no-such-port", &e));
    EXPECT_EQ(e, OpenError::Missing);
    EXPECT_FALSE(SerialPort::open("/dev/null", &e));
    EXPECT_EQ(e, OpenError::NotSerial);
    PseudoTerminal pty;
    auto first = SerialPort::open(pty.devicePath(), &e);
    ASSERT_TRUE(first);
    EXPECT_FALSE(SerialPort::open(pty.devicePath(), &e));
    EXPECT_EQ(e, OpenError::Busy);
    first.reset();
    EXPECT_TRUE(SerialPort::open(pty.devicePath(), &e));
}

// A refused permission is its own reason, not a busy port.
TEST(SerialPort, OpenErrorsByTheirNumber) {
    const std::pair<int, OpenError> cases[] = {
        {ENOENT, OpenError::Missing}, {ENODEV, OpenError::Missing}, {ENXIO, OpenError::Missing},
        {EBUSY, OpenError::Busy},     {EACCES, OpenError::Denied},  {EPERM, OpenError::Denied},
        {EIO, OpenError::Other},
    };
    for (const auto& [errnum, error] : cases) EXPECT_EQ(OpenErrorFromErrno(errnum), error) << errnum;
}

// The group is named only where its members may read and write the device.
TEST(SerialPort, TheGroupThatGrantsAccessToADevice) {
    test::TempDir dir;
    const std::filesystem::path device = dir / "ttyFake";
    std::ofstream(device) << "";
    struct stat st {};
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    const group* own = ::getgrgid(st.st_gid);
    ASSERT_TRUE(own);
    const std::pair<mode_t, std::string> cases[] = {
        {0660, own->gr_name}, {0666, own->gr_name}, {0640, ""}, {0620, ""}, {0600, ""},
    };
    for (const auto& [mode, group] : cases) {
        ASSERT_EQ(::chmod(device.c_str(), mode), 0);
        EXPECT_EQ(DeviceAccessGroup(device.string()), group) << std::oct << mode;
    }
    EXPECT_EQ(DeviceAccessGroup((dir / "none").string()), "");
}

TEST(SerialPort, LineSettingsAreRawAndKeepHardwareFlowControl) {
    PseudoTerminal pty;
    auto port = SerialPort::open(pty.devicePath());
    ASSERT_TRUE(port);
    termios before{};
    ASSERT_EQ(tcgetattr(port->fd(), &before), 0);
    before.c_cflag |= CRTSCTS;
    before.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(port->fd(), TCSANOW, &before), 0);
    ASSERT_TRUE(port->applyLineSettings({921600, 8, 0, 0, 26}));
    termios after{};
    ASSERT_EQ(tcgetattr(port->fd(), &after), 0);
    EXPECT_EQ(cfgetospeed(&after), B921600);
    EXPECT_EQ(after.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(after.c_cflag & (PARENB | CSTOPB));
    EXPECT_FALSE(after.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(after.c_iflag & (IXON | ICRNL));  // frame bytes 0x11, 0x13 and CR pass as they are
    EXPECT_TRUE(after.c_cflag & CRTSCTS);
    EXPECT_FALSE(port->applyLineSettings({12345, 8, 0, 0, 26}));
    EXPECT_FALSE(port->applyLineSettings({921600, 9, 0, 0, 26}));
}

// Upper bounds only guard against a hang; where a case shows that a rule ends the read early,
// its bound lies far below the time-out that would end the read otherwise.
TEST(SerialPort, ReadTimeouts) {
    PseudoTerminal pty;
    auto port = SerialPort::open(pty.devicePath());
    ASSERT_TRUE(port);
    ASSERT_TRUE(port->applyLineSettings({}));
    port->setTimeouts({20, 20, 20, 20, 20});
    uint8_t buf[4];

    // Silent line: the total time-out, 20 + 4 * 20 ms, and never less; silence is no failure.
    auto start = Clock::now();
    EXPECT_EQ(port->read(buf), 0u);
    EXPECT_GE(msSince(start), 100);
    EXPECT_LT(msSince(start), 10000);
    EXPECT_FALSE(port->lineFailed());

    // Two bytes and then silence: the interval time-out ends the read long before the total.
    port->setTimeouts({20, 0, 30000, 0, 0});
    const uint8_t two[] = {0x11, 0x0D};
    ASSERT_EQ(::write(pty.masterFd(), two, 2), 2);
    start = Clock::now();
    EXPECT_EQ(port->read(buf), 2u);
    EXPECT_LT(msSince(start), 15000);
    EXPECT_EQ(buf[0], 0x11);
    EXPECT_EQ(buf[1], 0x0D);

    // The waiting hook runs while nothing comes and can end the read.
    port->setTimeouts({30000, 0, 30000, 0, 0});
    int calls = 0;
    start = Clock::now();
    EXPECT_EQ(port->read(buf, [&] { return ++calls < 2; }), 0u);
    EXPECT_EQ(calls, 2);
    EXPECT_LT(msSince(start), 15000);
}

// The other end of the line closes (the cable pulled): the read ends at once, not after its
// long time-out, and says the line failed; so do the reads and writes after it.
TEST(SerialPort, ALineWhoseOtherEndClosesFailsAtOnce) {
    constexpr int kLong = 10000;  // a read of 4 bytes may wait 50 s
    struct Case {
        const char* name;
        bool closeWhileWaiting;  // else before the read starts
    };
    for (const Case c : {Case{"closed before the read", false}, Case{"closed while the read waits", true}}) {
        SCOPED_TRACE(c.name);
        auto pty = std::make_unique<PseudoTerminal>();
        auto port = SerialPort::open(pty->devicePath());
        ASSERT_TRUE(port);
        ASSERT_TRUE(port->applyLineSettings({}));
        port->setTimeouts({kLong, kLong, kLong, kLong, kLong});
        if (!c.closeWhileWaiting) pty.reset();
        uint8_t buf[4];
        const auto start = Clock::now();
        EXPECT_EQ(port->read(buf, [&] {
            pty.reset();
            return true;
        }), 0u);
        EXPECT_LT(msSince(start), 30000);  // guard only: the time-out would take 50 s
        EXPECT_TRUE(port->lineFailed());
        const uint8_t sent[] = {'E', 'N', 'D'};
        EXPECT_EQ(port->write(sent), 0u);
        EXPECT_EQ(port->read(buf), 0u);
    }
}

// Waits (at most a hang guard's time) until fd has bytes to read.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 10000) == 1 && (p.revents & POLLIN);
}

TEST(SerialPort, PurgeDropsPendingInput) {
    PseudoTerminal pty;
    auto port = SerialPort::open(pty.devicePath());
    ASSERT_TRUE(port);
    ASSERT_TRUE(port->applyLineSettings({}));
    port->setTimeouts({10, 10, 10, 10, 10});
    const uint8_t stale[] = {1, 2, 3};
    ASSERT_EQ(::write(pty.masterFd(), stale, 3), 3);
    ASSERT_TRUE(readable(port->fd()));
    port->purge(true, true);
    uint8_t buf[3];
    EXPECT_EQ(port->read(buf), 0u);
    const uint8_t sent[] = {'E', 'N', 'D'};
    EXPECT_EQ(port->write(sent), 3u);
    uint8_t got[3] = {};
    ASSERT_TRUE(readable(pty.masterFd()));
    EXPECT_EQ(::read(pty.masterFd(), got, 3), 3);
    EXPECT_EQ(got[2], 'D');
}

}  // namespace
}  // namespace vesparin::platform
