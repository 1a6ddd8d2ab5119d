// The radio commands end to end: the main window's Read from radio, Write to radio through
// the program's transfer session, the progress dialog and the real link, against the
// simulated radio on a pseudo-terminal. Message boxes and the password prompt are scripted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "../commands/commands_fixture.h"
#include "../qt_app.h"
#include "../../platform/env_scope.h"
#include "app/commands/document_steps.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "fixtures/full_data.h"
#include "fixtures/image_expectations.h"
#include "fixtures/scripted_prompt.h"
#include "model/app_options.h"
#include "model/identity/model_identity.h"
#include "model/maint/lists/list_state.h"
#include "model/new_data.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "radio/codec/codec_state.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/session/password.h"
#include "radio_sim.h"
#include "scripted_notifier.h"
#include "temp_dir.h"
#include "ui/commands/main_commands.h"
#include "ui/commands/window_transfer_session.h"
#include "ui/main/app_services.h"
#include "ui/main/frm_main.h"
#include "ui/main/list_grid_model.h"
#include "ui/main/list_grid_view.h"
#include "ui/main/main_caption.h"
#include "ui/dialogs/frm_com_set.h"
#include "ui/progress/frm_progress.h"
#include "ui/radio/frm_emg.h"
#include "app/app_config.h"
#include "platform/config_files.h"
#include <QLineEdit>
#include <QListWidget>

namespace vesparin::test {
namespace {

std::string text(int id) { return GetLangText(id, "OTHER"); }

class RadioTransfer : public ::testing::Test {
protected:
    // Every global that a transfer reads or changes is put to a known state before the window
    // exists. The preparer is installed before InitNewData so that the call can use it, and the
    // window, session and commands follow in the order in which each depends on the one before.
    RadioTransfer() : env_("VESPARIN_HOME", home_.path().c_str()), savedCodec_(CodecState()) {
        EnsureQtApp();
        const auto english = std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
        // Both language files are the English one, so texts looked up by number are the same on
        // every machine.
        platform::setLanguageFiles(english, english);
        InitModelIdentity(ModelIdentity());
        AppOptions() = {};
        AppOptions().CommObjSel = {1, 1};
        AppOptions().ExtFlags[5] = 1;
        CodecState() = CodecStateData{};
        SessionPassWord().clear();
        ResetListState();
        ResetLinkState();
        LinkConfig() = LinkSettings{};
        // The handle mirror is replaced by one that does nothing, so opening and closing the port
        // writes no setup file; the old one is kept for the destructor.
        previousMirror_ = SetCommHandleMirror([](int32_t) {});
        commands::InstallNewDataPreparer();
        InitNewData();
        window_ = std::make_unique<ui::frmMain>(services_);
        session_ = std::make_unique<ui::WindowTransferSession>(window_.get(), services_, &prompt);
        ui::MainCommandParts parts;
        // The command parts get plain pointers to the scripted paths and to the session. The
        // fixture owns both, and both must outlive commands_.
        parts.paths = &paths_;
        parts.session = session_.get();
        commands_ = std::make_unique<ui::MainCommands>(*window_, services_, std::move(parts));
    }
    // Takes things down against the order of construction: the port closes before the radio stops,
    // the wait object goes while the radio it refers to still exists, and the commands go before
    // the session and window they point to. Only then are the globals restored.
    ~RadioTransfer() override {
        CloseCommPort();
        if (radio) radio->stop();
        readsWait_.reset();
        commands_.reset();
        session_.reset();
        window_.reset();
        SetNewDataPreparer({});
        SetCommHandleMirror(previousMirror_);
        SessionPassWord().clear();
        CodecState() = savedCodec_;
        AppOptions() = {};
        InitNewData();
    }

    // The radio is the link's clock, so a slow machine never makes a reply late.
    void startRadio(sim::RadioSimOptions options = {}) {
        // The old wait object was made for the previous radio, so it has to go before the
        // assignment below destroys that radio.
        readsWait_.reset();
        radio = std::make_unique<sim::RadioSim>(std::move(options));
        radio->start();
        readsWait_ = std::make_unique<sim::ReadsWaitForRadio>(*radio);
        LinkConfig().comPort = radio->devicePath();
    }

    // Runs a radio command; the transfer-object dialog is confirmed as it stands.
    void trigger(const char* action) {
        // The transfer-object dialog is modal and holds up the trigger() call below, so its
        // confirmation is queued first; the dialog's own event loop then runs the timer. If no
        // dialog is open at that point, the assertion in the lambda reports it.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->accept();
        });
        ASSERT_TRUE(window_->action(action)->isEnabled()) << action;
        window_->action(action)->trigger();
    }

    // Every cell of a grid row, joined.
    std::string gridRow(ListType list, int row) const {
        const ui::ListGridModel* model = window_->grid(list)->gridModel();
        std::string all;
        for (int c = 0; c < model->columnCount(); ++c)
            all += model->data(model->index(row, c), Qt::DisplayRole).toString().toStdString() + "|";
        return all;
    }

    // Commands that start with 'W' are the radio's record of memory writes, so an empty result
    // proves that nothing was programmed. The test for an empty command has to come before c[0] is
    // read.
    std::vector<std::vector<uint8_t>> writesTaken() const {
        std::vector<std::vector<uint8_t>> out;
        for (auto& c : radio->commands())
            if (!c.empty() && c[0] == 'W') out.push_back(c);
        return out;
    }

    // Declared ahead of the wait object so that it is destroyed after it, even without the
    // explicit resets in the destructor.
    std::unique_ptr<sim::RadioSim> radio;
    ScriptedNotifier notifier;
    ScriptedPrompt prompt;

private:
    // Has to be declared before env_, whose constructor uses its path; on destruction the variable
    // is put back before the folder is deleted.
    TempDir home_;
    EnvScope env_;
    CodecStateData savedCodec_;
    CommHandleMirror previousMirror_;
    std::unique_ptr<sim::ReadsWaitForRadio> readsWait_;

protected:
    ui::AppServices services_;
    ScriptedPaths paths_;
    const std::filesystem::path& home() const { return home_.path(); }
    std::unique_ptr<ui::frmMain> window_;
    std::unique_ptr<ui::WindowTransferSession> session_;
    std::unique_ptr<ui::MainCommands> commands_;
};

TEST_F(RadioTransfer, ReadFillsTheGridsAndLeavesUntitledUnchangedData) {
    startRadio();
    // The expected contents are built apart from the working copy and encoded into the radio's
    // memory, so the names can only appear in the grids by way of the link and the decoder.
    auto radioData = makeDataSet();
    FillTransferSizedSet(*radioData, 1);
    ASSERT_TRUE(SetAllCommData(std::as_const(*radioData), radio->memory()));
    // Starts from a named document, so that the change to an untitled new.rdt can be seen after
    // the read.
    datafile::CurrentDocument().CurrentFile = "/somewhere/old.rdt";
    datafile::CurrentDocument().IsUntitled = false;
    window_->show();
    // The rows as shown before: a read that did not refresh the grids would leave these.
    const std::string channelBefore = gridRow(kListChannels, 0), contactBefore = gridRow(kListContacts, 0);

    trigger("mnuProRead");

    EXPECT_EQ(session_->lastEnd(), SessionEnd::Completed) << (notifier.texts().empty() ? "" : notifier.texts().back());
    // The full list is compared: the question or notice at the start and the closing message, in
    // this order and with nothing between them.
    EXPECT_EQ(notifier.texts(), (std::vector<std::string>{text(99105), text(2004)}));
    for (int entry : {0, 1, 19}) {
        EXPECT_NE(gridRow(kListChannels, entry).find(utf16ToUtf8(radioData->Channels[entry].Name.value())),
                  std::string::npos)
            << "channel " << entry << ": " << gridRow(kListChannels, entry);
    }
    for (int entry : {0, 29}) {
        EXPECT_NE(gridRow(kListContacts, entry).find(utf16ToUtf8(radioData->Contacts[entry].Name.value())),
                  std::string::npos)
            << "contact " << entry << ": " << gridRow(kListContacts, entry);
    }
    EXPECT_NE(gridRow(kListChannels, 0), channelBefore);
    EXPECT_NE(gridRow(kListContacts, 0), contactBefore);
    EXPECT_TRUE(writesTaken().empty());
    EXPECT_EQ(datafile::CurrentDocument().CurrentFile, std::filesystem::path("new.rdt"));
    EXPECT_TRUE(datafile::CurrentDocument().IsUntitled);
    // Data just read counts as unchanged although it replaced everything, so closing would not ask
    // to save it.
    EXPECT_FALSE(datafile::IsDataChanged());
    EXPECT_NE(window_->windowTitle().indexOf(":new.rdt]"), -1) << window_->windowTitle().toStdString();
    // Operation 0 and handle 0 mean that the link is idle and the port closed again; a handle left
    // open would stand in the way of the next transfer.
    EXPECT_EQ(Link().CommOperation, 0);
    EXPECT_EQ(CommPortHandle(), 0);
}

TEST_F(RadioTransfer, WriteLeavesTheEncodersImageInTheRadio) {
    startRadio();
    FillTransferSizedSet(workingCopy(), 1);
    // The copy is taken before the write, so the radio is compared with the data as it was, even
    // if the transfer touches the working copy.
    auto written = makeDataSet();
    *written = workingCopy();

    trigger("MnuProWrite");

    EXPECT_EQ(session_->lastEnd(), SessionEnd::Completed) << (notifier.texts().empty() ? "" : notifier.texts().back());
    EXPECT_EQ(notifier.texts(), (std::vector<std::string>{text(99106), text(2005)}));
    EXPECT_FALSE(writesTaken().empty());
    ExpectHoldsEncoding(radio->memory(), *written);
    EXPECT_EQ(Link().CommOperation, 0);
    EXPECT_EQ(CommPortHandle(), 0);
}

// One row of the table below: what the simulated radio is like, which command is run, what is
// typed, and how the session must end with which messages in order.
struct RefusedCase {
    const char* name;
    const char* action;
    sim::RadioSimOptions radio;
    // No value stands for a cancelled prompt. The rows in which the radio has no password leave it
    // out as well.
    std::optional<std::u16string> typed;  // the password prompt's answer
    SessionEnd end;
    std::vector<std::string> messages;
};

// A radio this program must not program ends the command with its message; the radio keeps
// its memory, the user keeps the data, and the program goes on.
TEST_F(RadioTransfer, RefusedRadioEndsWithItsMessageAndNothingWritten) {
    sim::RadioSimOptions otherModel;
    otherModel.model = "VESPARX";
    sim::RadioSimOptions locked;
    locked.password = "1234";
    sim::RadioSimOptions unknownBand;
    unknownBand.bandCode = 200;
    // The first message names the direction and the last one its failure: 99106 and 2007 for a
    // write, 99105 and 2006 for a read. What lies between tells the reason. A refused password has
    // nothing between, so its list is just two texts long.
    const RefusedCase cases[] = {
        {"other model, write", "MnuProWrite", otherModel, std::nullopt, SessionEnd::ModelRejected,
         {text(99106), text(99107), text(2007)}},
        {"other model, read", "mnuProRead", otherModel, std::nullopt, SessionEnd::ModelRejected,
         {text(99105), text(99107), text(2006)}},
        {"wrong password, write", "MnuProWrite", locked, u"4321", SessionEnd::PasswordRefused,
         {text(99106), text(2007)}},
        {"password cancelled, read", "mnuProRead", locked, std::nullopt, SessionEnd::PasswordRefused,
         {text(99105), text(2006)}},
        {"band the program does not know, read", "mnuProRead", unknownBand, std::nullopt, SessionEnd::ModelFailed,
         {text(99105), "GetModel_Error", text(2006)}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        startRadio(c.radio);
        auto radioData = makeDataSet();
        FillTransferSizedSet(*radioData, 1);
        ASSERT_TRUE(SetAllCommData(std::as_const(*radioData), radio->memory()));
        // The snapshot is taken after the radio's data has been encoded into its memory, so the
        // later comparison covers the whole content, not only an empty memory.
        const CommImage before = radio->memory();
        InitNewData();
        FillTransferSizedSet(workingCopy(), 1);
        // A name that the radio's data does not hold, so a read that stored even part of its data
        // before the refusal would show in the copy or in the grid.
        workingCopy().Channels[0].Name.assign(u"KEEP ME");
        fileImage() = workingCopy();
        window_->ShowListByData();
        // The password, the queued answers and the messages live on between cases. The password
        // above all must be empty, so that one case cannot lend its entry to the next.
        SessionPassWord().clear();
        prompt = ScriptedPrompt{};
        prompt.answers.push_back(c.typed);
        notifier.clear();

        trigger(c.action);

        EXPECT_EQ(session_->lastEnd(), c.end);
        EXPECT_EQ(notifier.texts(), c.messages);
        EXPECT_TRUE(writesTaken().empty());
        // FirstDifference gives the position of the first differing byte, and -1 when the two
        // images are equal.
        EXPECT_EQ(FirstDifference(radio->memory(), before), -1);
        EXPECT_TRUE(workingCopy().Channels[0].Name.value() == u"KEEP ME");
        EXPECT_NE(gridRow(kListChannels, 0).find("KEEP ME"), std::string::npos);
        // The refused radio's band must not stick to the program's own model identity.
        EXPECT_EQ(ModelIdentity().BandSet, 0);
        EXPECT_EQ(Link().CommOperation, 0);
        EXPECT_EQ(CommPortHandle(), 0);
        EXPECT_TRUE(window_->action("mnuProRead")->isEnabled());
        radio->stop();
        radio.reset();
    }
}

// The port dialog takes a device path the user types (here the simulated radio's
// pseudo-terminal, which no enumeration lists): it is stored, and the next read uses it.
TEST_F(RadioTransfer, ATypedPortPathIsStoredAndUsedByTheRead) {
    // Built without startRadio, which would put the device path into the link settings itself;
    // here the path may only get there through the dialog.
    radio = std::make_unique<sim::RadioSim>();
    radio->start();
    auto radioData = makeDataSet();
    FillTransferSizedSet(*radioData, 1);
    ASSERT_TRUE(SetAllCommData(std::as_const(*radioData), radio->memory()));
    const std::string typed = radio->devicePath();

    // The handler is registered before the action is triggered, because the dialog blocks the
    // trigger until it is closed. Two refusals and the accepted path all happen within this one
    // dialog.
    OnNextDialog([&](QDialog* dialog) {
        auto* port = qobject_cast<ui::FrmComSet*>(dialog);
        ASSERT_NE(port, nullptr);
        port->TextPath()->setText("/dev/null");  // a device, but no terminal: refused, stays open
        port->accept();
        EXPECT_TRUE(port->isVisible());
        EXPECT_NE(notifier.texts().back().find(text(ui::kTextNotAPort)), std::string::npos);
        port->TextPath()->setText("/dev/vesparin-no-such-port");  // refused with the read's reason
        port->accept();
        EXPECT_TRUE(port->isVisible());
        // The position must be 0: the message has to begin with the text a failing read would
        // show, whereas the check for /dev/null accepts its text anywhere in the message.
        EXPECT_EQ(notifier.texts().back().find(text(70110)), 0u);
        port->TextPath()->setText(QString::fromStdString(typed));
        port->accept();
    });
    window_->action("MnuSetCom")->trigger();
    // The choice has to arrive in three places: the running configuration, the setup file that the
    // next run reads, and the link settings that the next transfer opens.
    EXPECT_EQ(AppConfig().comPort, typed);
    EXPECT_EQ(platform::ReadMySetupString("comPort"), typed);
    EXPECT_EQ(LinkConfig().comPort, typed);

    notifier.clear();
    trigger("mnuProRead");
    EXPECT_EQ(session_->lastEnd(), SessionEnd::Completed) << (notifier.texts().empty() ? "" : notifier.texts().back());
    EXPECT_NE(gridRow(kListChannels, 0).find(utf16ToUtf8(radioData->Channels[0].Name.value())), std::string::npos);

    // Opened again, the dialog shows the typed path (it exists) and no list entry.
    OnNextDialog([&](QDialog* dialog) {
        auto* port = qobject_cast<ui::FrmComSet*>(dialog);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->TextPath()->text().toStdString(), typed);
        EXPECT_TRUE(port->List1()->selectedItems().isEmpty());
        port->reject();
    });
    window_->action("MnuSetCom")->trigger();
}

// A radio whose information block was never written (erased memory, all 0xFF) shows
// empty texts, not a row of 0xFF characters.
TEST_F(RadioTransfer, TheInformationWindowShowsAnErasedBlockAsEmptyTexts) {
    startRadio();
    // Erases the block from offset 0x2C up to its end at 0x100, which is 0xD4 or 212 bytes; the
    // bytes before 0x2C stay as the simulator made them.
    radio->memory().fill(sim::RadioSim::kInfoBlock + 0x2C, 0x100 - 0x2C, 0xFF);
    // Four digits followed by two erased bytes: the text has to end at the first 0xFF and read
    // "2026", which shows that a partly written field is cut, not dropped.
    radio->memory().write(sim::RadioSim::kInfoBlock + 0x60, std::vector<uint8_t>{'2', '0', '2', '6', 0xFF, 0xFF});
    std::vector<std::string> shown;
    QString title;
    bool askedShown = false;  // the window that says the radio is being asked came first
    // The handler has to register itself again when the progress window comes first, and a lambda
    // held in auto cannot name itself; hence the std::function captured by reference.
    std::function<void(QDialog*)> readWindow = [&](QDialog* dialog) {
        if (qobject_cast<ui::FrmProgress*>(dialog)) {
            // True only if no information text has been collected yet, which proves the order of
            // the two windows.
            askedShown = shown.empty();
            OnNextDialog(readWindow);
            return;
        }
        auto* info = qobject_cast<ui::FrmEMG*>(dialog);
        ASSERT_NE(info, nullptr);
        title = info->windowTitle();
        for (int row = 0; row < 6; ++row) shown.push_back(info->TextBox1(row)->text().toStdString());
        info->accept();
    };
    OnNextDialog(readWindow);
    window_->tvTreeView_NodeClick("N27");
    EXPECT_TRUE(askedShown);
    EXPECT_EQ(title, "Radio Information");
    // Area code, serial number, production date, maintenance date, description, manufacturing code.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "", "2026", "", ""}));
    EXPECT_EQ(Link().CommOperation, 0);
}

// Whichever command set the caption last, it has the one form of the start-up caption.
TEST_F(RadioTransfer, TheCaptionHasOneFormAfterStartUpOpenSaveAndRead) {
    // The expected caption is put together at each call, so it uses the band text that is valid
    // then, including after the read has finished.
    const auto caption = [&](const std::string& file) {
        return QString::fromStdString(ui::MainWindowCaption(ModelIdentity().BandText, text(2012), file, text(2200)));
    };
    EXPECT_EQ(window_->windowTitle(), caption("new.rdt"));

    const std::string saved = (home() / "mine.rdt").string();
    // The answer has no extension, yet the caption is expected with mine.rdt, so the save command
    // has to add it before the name is shown.
    paths_.answers.push_back(home() / "mine");
    window_->action("mnuFileSaveAs")->trigger();
    EXPECT_EQ(window_->windowTitle(), caption(saved));

    window_->action("MnuSetInit")->trigger();
    EXPECT_EQ(window_->windowTitle(), caption("new.rdt"));
    // Opening takes the next scripted path, so it is queued before the command; after the reset to
    // new.rdt just above, the old caption cannot be mistaken for the new one.
    paths_.answers.push_back(saved);
    window_->action("mnuFileOpen")->trigger();
    EXPECT_EQ(window_->windowTitle(), caption(saved));

    notifier.answerNext(platform::Answer::Ok);  // the save question
    window_->action("mnuFileSave")->trigger();
    EXPECT_EQ(window_->windowTitle(), caption(saved));

    startRadio();
    trigger("mnuProRead");
    EXPECT_EQ(session_->lastEnd(), SessionEnd::Completed);
    EXPECT_EQ(window_->windowTitle(), caption("new.rdt"));
}

}  // namespace
}  // namespace vesparin::test
