/*
 * Connects the main window's named commands to the code that runs them: file commands, row
 * commands, option dialogs, list import and export and, when a session is given, radio transfer.
 * The constructor does the wiring in one pass and fills the gaps in the parts it receives with
 * defaults. It also places callbacks to this object in the current document and the grid redraw
 * handler, both of which are shared beyond it, and the destructor empties them. The dialogs are
 * run to their end, after which some handlers refresh the part of the window they affect.
 */
#include "ui/commands/main_commands.h"

#include "datafile/data_file.h"
#include "datafile/export/export_file.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/maint/repair/grid_redraw.h"
#include "platform/lang_text.h"
#include "ui/commands/grid_commands.h"
#include "ui/commands/qt_path_chooser.h"
#include "ui/dialogs/frm_model.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/editors/channel_editor_dialog.h"
#include "ui/editors/contact_editor_dialog.h"
#include "ui/editors/friend_list_dialog.h"
#include "ui/editors/member_list_editors.h"
#include "ui/editors/simple_editors.h"
#include "ui/help/help_tree.h"
#include "ui/listio/frm_export.h"
#include "ui/listio/frm_import.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_window_services.h"
#include "ui/signalling/signalling_registration.h"
#include "ui/alarm_keys/alarm_keys_registration.h"

namespace vesparin::ui {
namespace {

void showHelp(const std::string& topic) { QuickHelp().ShowHelpByName(topic); }

}  // namespace

MainCommands::MainCommands(frmMain& window, MainWindowServices& services, MainCommandParts parts)
    : window_(window), services_(services), parts_(std::move(parts)) {
    commands::PathChooser* paths = parts_.paths;
    // A chooser passed in stays the property of the caller; otherwise one is created and held in
    // ownPaths_. Either way paths_ points to the one in use, which the import and export windows
    // share with the file commands.
    if (!paths) {
        ownPaths_ = std::make_unique<QtPathChooser>(&window_);
        paths = ownPaths_.get();
    }
    paths_ = paths;
    // The default has to be in place before FileCommands is built, because the hook is handed over
    // on the next line.
    if (!parts_.exportFile) parts_.exportFile = [](const std::filesystem::path& p) { datafile::ExportFile(p); };
    files_ = std::make_unique<commands::FileCommands>(*paths, commands::FileCommandHooks{showHelp, parts_.exportFile});
    // The main window becomes its QObject parent and deletes it, so grids_ is a plain pointer. It
    // must exist before the registrations below, which add their editors to it.
    grids_ = new GridCommands(window_);
    RegisterSimpleEditors(*grids_, window_);
    RegisterChannelEditors(*grids_, window_);
    RegisterContactEditors(*grids_, window_);
    RegisterFriendList(window_);
    RegisterMemberListEditors(*grids_, window_);
    RegisterSignallingWindows(window_);
    RegisterAlarmAndOneTouchWindows(window_, services_);

    datafile::DocumentState& doc = datafile::CurrentDocument();
    doc.ShowListByData = [this] { window_.ShowListByData(); };
    // A save names the saved file in the same caption the other commands show, so the
    // title does not change its form with the last command.
    doc.SetCaption = [this](const std::string&) { window_.ShowCaption(); };
    setGridRedrawHandler([this](ListType t) { window_.ReShow_GridData(t); });

    // The lambdas refer to the object behind files_, not to this local name, so files_ must not be
    // replaced while the commands can still run.
    commands::FileCommands& f = *files_;
    window_.setCommand("mnuFileNew", [&f] { f.mnuFileNew_Click(); });
    window_.setCommand("mnuFileOpen", [&f] { f.mnuFileOpen_Click(); });
    window_.setCommand("mnuFileSave", [&f] { f.mnuFileSave_Click(); });
    window_.setCommand("mnuFileSaveAs", [&f] { f.mnuFileSaveAs_Click(); });
    window_.setCommand("MnuSetInit", [&f] { f.MnuSetInit_Click(); });
    // Without an export function to call, the menu entry gets no command here.
    if (f.canExport()) window_.setCommand("MnuToolExport", [&f] { f.MnuToolExport_Click(); });
    window_.setCommand("MnuModelInfo", [this] { MnuModelInfo_Click(); });
    window_.setCommand("MnuToolMode", [this] { MnuToolMode_Click(); });
    window_.setCommand("MnuToolExtended", [this] { MnuToolExtended_Click(); });
    window_.setCommand("MnuToolAnnex", [this] { MnuToolAnnex_Click(); });
    // An import function passed in takes precedence; the window below is used only when there is
    // none.
    if (!parts_.runImport) parts_.runImport = [this] { return RunImportWindow(); };
    window_.setCommand("MnuToolIn", [this] { MnuToolIn_Click(); });
    window_.setCommand("MnuToolOut", [this] { MnuToolOut_Click(); });
    RegisterServiceTools();

    // The three radio commands are registered only with a session, and radio_ does not exist
    // without one.
    if (parts_.session) {
        radio_ = std::make_unique<commands::RadioCommands>(
            *parts_.session, f, commands::RadioCommandHooks{showHelp, [this] { chooseTransferObjects(); }});
        commands::RadioCommands& r = *radio_;
        window_.setCommand("mnuProRead", [&r] { r.mnuProRead_Click(); });
        window_.setCommand("MnuProWrite", [&r] { r.MnuProWrite_Click(); });
        window_.setCommand("MnuEMg", [&r] { r.ReadRMGDataFromRadio(); });
    }
}

// These callbacks capture this object, and a later save or redraw would call into freed memory if
// they stayed set.
MainCommands::~MainCommands() {
    datafile::DocumentState& doc = datafile::CurrentDocument();
    doc.ShowListByData = {};
    doc.SetCaption = {};
    setGridRedrawHandler({});
}

// Called back by the radio commands through the hook given to them in the constructor.
void MainCommands::chooseTransferObjects() {
    Frm_Comm_Obj dialog(QString::fromStdString(services_.softFont()), LangState().IsChineseEdition, &window_);
    dialog.exec();
}

void MainCommands::MnuModelInfo_Click() {
    FrmModel dialog(QString::fromStdString(services_.softFont()), &window_);
    dialog.exec();
}

void MainCommands::MnuToolMode_Click() {
    Frm_ToolMode dialog(QString::fromStdString(services_.softFont()), LangState().IsChineseEdition, &window_);
    dialog.exec();
}

void MainCommands::MnuToolExtended_Click() {
    Frm_Extended dialog(QString::fromStdString(services_.softFont()), &window_);
    dialog.exec();
    // The contact list's optional columns follow the table, whichever way the dialog closed.
    ListGridView* contacts = window_.grid(kListContacts);
    // The model takes the new set of columns first, and the view is then shaped to match it.
    contacts->gridModel()->reshape(AppOptions().ExtFlags);
    contacts->applyShape();
}

void MainCommands::MnuToolAnnex_Click() {
    Frm_Annex dialog(QString::fromStdString(services_.softFont()), &window_);
    dialog.exec();
    // The tree is loaded again only when the dialog reports a change, and the report is read while
    // the dialog object still exists.
    if (dialog.AnnexChanged()) window_.LoadShowTree();
}

void MainCommands::MnuToolIn_Click() {
    // The window is run to its end, so the redraw sees what the import did.
    if (parts_.runImport()) window_.ShowListByData();
}

// The result comes from the dialog's own record of an import, not from exec(), so the way the
// window was closed does not decide whether the lists are redrawn.
bool MainCommands::RunImportWindow() {
    Frm_Import dialog(workingCopy(), *paths_, QString::fromStdString(services_.softFont()), &window_);
    dialog.exec();
    return dialog.ListImportDone();
}

// Unlike the import, nothing in the main window is redrawn afterwards.
void MainCommands::MnuToolOut_Click() {
    Frm_Export dialog(workingCopy(), *paths_, QString::fromStdString(services_.softFont()), &window_);
    dialog.exec();
}

}  // namespace vesparin::ui
