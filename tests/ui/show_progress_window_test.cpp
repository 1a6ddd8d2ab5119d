#include "ui/dialogs/frm_show_progress.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLabel>

#include "qt_app.h"

namespace vesparin::ui {
namespace {

// The two-level progress window lives for the whole run, built before the configuration is
// read: it takes the interface font each time it opens, as other windows do when they load.
TEST(ShowProgressWindow, TakesTheInterfaceFontOfTheMomentItOpens) {
    test::EnsureQtApp();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QString font;
    Frm_ShowProgress window([&] { return font; });
    const QString designFamily = window.font().family();

    window.open("Filling lists...");
    EXPECT_EQ(window.font().family(), designFamily);  // no interface font: the design font
    window.close();

    font = families.back();
    window.open("Filling lists...");
    EXPECT_EQ(window.font().family(), font);
    EXPECT_EQ(window.Label1()->font().family(), font);
    EXPECT_EQ(window.Label1()->text(), "Filling lists...");
    window.close();
}

}  // namespace
}  // namespace vesparin::ui
