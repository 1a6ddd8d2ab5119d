// File > Open of sibling models' data files: the grids show the lists the file brought.
#include <QAction>

#include "commands_fixture.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/sibling_registry.h"
#include "model/dataset.h"
#include "ui/main/program_grid_texts.h"

namespace vesparin::test {
namespace {

// Opens data files of sibling models through the File menu and checks that their lists reach the
// grids. Each case copies a seed file to one fixed path, queues that path as the answer to the
// file question and triggers Open, then reads the cells back through the grid models. The
// importers must be registered and the text delegate attached before a file is opened, which the
// constructor does.
class SiblingOpenTest : public CommandsFixture {
protected:
    SiblingOpenTest() {
        import::RegisterSiblingImporters();
        services.texts.delegate = &programTexts;
    }
    // Detaches the delegate while programTexts still exists: the member is destroyed right after
    // this body, before the base fixture, which would otherwise be left with a dangling pointer.
    ~SiblingOpenTest() override { services.texts.delegate = nullptr; }

    // The cells of one grid row, as the grid shows them.
    std::vector<std::string> row(int listType, int r) {
        auto* model = window->grid(listType)->gridModel();
        std::vector<std::string> cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.push_back(model->data(model->index(r, c), Qt::DisplayRole).toString().toStdString());
        return cells;
    }
    // Matches a whole cell in whichever column it stands, so the checks fix the row but not the
    // column order.
    bool rowShows(int listType, int r, const std::string& text) {
        for (const std::string& cell : row(listType, r))
            if (cell == text) return true;
        return false;
    }

    ui::ProgramGridTexts programTexts;
};

TEST_F(SiblingOpenTest, EachKindOfFileShowsItsListsInTheGrids) {
    struct Case {
        const char* seed;  // files the sibling writers of the import tests produce
        bool roaming;
    };
    for (const Case& c : {Case{"k240rb_body/v1244", false}, Case{"import_ve_spr/v1243", true},
                          Case{"k240rb_old/counted_packed", false}}) {
        SCOPED_TRACE(c.seed);
        const auto file = home / "sibling.rdt";
        std::filesystem::copy_file(std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus" / c.seed, file,
                                   std::filesystem::copy_options::overwrite_existing);
        // Begins each case with a new document, so that rows from the previous file are not taken
        // for this one's.
        trigger("mnuFileNew");
        paths.answers.push_back(file);
        trigger("mnuFileOpen");
        EXPECT_TRUE(notifier.saw("Load File OK"));
        EXPECT_EQ(datafile::CurrentDocument().CurrentFile, file);
        EXPECT_FALSE(datafile::CurrentDocument().IsUntitled);
        EXPECT_FALSE(datafile::IsDataChanged());
        EXPECT_TRUE(rowShows(0, 0, "Rpt A"));
        // The same name in the next row would mean the record was repeated.
        EXPECT_FALSE(rowShows(0, 1, "Rpt A"));
        EXPECT_TRUE(rowShows(1, 1, "Me"));
        EXPECT_TRUE(rowShows(2, 0, "Zone A"));
        EXPECT_TRUE(rowShows(5, 4, "Ann"));
        EXPECT_TRUE(rowShows(17, 0, "Bob"));
        if (c.roaming) {
            EXPECT_TRUE(rowShows(19, 3, "Roam3"));
        }
        // Without this, the next case could pass its "Load File OK" check on this case's message.
        notifier.clear();
    }
}

}  // namespace
}  // namespace vesparin::test
