// The service tools' menu items and windows, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>

#include "../commands/commands_fixture.h"
#include "app/tools/service_tools.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "radio/codec/codec_state.h"
#include "radio/link/comm_log.h"
#include "radio/link/link_state.h"
#include "ui/common/form_language.h"
#include "ui/tools/frm_auto_test.h"
#include "ui/tools/frm_pic.h"
#include "ui/tools/frm_record.h"
#include "ui/tools/frm_update.h"

namespace vesparin::test {
namespace {

class ServiceToolWindows : public CommandsFixture {};

TEST_F(ServiceToolWindows, EachToolsItemOpensItsWindow) {
    struct Case {
        const char* action;
        const char* window;
        QString title;
        // The record and update rows carry a kind just to fill the field; it is compared only when
        // Frm_Pic opens.
        PictureKind kind;  // for the picture window
    };
    const Case cases[] = {
        {"MnuToolCHPic", "Frm_Pic", ui::LangText(15002), PictureKind::StandbyPicture},
        {"MnuToolBootImage", "Frm_Pic", ui::LangText(15001), PictureKind::BootImage},
        {"MnuToolRec", "FrmRecord", ui::LangText(15011), PictureKind::BootImage},
        {"MnuToolUpdate", "FrmUpdate", ui::LangText(15022), PictureKind::BootImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(window->action(c.action)->isEnabled());
        QString opened, title;
        std::optional<PictureKind> kind;
        // Name, title and kind are copied out while the dialog is open and compared after trigger
        // returns.
        onNextDialog([&](QDialog* d) {
            opened = d->objectName();
            title = d->windowTitle();
            if (auto* pic = qobject_cast<ui::Frm_Pic*>(d)) kind = pic->rules().kind();
            d->accept();
        });
        trigger(c.action);
        EXPECT_EQ(opened, c.window);
        EXPECT_EQ(title, c.title);
        // Two items open Frm_Pic, so the kind tells them apart along with the title. If the cast
        // in the handler failed, kind is empty and compares unequal to any value.
        if (opened == "Frm_Pic") {
            EXPECT_EQ(kind, c.kind);
        }
    }
}

TEST_F(ServiceToolWindows, TheUpdateWindowSaysItCannotUpdate) {
    ui::FrmUpdate update;
    EXPECT_EQ(update.Label1()->text(), ui::LangText(15023));
    // Constructing the window must not switch the link into update mode.
    EXPECT_FALSE(Link().CommUpdateMode);
}

TEST_F(ServiceToolWindows, ProductionTestItemOnlyInFactoryTestMode) {
    EXPECT_FALSE(window->action("MnuHelpAutoTest")->isVisible());
    // The item's visibility is settled while the window and its commands are built, so both are
    // built again after factoryTest is set. The commands hold on to the window they were given and
    // therefore go first.
    commands.reset();
    window.reset();
    services.factoryTest = true;
    window = std::make_unique<ui::frmMain>(services);
    ui::MainCommandParts parts;
    parts.paths = &paths;
    commands = std::make_unique<ui::MainCommands>(*window, services, parts);
    ASSERT_TRUE(window->action("MnuHelpAutoTest")->isVisible());

    workingCopy().Channels[0].Valid = 1;
    bool testModeWhileOpen = false;
    // Stays -1 when the handler never runs, which fails the row check below.
    int rows = -1;
    QString marked;
    onNextDialog([&](QDialog* d) {
        auto* test = static_cast<ui::Frm_AutoTest*>(d);
        // Read inside the handler because the test mode lasts only while the window is open; the
        // checks after trigger expect the normal mode back.
        testModeWhileOpen = CodecState().IsTestExportMode && !CodecState().IsNormalMode;
        EXPECT_TRUE(test->Check1(0)->isChecked());
        EXPECT_FALSE(test->Check1(18)->isChecked());
        test->CommandExport_Click();
        rows = test->MSHFlexGrid1()->rowCount();
        marked = test->LabelMarked()->text();
        d->accept();
    });
    trigger("MnuHelpAutoTest");
    EXPECT_TRUE(testModeWhileOpen);
    EXPECT_GE(rows, 1);  // channel 1 at least, and the VFO rows
    EXPECT_TRUE(marked.startsWith(ui::LangText(15018)));
    EXPECT_TRUE(CodecState().IsNormalMode);
    EXPECT_FALSE(CodecState().IsTestExportMode);
}

TEST_F(ServiceToolWindows, PictureFilesOpenConvertedOrAreRefused) {
    // Smaller than the 128 by 160 shown but with the same proportions, so opening has to scale it
    // and the red still reaches the last pixel.
    QImage red(64, 80, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    for (const char* name : {"red.bmp", "red.jpg"}) ASSERT_TRUE(red.save(QString::fromStdString((home / name).string())));
    // Two ways to be unreadable: this file starts with the bitmap signature but has no valid
    // header, the next is empty. Each temporary stream closes at the end of its statement, so the
    // files are complete before they are opened.
    std::ofstream(home / "broken.bmp") << "BM not really a bitmap";
    std::ofstream(home / "broken.jpg") << "";

    ui::Frm_Pic pic(PictureKind::BootImage);
    for (const char* name : {"broken.bmp", "broken.jpg"}) {
        SCOPED_TRACE(name);
        // Cleared for each file, so the comparison below demands exactly one notice per refusal.
        notifier.clear();
        EXPECT_FALSE(pic.openFile(home / name));
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{GetLangText(tools::picture_text::Unreadable, "OTHER")});
        EXPECT_FALSE(pic.rules().hasPicture());
    }
    for (const char* name : {"red.bmp", "red.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pic.openFile(home / name));
        const tools::PictureBytes& p = pic.rules().picture();
        // Red in RGB565 is 0xF800; the lossy file comes close to it.
        const uint16_t first = static_cast<uint16_t>(p[0] | (p[1] << 8));
        // A pixel takes two bytes, the low one first, so the last pixel lies in the final two
        // bytes.
        const uint16_t last = static_cast<uint16_t>(p[kPictureBytes - 2] | (p[kPictureBytes - 1] << 8));
        // The top five bits are red and the next six green. Pure red gives 0xF800 >> 11 = 31 and
        // green 0; the limits of 30 and 2 leave room for JPEG loss.
        EXPECT_GE(first >> 11, 30);
        EXPECT_LE((first >> 5) & 0x3F, 2);
        EXPECT_EQ(first, last);
        ASSERT_FALSE(pic.Picture1()->pixmap().isNull());
        EXPECT_EQ(pic.Picture1()->pixmap().size(), QSize(128, 160));
    }
    // Saves the picture opened last, red.jpg. The file is exactly as long as the picture, and a
    // window of the other kind must read the same bytes back.
    ASSERT_TRUE(pic.saveFile(home / "out.bin"));
    EXPECT_EQ(std::filesystem::file_size(home / "out.bin"), kPictureBytes);
    ui::Frm_Pic other(PictureKind::StandbyPicture);
    EXPECT_TRUE(other.openFile(home / "out.bin"));
    EXPECT_EQ(other.rules().picture(), pic.rules().picture());
}

TEST_F(ServiceToolWindows, RecordWindowStartsWithTheLogOffAndNothingToPlay) {
    // Switched on first, so the check shows that opening the window turns the log off.
    SetCommLogOn(true);
    ui::FrmRecord record;
    EXPECT_FALSE(CommLogOn());
    EXPECT_FALSE(record.Command_Log()->isChecked());
    EXPECT_EQ(record.Command_AllFile()->text(), "Get File List");
    EXPECT_EQ(record.MSHFlexGrid1()->rowCount(), 0);
    EXPECT_FALSE(record.findChild<QPushButton*>("Command_Play")->isEnabled());
}

}  // namespace
}  // namespace vesparin::test
