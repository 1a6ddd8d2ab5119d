#include "platform/port_enum.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace vesparin::platform {
namespace {

// A fake /sys/class/tty and /dev: each port a folder, with a "device" entry when it is
// hardware and a "type" file for UARTs.
class PortFixture : public ::testing::Test {
protected:
    void addTty(const std::string& name, bool hardware, bool node, int uartType = -1) {
        auto entry = dir / "sys" / name;
        std::filesystem::create_directories(entry);
        if (hardware) std::filesystem::create_directories(entry / "device");
        if (uartType >= 0) std::ofstream(entry / "type") << uartType << "\n";
        std::filesystem::create_directories(dir / "dev");
        if (node) std::ofstream(dir / "dev" / name) << "";
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& p : ListComPorts(dir / "sys", dir / "dev")) out.push_back(p.path);
        return out;
    }
    std::string dev(const char* name) { return (dir / "dev" / name).string(); }
    test::TempDir dir;
};

TEST_F(PortFixture, ListsPresentHardwarePortsUsbFirstInNumberOrder) {
    addTty("ttyUSB10", true, true);
    addTty("ttyUSB2", true, true);
    addTty("ttyACM0", true, true);
    addTty("ttyS0", true, true, 4);   // a real UART
    addTty("ttyS1", true, true, 0);   // listed by the driver, no UART fitted
    addTty("tty1", false, true);      // virtual terminal
    addTty("ttyUSB3", true, false);   // no device node
    addTty("ttyUSBx", true, true);    // not a port name
    EXPECT_EQ(paths(), (std::vector<std::string>{dev("ttyUSB2"), dev("ttyUSB10"), dev("ttyACM0"), dev("ttyS0")}));
}

TEST_F(PortFixture, NoPortsAndMissingFolders) {
    EXPECT_TRUE(paths().empty());
    EXPECT_TRUE(ListComPorts(dir / "absent", dir / "absent").empty());
    EXPECT_EQ(GetFirstComPort({}), "");
    EXPECT_FALSE(ComPortExists("", {}));
}

TEST(PortChoice, ExistsAndFirstComparePaths) {
    const std::vector<ComPortInfo> ports{{"/dev/ttyUSB0", "USB serial adapter"}, {"/dev/ttyACM1", "USB modem"}};
    EXPECT_TRUE(ComPortExists("/dev/ttyACM1", ports));
    EXPECT_FALSE(ComPortExists("/dev/ttyACM", ports));
    EXPECT_FALSE(ComPortExists("3", ports));
    EXPECT_EQ(GetFirstComPort(ports), "/dev/ttyUSB0");
}

TEST(PortChoice, EnumerationBlanksOnlyTheFirst16Slots) {
    auto& names = ComPortNames();
    names.fill("");
    std::vector<ComPortInfo> many;
    for (int i = 0; i < 20; ++i) many.push_back({"/dev/ttyUSB" + std::to_string(i), "USB serial adapter"});
    EnumComPorts(many);
    EXPECT_EQ(names[19], "/dev/ttyUSB19");
    std::string report = EnumComPorts({{"/dev/ttyACM0", "USB modem"}});
    EXPECT_EQ(names[0], "/dev/ttyACM0");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[19], "/dev/ttyUSB19");  // slots from 16 on keep an earlier enumeration's names
    EXPECT_NE(report.find("/dev/ttyACM0"), std::string::npos);
    names.fill("");
}

}  // namespace
}  // namespace vesparin::platform
