#include <gtest/gtest.h>

#include "platform/lang_text.h"
#include "ui/dialogs/font_choice.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/language_choice.h"
#include "ui/dialogs/port_choice.h"
#include "ui/main/main_caption.h"

namespace vesparin::ui {
namespace {

TEST(PortChoice, ListSelectsTheConfiguredPortAndOkStoresTheSelection) {
    const std::vector<std::string> present = {"/dev/ttyS0", "", "/dev/ttyUSB0"};
    PortList list = FillPortList(present, "/dev/ttyUSB0");
    EXPECT_EQ(list.entries, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}));
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(FillPortList(present, "/dev/ttyACM3").selected, -1);
    EXPECT_EQ(FillPortList(present, "").selected, -1);

    const PortChoice chosen = PortChoiceOnOk(list);
    EXPECT_EQ(chosen.comPort, "/dev/ttyUSB0");
    EXPECT_TRUE(chosen.store);
    list.selected = -1;
    const PortChoice none = PortChoiceOnOk(list);
    EXPECT_EQ(none.comPort, "");
    EXPECT_FALSE(none.store);  // no port for this run, the file keeps its value
}

TEST(PortChoice, RefreshOnlyWhenTheNumberOfPortsChanges) {
    const PortList shown = FillPortList({"/dev/ttyS0", "/dev/ttyUSB0"}, "");
    EXPECT_FALSE(PortListNeedsRefresh(shown, {"/dev/ttyS0", "/dev/ttyUSB1"}));  // swapped: kept
    EXPECT_TRUE(PortListNeedsRefresh(shown, {"/dev/ttyS0"}));
    EXPECT_TRUE(PortListNeedsRefresh(shown, {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"}));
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

TEST(MainCaption, PiecesInOrderEndingInFourBlanks) {
    EXPECT_EQ(MainWindowCaption("UHF{400 - 480 MHz} VHF{136 - 174 MHz}", "File", "new.rdt", "Version"),
              "VESPARIN[TORVEN:UHF{400 - 480 MHz} VHF{136 - 174 MHz}][File:new.rdt] Version 1.00    ");
    EXPECT_EQ(VersionNumberText({3, 2, 7}), "3.27");
    EXPECT_EQ(VersionNumberText({3, 2, 12}), "3.212");
    EXPECT_EQ(AboutVersionLine("Version"), "Version 1.00");
}

}  // namespace
}  // namespace vesparin::ui
