// Drop-down lists in a layout: with room they keep their longest item's width; squeezed by a
// screen too small for that, they keep their current value whole and drop down wide enough
// for every item; a longer value given later (as a record editor's Next does) widens them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QWidget>

#include "../qt_app.h"
#include "ui/common/screen_fit.h"
#include "ui/common/value_fit.h"

namespace vesparin::test {
namespace {

class ComboFit : public ::testing::Test {
protected:
    ComboFit() {
        auto* row = new QHBoxLayout(&window);
        for (QComboBox* list : {&names, &other}) {
            list->setParent(&window);
            row->addWidget(list);
        }
        names.addItems({"Short", QString(16, 'W')});
        other.addItems({"Off", "On"});
    }

    void showAtWidth(int width) {
        window.show();
        ui::RemeasureContent(&window);
        window.layout()->activate();
        window.resize(std::max(width, window.minimumSizeHint().width()), window.height());
        QApplication::processEvents();
    }

    int widthFor(const QString& text) const { return names.fontMetrics().horizontalAdvance(text); }

    struct AppFirst {
        AppFirst() { EnsureQtApp(); }
    } app_;  // before the widgets
    QWidget window;
    QComboBox names;
    QComboBox other;
};

TEST_F(ComboFit, WithRoomAListKeepsItsLongestItemsWidth) {
    showAtWidth(2000);
    EXPECT_GE(names.width(), names.sizeHint().width());
}

TEST_F(ComboFit, SqueezedAListShowsItsValueAndDropsDownWideEnoughForEveryItem) {
    showAtWidth(0);
    EXPECT_LT(names.width(), names.sizeHint().width()) << "the long name no longer widens the window";
    EXPECT_GE(names.width(), widthFor("Short"));
    EXPECT_GE(names.view()->minimumWidth(), names.sizeHint().width()) << "as wide as the list sized to its items";
}

TEST_F(ComboFit, ALongerValueGivenWithSignalsBlockedWidensTheList) {
    showAtWidth(0);
    {
        const QSignalBlocker blocked(&names);
        names.setCurrentIndex(1);
    }
    ui::RefitComboToValue(&names);
    window.layout()->activate();
    EXPECT_GE(names.width(), names.sizeHint().width());
}

}  // namespace
}  // namespace vesparin::test
