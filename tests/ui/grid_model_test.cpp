/*
 * Checks the list grids from their fixed shapes up to the widget that shows them. The shape and
 * wheel tests call plain functions, while the model and view tests need the Qt application and
 * read from a fake text source. That source builds its texts from the list, entry and column it
 * was asked for, so an expected string proves which entry the model requested, and its read
 * counter shows when.
 */
#include "ui/main/list_grid_model.h"

#include <gtest/gtest.h>

#include "fake_grid_texts.h"
#include "qt_app.h"
#include "ui/main/grid_shapes.h"
#include "ui/main/grid_wheel.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::ui {
namespace {

std::array<uint8_t, 100> noFlags() { return {}; }

TEST(GridShapes, RowAndColumnCountsOfEveryList) {
    // Rows and columns as the grids count them: header row and label column included.
    const struct {
        int type, rows, cols;
    } cases[] = {{0, 4003, 13}, {1, 251, 5},  {2, 251, 8},   {3, 251, 11}, {4, 129, 4},  {5, 10001, 11},
                 {6, 65, 4},    {7, 33, 4},   {8, 257, 5},   {9, 101, 6},  {12, 101, 6}, {13, 102, 4},
                 {14, 2, 10},   {15, 251, 5}, {16, 256, 4},  {17, 20001, 11}, {18, 251, 3}, {19, 251, 7},
                 {20, 17, 13}};
    for (const auto& c : cases) {
        // A shape holds neither the header row nor the label column, hence the 1 added to each
        // side: list 0 has 4002 data rows and 12 widths for the 4003 by 13 in the table.
        const GridShape s = GridShapeOf(c.type, noFlags());
        EXPECT_EQ(s.dataRows + 1, c.rows) << c.type;
        EXPECT_EQ(static_cast<int>(s.widths.size()) + 1, c.cols) << c.type;
    }
}

TEST(GridShapes, ContactColumnsFollowTheExtendedFlagsButTheDatabaseShowsAll) {
    auto flags = noFlags();
    flags[0] = 1;  // city
    flags[4] = 1;  // remarks
    const auto contacts = GridShapeOf(5, flags).widths;
    // Widths start at grid column 1, so index 3 is column 4. The two flags set open columns 4 and
    // 9, while columns 6 to 8 stay at width 0.
    EXPECT_EQ(contacts[3], 3500);  // column 4
    EXPECT_EQ(contacts[5], 0);     // column 6
    EXPECT_EQ(contacts[6], 0);
    EXPECT_EQ(contacts[7], 0);
    EXPECT_EQ(contacts[8], 3500);  // column 9
    // Same column layout, but with no flag set the widths are still not 0.
    const auto db = GridShapeOf(17, noFlags()).widths;
    EXPECT_EQ(db[3], 3500);
    EXPECT_EQ(db[5], 2000);
}

TEST(ListGridModel, ReadsCellsOnDemandAndLabelsTheContactPage) {
    test::EnsureQtApp();
    test::FakeGridTexts texts;
    // Entry 60000 is the first of page 3, as 3 * 20000 + 0.
    texts.used = {{17, 60000}, {1, 6}};
    ListGridModel db(17, texts, noFlags());
    EXPECT_EQ(texts.rowReads, 0);  // building a grid reads no entry
    db.setPage(3);
    EXPECT_EQ(db.rowCount(), 20000);
    // The fake adds the row it is given to page * 20000, so L60001 shows that the model passes
    // rows counted from 1, while entries count from 0.
    EXPECT_EQ(db.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "L60001");
    EXPECT_EQ(db.data(db.index(0, 0), Qt::DisplayRole).toString(), "17:60000:1");
    // The next entry, 60001, is not marked used; the source gives no cells for it and the model
    // answers with an invalid value.
    EXPECT_FALSE(db.data(db.index(1, 0), Qt::DisplayRole).isValid());
    // The filler column has no header; the label column's header is the corner text.
    EXPECT_EQ(db.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "H17.1");
    EXPECT_EQ(db.headerData(db.columnCount() - 1, Qt::Horizontal, Qt::DisplayRole).toString(), "");
    EXPECT_EQ(db.labelHeader(), "H17.0");

    ListGridModel ids(1, texts, noFlags());
    EXPECT_EQ(ids.data(ids.index(6, 2), Qt::DisplayRole).toString(), "1:6:3");
    // The source changes behind the model's back; the model keeps showing the old text until
    // refreshRow drops it for that row.
    texts.used.erase({1, 6});
    EXPECT_EQ(ids.data(ids.index(6, 2), Qt::DisplayRole).toString(), "1:6:3");  // cached until refreshed
    ids.refreshRow(6);
    EXPECT_FALSE(ids.data(ids.index(6, 2), Qt::DisplayRole).isValid());
}

TEST(ListGridModel, LanguageChangeRereadsHeaders) {
    test::EnsureQtApp();
    test::FakeGridTexts texts;
    ListGridModel m(0, texts, noFlags());
    texts.language = "de:";
    m.relocalise();
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "de:H0.1");
}

TEST(GridWheel, OneNotchMovesOneRow) {
    const struct {
        int delta;
        bool held;
        // Only a delta of exactly one notch moves: -120 goes one row down and 120 one row up. A
        // part notch of 40 and a double notch of -240 both give 0, as does any notch with held
        // set.
        int step;
    } cases[] = {{-120, false, 1}, {120, false, -1}, {-120, true, 0}, {40, false, 0}, {-240, false, 0}, {0, false, 0}};
    for (const auto& c : cases) EXPECT_EQ(WheelRowStep(c.delta, c.held), c.step) << c.delta << " " << c.held;
}

TEST(ListGridView, HiddenColumnsAndVisibleRows) {
    test::EnsureQtApp();
    test::FakeGridTexts texts;
    // Declared after the texts it reads and before the view that shows it, so on leaving the test
    // the view goes first and the texts last.
    ListGridModel zones(2, texts, noFlags());
    ListGridView view;
    view.setGridModel(&zones);
    view.resize(600, 400);
    EXPECT_TRUE(view.isColumnHidden(0));   // grid column 1, width 0
    EXPECT_FALSE(view.isColumnHidden(2));  // zone name
    EXPECT_FALSE(view.isColumnHidden(zones.columnCount() - 1));  // the filler stretches
    EXPECT_EQ(view.property("helpTag").toString(), "ListZone");
    view.show();
    EXPECT_GT(view.visibleRowCount(), 0);
}

}  // namespace
}  // namespace vesparin::ui
