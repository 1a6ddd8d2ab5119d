// The model and band dialog and the option dialogs, over the program's state and files.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "app/commands/band_set_choice.h"
#include "commands_fixture.h"
#include "datafile/data_file.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/identity/band_sets.h"
#include "model/identity/model_identity.h"
#include "platform/config_files.h"
#include "platform/lang_text.h"
#include "ui/dialogs/frm_model.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::test {
namespace {

using platform::Answer;

// Drives the model and band dialog and the option dialogs, then checks what they leave in the
// shared state (ModelIdentity, workingCopy, AppOptions) and in the settings files. Dialogs reached
// through a menu get their handler from onNextDialog before trigger opens them; the others are
// built on the stack and accepted or rejected directly. Answers to questions are queued in the
// notifier beforehand, and its recorded messages show whether a question or a failure report came
// up.
class ModelDialogTest : public CommandsFixture {};

TEST_F(ModelDialogTest, OpensOnTheCurrentSetAndMapsTheListToCodes) {
    ui::FrmModel dialog({});
    EXPECT_EQ(dialog.BandCombo()->count(), 16);
    EXPECT_EQ(dialog.BandCombo()->currentText(), "Band 1");
    EXPECT_EQ(dialog.Text1()->toPlainText(), QString::fromStdString(GetBandLines(0)).replace("\r\n", "\n"));
    // Row and code differ here: row 13 carries code 14 and the label "Band 15", so a code below 14
    // is not listed and the row number cannot serve as the code.
    dialog.BandCombo()->setCurrentIndex(13);
    EXPECT_EQ(dialog.BandCombo()->currentText(), "Band 15");
    EXPECT_EQ(dialog.chosenCode(), 14);
    EXPECT_EQ(dialog.Text1()->toPlainText(), QString::fromStdString(GetBandLines(14)).replace("\r\n", "\n"));

    SetBandSet(ModelIdentity(), 16);
    ui::FrmModel later({});
    EXPECT_EQ(later.BandCombo()->currentText(), "Band 17");
}

TEST_F(ModelDialogTest, AnotherSetReplacesTheDataOnlyWhenConfirmed) {
    // A marker in the tenth channel: it has to survive Cancel and be gone once the data is
    // replaced.
    workingCopy().Channels[9].Valid = 1;
    const double oldLimit = ModelIdentity().RxLow[0];
    // Cancel goes first because its checks need untouched data; the Ok pass then makes the change
    // that is checked after the loop.
    for (Answer answer : {Answer::Cancel, Answer::Ok}) {
        ui::FrmModel dialog({});
        dialog.BandCombo()->setCurrentIndex(13);
        notifier.answerNext(answer);
        dialog.accept();
        EXPECT_TRUE(notifier.saw(GetLangText(99117, "OTHER")));
        if (answer == Answer::Cancel) {
            EXPECT_EQ(ModelIdentity().BandSet, 0);
            EXPECT_EQ(workingCopy().Channels[9].Valid, 1);
        }
    }
    EXPECT_EQ(ModelIdentity().BandSet, 14);
    EXPECT_EQ(ModelIdentity().BandText, GetBandText(14));
    EXPECT_NE(ModelIdentity().RxLow[0], oldLimit);
    EXPECT_EQ(workingCopy().Channels[9].Valid, 0);
    EXPECT_EQ(datafile::CurrentDocument().CurrentFile, "new.rdt");

    // Drops the questions recorded in the loop, which would otherwise fail the check for no
    // messages.
    notifier.clear();
    ui::FrmModel same({});
    same.accept();  // the current set: no question, nothing changes
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(ModelDialogTest, TheAccessCodeListsTheHiddenSetAndOkWithoutAChoiceKeepsTheSet) {
    ui::FrmModel dialog({});
    // A wrong code leaves the 16 entries and the masked field as they were.
    dialog.Text2()->setText("1234");
    dialog.cmdCommand1()->click();
    EXPECT_EQ(dialog.BandCombo()->count(), 16);
    EXPECT_EQ(dialog.Text2()->echoMode(), QLineEdit::Password);
    dialog.Text2()->setText("246*");
    dialog.cmdCommand1()->click();
    EXPECT_EQ(dialog.BandCombo()->count(), 17);
    // Refilling the list leaves no row selected, so OK has no choice to store and set 0 must stay.
    EXPECT_EQ(dialog.BandCombo()->currentIndex(), -1);
    dialog.accept();
    EXPECT_EQ(ModelIdentity().BandSet, 0);
    // The unlocking outlives the dialog: a new one lists 17 entries without the code being typed
    // again.
    ui::FrmModel again({});
    EXPECT_EQ(again.BandCombo()->count(), 17);
}

class OptionDialogsTest : public CommandsFixture {
protected:
    // Reads the raw bytes, zeros included; a missing file gives an empty string, which the size
    // checks then catch.
    std::string initExt() const {
        std::ifstream in(platform::ExtendedOptionsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(OptionDialogsTest, ExtendedStoresTheContactFieldsAndTheContactGridFollows) {
    // Byte 50 belongs to none of the five boxes; finding the 7 in the file shows that OK keeps the
    // flags it does not edit.
    AppOptions().ExtFlags[50] = 7;
    onNextDialog([](QDialog* d) {
        auto* ext = static_cast<ui::Frm_Extended*>(d);
        for (int i = 0; i < 5; ++i) ext->CheckBox1(i)->setChecked(i == 0 || i == 4);
        ext->accept();
    });
    trigger("MnuToolExtended");
    const std::string file = initExt();
    // Stops the test on a short file, since file[50] below would read past its end.
    ASSERT_EQ(file.size(), 100u);
    // The explicit length keeps the embedded zeros, at the first of which a plain C string would
    // end.
    EXPECT_EQ(file.substr(0, 5), std::string("\1\0\0\0\1", 5));
    EXPECT_EQ(file[50], 7);
    // Grid columns 4 (City) and 9 (Remarks) shown, 6, 7 and 8 hidden; the database keeps its own.
    ui::ListGridView* contacts = window->grid(5);
    // The view counts columns from 0, so City is 3 and Remarks is 8; boxes 0 and 4 show these two,
    // and the three unticked boxes hide 5 to 7.
    EXPECT_FALSE(contacts->isColumnHidden(3));
    EXPECT_FALSE(contacts->isColumnHidden(8));
    for (int c : {5, 6, 7}) EXPECT_TRUE(contacts->isColumnHidden(c)) << c;
    EXPECT_FALSE(window->grid(17)->isColumnHidden(5));
}

TEST_F(OptionDialogsTest, AnnexOkStoresTheFeatureBytesAndRebuildsTheTreeCancelDoesNot) {
    AppOptions().ExtFlags[5] = AppOptions().ExtFlags[8] = 1;
    AppOptions().ExtFlags[7] = 2;
    window->LoadShowTree();
    // The node has to exist first, or its absence at the end would prove nothing.
    ASSERT_NE(window->treeItem("N29"), nullptr);
    onNextDialog([](QDialog* d) { d->reject(); });
    trigger("MnuToolAnnex");
    EXPECT_FALSE(std::filesystem::exists(platform::ExtendedOptionsFile()));

    onNextDialog([](QDialog* d) {
        auto* annex = static_cast<ui::Frm_Annex*>(d);
        EXPECT_TRUE(annex->Check1(1)->isHidden());
        EXPECT_TRUE(annex->Check1(2)->isHidden());
        // Boxes 0 to 3 stand for bytes 5 to 8. Only 0 and 3 are unticked, while hidden box 2 stays
        // ticked from the flag value 2, which gives 0, 0, 1, 0 in the file.
        annex->Check1(0)->setChecked(false);
        annex->Check1(3)->setChecked(false);
        annex->accept();
    });
    trigger("MnuToolAnnex");
    const std::string file = initExt();
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(file.substr(5, 4), std::string("\0\0\1\0", 4));  // the 2 comes back as 1
    EXPECT_EQ(window->treeItem("N29"), nullptr);
}

TEST_F(OptionDialogsTest, ModeStoresSameNameAndTransferObjectsHoldForTheRun) {
    onNextDialog([](QDialog* d) {
        static_cast<ui::Frm_ToolMode*>(d)->Check1()->setChecked(true);
        d->accept();
    });
    trigger("MnuToolMode");
    EXPECT_EQ(AppOptions().SameName, 1);
    EXPECT_EQ(platform::ReadMySetupString("SameName"), "1");

    ui::Frm_Comm_Obj first({}, false);
    EXPECT_FALSE(first.CheckBox1(0)->isChecked());
    EXPECT_TRUE(first.CheckBox1(1)->isChecked());
    first.reject();  // there is no way out but OK
    // Starts from the defaults 0 and 1 and swaps them, so both stored values must differ from what
    // the dialog opened with.
    first.CheckBox1(0)->setChecked(true);
    first.CheckBox1(1)->setChecked(false);
    first.accept();
    EXPECT_EQ(AppOptions().CommObjSel, (std::array<int16_t, 2>{1, 0}));
    ui::Frm_Comm_Obj again({}, true);
    EXPECT_TRUE(again.CheckBox1(0)->isChecked());
    EXPECT_EQ(again.CheckBox1(1)->text(), "其它数据");
}

// The mode dialog asks one question and offers one box to answer it (the Chinese edition
// keeps its two-line box caption, which says it all).
TEST_F(OptionDialogsTest, ModeDialogAsksOneQuestionWithOneBox) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese edition" : "other editions");
        ui::Frm_ToolMode mode({}, chinese);
        EXPECT_EQ(mode.findChildren<QCheckBox*>().size(), 1);
        const auto labels = mode.findChildren<QLabel*>();
        // An assertion rather than an expectation, because labels[0] is read next when the edition
        // is not Chinese.
        ASSERT_EQ(labels.size(), chinese ? 0 : 1);
        if (!chinese) {
            EXPECT_TRUE(labels[0]->text().endsWith('?'));
            EXPECT_EQ(labels[0]->text().count('?'), 1);
            EXPECT_FALSE(mode.Check1()->text().contains("  "));
        }
    }
}

TEST_F(OptionDialogsTest, SettingsFilesThatCannotBeWrittenAreReported) {
    // A directory standing at each settings path makes opening that path as a file for writing
    // fail.
    std::filesystem::create_directories(platform::ExtendedOptionsFile());
    std::filesystem::create_directories(platform::MySetupFile());
    ui::Frm_Annex annex({});
    annex.accept();
    ui::Frm_ToolMode mode({}, false);
    mode.accept();
    int reports = 0;
    // Counts messages that begin with the failure text, so whatever follows it does not matter;
    // one is expected from each dialog.
    for (const auto& text : notifier.texts()) reports += text.find(GetLangText(99800, "OTHER")) == 0;
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(annex.AnnexChanged());  // the change holds for the run
}

}  // namespace
}  // namespace vesparin::test
