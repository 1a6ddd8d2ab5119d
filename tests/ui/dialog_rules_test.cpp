#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>

#include <QString>
#include <QTextBoundaryFinder>

#include "platform/lang_text.h"
#include "ui/dialogs/font_choice.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/language_choice.h"
#include "radio/link/comm_open_reason.h"
#include "temp_dir.h"
#include "ui/dialogs/port_choice.h"
#include "ui/main/main_caption.h"

namespace vesparin::ui {
namespace {

std::vector<platform::ComPortInfo> portsAt(const std::vector<std::string>& paths) {
    std::vector<platform::ComPortInfo> ports;
    for (const std::string& p : paths) ports.push_back({p, "serial port"});
    return ports;
}

std::vector<std::string> valuesOf(const PortList& list) {
    std::vector<std::string> values;
    for (const PortEntry& e : list.entries) values.push_back(e.value);
    return values;
}

std::string text(int id) { return GetLangText(id, "OTHER"); }

// Whether a message box could break the line anywhere inside path, as it lays out message.
bool breaksInside(const std::string& message, const std::string& path) {
    const QString all = QString::fromStdString(message);
    const QString shown = QString::fromStdString(path);
    const qsizetype start = all.indexOf(shown);
    if (start < 0) return true;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, all);
    for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary())
        if (at > start && at < start + shown.size()) return true;
    return false;
}

// Paths that open as terminals in these tests.
bool terminal(const std::string& path) { return path == "/dev/pts/4" || path.starts_with("/dev/ttyUSB"); }

TEST(PortChoice, ListSelectsTheConfiguredPortAndOkStoresTheSelection) {
    const auto present = portsAt({"/dev/ttyS0", "", "/dev/ttyUSB0"});
    PortList list = FillPortList(present, "/dev/ttyUSB0", terminal);
    EXPECT_EQ(valuesOf(list), (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}));
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.typed, "");
    EXPECT_EQ(FillPortList(present, "/dev/ttyACM3", terminal).selected, -1);
    EXPECT_EQ(FillPortList(present, "", terminal).selected, -1);

    const PortChoice chosen = PortChoiceOnOk(list, terminal);
    EXPECT_EQ(chosen.comPort, "/dev/ttyUSB0");
    EXPECT_TRUE(chosen.store);
    list.selected = -1;
    const PortChoice none = PortChoiceOnOk(list, terminal);
    EXPECT_TRUE(none.accepted);
    EXPECT_EQ(none.comPort, "");
    EXPECT_FALSE(none.store);  // no port for this run, the file keeps its value
}

TEST(PortChoice, AdaptersShowAndStoreTheirByIdName) {
    std::vector<platform::ComPortInfo> present = {
        {"/dev/ttyUSB0", "USB serial adapter", "/dev/serial/by-id/usb-Maker_Cable_A1B2-if00-port0"},
        {"/dev/ttyUSB1", "USB serial adapter", ""}};
    PortList list = FillPortList(present, "/dev/ttyUSB0", terminal);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].label, "/dev/ttyUSB0   usb-Maker_Cable_A1B2-if00-port0");
    EXPECT_EQ(list.entries[1].label, "/dev/ttyUSB1   USB serial adapter");
    EXPECT_EQ(list.selected, 0);  // a port stored by its device path is still found
    // The stored name follows the adapter, whichever ttyUSB number it gets next time.
    EXPECT_EQ(PortChoiceOnOk(list, terminal).comPort, present[0].byIdPath);
    EXPECT_EQ(FillPortList(present, present[0].byIdPath, terminal).selected, 0);
}

TEST(PortChoice, ATypedPathIsStoredOnlyWhenItIsATerminal) {
    const auto present = portsAt({"/dev/ttyS0"});
    struct Case {
        const char* typed;
        bool accepted;
        const char* stored;
    };
    const Case cases[] = {
        {"/dev/pts/4", true, "/dev/pts/4"},
        {"  /dev/pts/4 ", true, "/dev/pts/4"},  // blanks around a pasted path
        {"/dev/null", false, ""},
        {"COM3", false, ""},
        {"   ", true, ""},  // nothing typed: the (empty) selection decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PortList list = FillPortList(present, "", terminal);
        list.selected = 0;
        list.typed = c.typed;
        const PortChoice choice = PortChoiceOnOk(list, terminal);
        EXPECT_EQ(choice.accepted, c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(choice.comPort, *c.stored ? c.stored : "/dev/ttyS0");
        EXPECT_TRUE(choice.store);
    }
    // A stored typed path comes back in the field while it exists, and survives a refill.
    PortList shown = FillPortList(present, "/dev/pts/4", terminal);
    EXPECT_EQ(shown.typed, "/dev/pts/4");
    EXPECT_EQ(shown.selected, -1);
    EXPECT_EQ(FillPortList(present, "/dev/pts/9", terminal).typed, "");  // gone: nothing offered
    const PortList refilled = RefillPortList(shown, portsAt({"/dev/ttyS0", "/dev/ttyUSB0"}), "/dev/ttyUSB0", terminal);
    EXPECT_EQ(refilled.typed, "/dev/pts/4");
    EXPECT_EQ(refilled.selected, -1);
    EXPECT_EQ(refilled.entries.size(), 2u);
}

TEST(PortChoice, RefreshOnlyWhenTheNumberOfPortsChanges) {
    const PortList shown = FillPortList(portsAt({"/dev/ttyS0", "/dev/ttyUSB0"}), "", terminal);
    EXPECT_FALSE(PortListNeedsRefresh(shown, portsAt({"/dev/ttyS0", "/dev/ttyUSB1"})));  // swapped: kept
    EXPECT_TRUE(PortListNeedsRefresh(shown, portsAt({"/dev/ttyS0"})));
    EXPECT_TRUE(PortListNeedsRefresh(shown, portsAt({"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"})));
    // A refill after a change selects the configured port again.
    EXPECT_EQ(RefillPortList(shown, portsAt({"/dev/ttyUSB0"}), "/dev/ttyUSB0", terminal).selected, 0);
}

TEST(LanguageChoice, PositionsAndIndexes) {
    EXPECT_EQ(LanguagePositionOf(1), 0);
    EXPECT_EQ(LanguagePositionOf(5), 4);
    EXPECT_EQ(LanguagePositionOf(6), -1);  // Spanish is not offered
    EXPECT_EQ(LanguageIndexOf(3), 4);
    EXPECT_EQ(LanguageIndexOf(-1), 0);
}

TEST(FontChoice, TypedNameMatchesIgnoringCaseAndTheLastMatchWins) {
    const QStringList fonts = {"DejaVu Sans", "Noto Serif", "dejavu sans"};
    EXPECT_EQ(SelectTypedFont(fonts, "DEJAVU SANS"), 2);
    EXPECT_EQ(SelectTypedFont(fonts, "noto serif"), 1);
    EXPECT_EQ(SelectTypedFont(fonts, "Comic"), -1);
}

TEST(MainCaption, PiecesInOrderEndingWithTheVersion) {
    EXPECT_EQ(MainWindowCaption("UHF{400 - 480 MHz} VHF{136 - 174 MHz}", "File", "new.rdt", "Version"),
              "VESPARIN[TORVEN:UHF{400 - 480 MHz} VHF{136 - 174 MHz}][File:new.rdt] Version 1.00");
    EXPECT_EQ(VersionNumberText({3, 2, 7}), "3.27");
    EXPECT_EQ(VersionNumberText({3, 2, 12}), "3.212");
    EXPECT_EQ(AboutVersionLine("Version"), "Version 1.00");
}

// The Port dialog says why a typed path is refused as the read of the radio says it, and
// keeps the path on one line; what is no terminal at all is still "no serial port".
TEST(PortChoice, ARefusedPathSaysWhyWithThePathOnOneLine) {
    test::TempDir dir;
    const std::string device = (dir / "ttyUSB0").string();
    std::ofstream(device) << "";
    ::chmod(device.c_str(), 0660);
    struct stat st {};
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    const group* owner = ::getgrgid(st.st_gid);
    ASSERT_NE(owner, nullptr);

    const std::string denied = PortRefusalText(device, platform::OpenError::Denied);
    EXPECT_EQ(denied.find(text(70112)), 0u);
    EXPECT_NE(denied.find("\r\n" + text(70114) + " " + owner->gr_name), std::string::npos);
    EXPECT_EQ(denied.find(text(kTextNotAPort)), std::string::npos);
    const std::string missing = PortRefusalText("/dev/ttyUSB7", platform::OpenError::Missing);
    EXPECT_EQ(missing.find(text(70110)), 0u);
    const std::string notSerial = PortRefusalText("/dev/null", platform::OpenError::NotSerial);
    EXPECT_EQ(notSerial.find(text(kTextNotAPort)), 0u);

    for (const auto& [message, path] : {std::pair{denied, device}, {missing, std::string("/dev/ttyUSB7")},
                                        {notSerial, std::string("/dev/null")}}) {
        SCOPED_TRACE(message);
        EXPECT_FALSE(breaksInside(message, KeepPathOnOneLine(path)));
    }
    // The plain path would break after a "/": what the joiners are for.
    EXPECT_TRUE(breaksInside(text(70110) + " " + device, device));
}

}  // namespace
}  // namespace vesparin::ui
