// The main window's list grids in every shipped language: a column is as wide as its header
// and every value text it shows, and the row labels as wide as the longest label, so no
// text ends in "…" (the channel grid's power and type, a contact's call type, the contact
// database's row 500000).
#include <QApplication>
#include <QHeaderView>
#include <QStyle>

#include "commands/commands_fixture.h"
#include "shipped_language.h"
#include "model/dataset.h"
#include "model/list_types.h"
#include "platform/lang_text.h"
#include "ui/main/list_grid_view.h"
#include "ui/main/program_grid_texts.h"

namespace vesparin::test {
namespace {

class GridTextFit : public CommandsFixture, public ::testing::WithParamInterface<int> {
protected:
    GridTextFit() {
        services.texts.delegate = &programTexts;
        UseShippedLanguage(GetParam());

        // Every value of the enumerated channel and contact fields, in rows 1 to 4.
        DataSet& data = workingCopy();
        for (int i = 0; i < 4; ++i) {
            CHData& ch = data.Channels[static_cast<size_t>(i)];
            ch.Valid = 1, ch.Type = static_cast<int16_t>(i), ch.Power = static_cast<int16_t>(i);
            ch.WN = static_cast<int16_t>(i % 2), ch.RPGA = static_cast<int16_t>(i);
            ch.DTMFCode = 15, ch.RPGRCODE_2T = 23, ch.RPGRCODE_5T = 99;
            ContactData& contact = data.Contacts[static_cast<size_t>(i)];
            contact.Valid = 1, contact.Code = 100 + i, contact.Call_Type = static_cast<int16_t>(i % 3);
            contact.Ring = static_cast<int16_t>(i % 3), contact.MyFriend = static_cast<int16_t>(i == 3);
        }
        window->resize(1000, 650);
        window->show();
        window->Form_ReLoad();
        QApplication::processEvents();
    }
    ~GridTextFit() override { services.texts.delegate = nullptr; }

    void expectCellsFit(ListType type, int rows) {
        ui::ListGridView* view = window->grid(type);
        auto* model = view->gridModel();
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int c = 0; c + 1 < model->columnCount(); ++c) {  // the last column stretches
            if (view->isColumnHidden(c)) continue;
            const QString header = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_GE(view->columnWidth(c), view->horizontalHeader()->fontMetrics().horizontalAdvance(header))
                << ShippedLanguageName(GetParam()) << ", list " << type << ", header " << header.toStdString();
            for (int r = 0; r < rows; ++r) {
                const QString text = model->data(model->index(r, c), Qt::DisplayRole).toString();
                EXPECT_GE(view->columnWidth(c), view->fontMetrics().horizontalAdvance(text) + margin)
                    << ShippedLanguageName(GetParam()) << ", list " << type << ", row " << r + 1 << ": " << text.toStdString();
            }
        }
    }

    ui::ProgramGridTexts programTexts;
};

TEST_P(GridTextFit, ColumnsAndRowLabelsTakeTheirTextsWidth) {
    expectCellsFit(kListChannels, 4);
    expectCellsFit(kListContacts, 4);

    window->tvTreeView_NodeClick("C1724");  // the contact database's last page
    QApplication::processEvents();
    ui::ListGridView* db = window->grid(kListContactDb);
    auto* model = db->gridModel();
    const QString last = model->headerData(model->rowCount() - 1, Qt::Vertical, Qt::DisplayRole).toString();
    EXPECT_EQ(last, "500000");
    EXPECT_GE(db->verticalHeader()->width(), db->verticalHeader()->fontMetrics().horizontalAdvance(last) + 8);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, GridTextFit, ::testing::Range(1, 7), LanguageParamName);

}  // namespace
}  // namespace vesparin::test
