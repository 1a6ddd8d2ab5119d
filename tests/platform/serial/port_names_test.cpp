#include "platform/serial/port_names.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/port_enum.h"
#include "platform/serial/pseudo_terminal.h"
#include "platform/serial/serial_port.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

// A fake /sys/class/tty and /dev with two USB adapters; only the first has a by-id link,
// and a second link names the same adapter under a later name.
class ByIdFixture : public ::testing::Test {
protected:
    ByIdFixture() {
        for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
            std::filesystem::create_directories(dir / "sys" / name / "device");
            std::filesystem::create_directories(dir / "dev");
            std::ofstream(dir / "dev" / name) << "";
        }
        std::filesystem::create_directories(byId());
        std::filesystem::create_symlink("../../ttyUSB0", byId() / "usb-Maker_Cable_A1B2-if00-port0");
        std::filesystem::create_symlink("../../ttyUSB0", byId() / "usb-Maker_Cable_A1B2-if00-port0-z");
        std::filesystem::create_symlink("../../ttyUSB7", byId() / "usb-Gone_Adapter-if00");  // dangling
    }
    std::filesystem::path byId() const { return dir / "dev" / "serial" / "by-id"; }
    std::string dev(const char* name) const { return (dir / "dev" / name).string(); }
    test::TempDir dir;
};

TEST_F(ByIdFixture, ListedPortsCarryTheirByIdLinkAndTheLinkCountsAsThePort) {
    const auto ports = ListComPorts(dir / "sys", dir / "dev");
    ASSERT_EQ(ports.size(), 2u);
    const std::string link = (byId() / "usb-Maker_Cable_A1B2-if00-port0").string();
    EXPECT_EQ(ports[0].path, dev("ttyUSB0"));
    EXPECT_EQ(ports[0].byIdPath, link);
    EXPECT_EQ(ports[1].byIdPath, "");

    EXPECT_TRUE(ComPortExists(link, ports));
    EXPECT_TRUE(SameDevice(link, dev("ttyUSB0")));
    EXPECT_FALSE(SameDevice(link, dev("ttyUSB1")));
    EXPECT_FALSE(SameDevice((byId() / "usb-Gone_Adapter-if00").string(), dev("ttyUSB0")));
    EXPECT_FALSE(ComPortExists((byId() / "usb-Gone_Adapter-if00").string(), ports));
    EXPECT_TRUE(SerialByIdLinks(dir / "absent").empty());
}

TEST(TypedPortPath, OnlyATerminalDeviceCountsAsAPort) {
    test::TempDir dir;
    std::ofstream(dir / "plain") << "not a device";
    PseudoTerminal pty;
    struct Case {
        std::string path;
        bool terminal;
        OpenError why;  // what the Port dialog says of it
    };
    const Case cases[] = {
        {pty.devicePath(), true, OpenError::None},
        {"/dev/null", false, OpenError::NotSerial},
        {(dir / "plain").string(), false, OpenError::NotSerial},
        {dir.path().string(), false, OpenError::NotSerial},
        {"/dev/vesparin-no-such-port", false, OpenError::Missing},
        {(dir / "plain" / "below").string(), false, OpenError::Missing},
        {"", false, OpenError::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsTerminalDevice(c.path), c.terminal);
        EXPECT_EQ(TerminalDeviceCheck(c.path), c.why);
        // A typed port is kept across runs while it exists, though no enumeration lists it.
        EXPECT_EQ(ComPortExists(c.path, {}), c.terminal);
    }
    // Held by a session of this program (exclusively): still the port the user chose.
    auto open = SerialPort::open(pty.devicePath());
    ASSERT_TRUE(open);
    EXPECT_TRUE(IsTerminalDevice(pty.devicePath()));
    EXPECT_EQ(TerminalDeviceCheck(pty.devicePath()), OpenError::None);
}

}  // namespace
}  // namespace vesparin::platform
