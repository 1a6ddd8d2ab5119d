/*
 * Holds the menu bar, the row menu and the toolbar as tables built on the first call and returned
 * by reference, so the references stay valid while the program runs. Toolbar rows name the menu
 * item they run, which ties the two tables together: a renamed menu item needs its toolbar row
 * renamed too.
 */
#include "ui/main/main_menus.h"

namespace vesparin::ui {

// Upper and lower case in the names is mixed ("mnuPro" but "MnuProWrite"), so copy a name exactly
// when referring to it. The true after the items of mnuEdit sets its hidden flag; the other menus
// leave it out and get false.
const std::vector<TopMenuEntry>& MainMenuTable() {
    static const std::vector<TopMenuEntry> table = {
        {"mnuFile", 1000,
         {{"mnuFileNew", 1001, "Ctrl+N", "FileNew"},
          {"mnuFileOpen", 1002, "Ctrl+O", "FileOpen"},
          {"mnuFileSave", 1003, "Ctrl+S", "FileSave"},
          {"mnuFileSaveAs", 1004, "Ctrl+Shift+S", "FileSaveAs"},
          {"-", 0, "", ""},
          {"mnuFileExit", 1006, "", "FileExit"}}},
        {"MnuModel", 1060, {{"MnuModelInfo", 1061, "", "ModelInformation"}}},
        {"mnuEdit", 1010, {{"MnuViewSetMode", 1021, "", ""}, {"MnuViewAlert", 2601, "", ""}}, true},
        {"MnuSet", 1030,
         {{"MnuSetCom", 1031, "", "SetCOM"},
          {"MnuSetLanguage", 1032, "", ""},
          {"MnuSetInit", 1033, "", "SetInitialization"}}},
        {"mnuPro", 1040,
         {{"mnuProRead", 1041, "", "ReadFromRadio"}, {"MnuProWrite", 1042, "", "WriteToRadio"}}},
        {"MnuTool", 29000,
         {{"MnuToolRec", 29001, "", ""},
          {"MnuToolIn", 29002, "", "ToolImport"},
          {"MnuToolOut", 29003, "", "ToolExport"},
          {"MnuToolMode", 29004, "", "ToolMode"},
          {"MnuToolExtended", 29005, "", "ToolExtended"},
          {"MnuToolUpdate", 29006, "", ""},
          {"MnuToolBootImage", 29007, "", "ToolBootImage"},
          {"MnuToolDefaultCH", 29008, "", "ToolDefaultChannelInformation"},
          {"MnuToolAnnex", 29009, "", "ToolOptions"},
          {"MnuToolCHPic", 29010, "", "ToolStandbyBKPicture"},
          {"MnuToolFont", 29011, "", ""},
          {"MnuToolExport", 29012, "", ""}}},
        {"MnuView", 1020,
         {{"MnuViewToolBar", 1026, "", "ViewToolBar"},
          {"MnuViewStatusBar", 1027, "", "ViewStatusBar"},
          {"MnuViewQuickHelp", 1029, "", "ViewQuickHelp"},
          {"MnuViewDTMF", 1023, "", ""},
          {"MnuView2Tone", 1024, "", ""},
          {"MnuView5Tone", 1025, "", ""}}},
        {"MnuHelp", 1050, {{"MnuHelpAbout", 1052, "", "HelpAbout"}, {"MnuHelpAutoTest", 1053, "", ""}}},
    };
    return table;
}

// The items stand in display order, not number order: Insert (29405) comes before Delete (29404).
const TopMenuEntry& RowMenuEntry() {
    static const TopMenuEntry menu = {"MnuListEdit", 29400,
                                     {{"MnuLECopy", 29401, "Ctrl+C", ""},
                                      {"MnuLECut", 29402, "Ctrl+X", ""},
                                      {"MnuLEPaste", 29403, "Ctrl+V", ""},
                                      {"MnuLEInsert", 29405, "Ctrl+I", ""},
                                      {"MnuLEDelete", 29404, "Del", ""}}};
    return menu;
}

// A button that runs a menu item repeats that item's text number as its tooltip, such as 1001 for
// TNewFile and mnuFileNew. T_Up and T_Down have actions of their own and number 0, so their fixed
// text is the tooltip. Recognise a separator by its key "-", not by an empty action name, because
// one of them is named T_Separator.
const std::vector<ToolButtonEntry>& ToolbarTable() {
    static const std::vector<ToolButtonEntry> table = {
        {"TNewFile", "mnuFileNew", 1001, ""},    {"TOpenFile", "mnuFileOpen", 1002, ""},
        {"TSaveFile", "mnuFileSave", 1003, ""},  {"-", "", 0, ""},
        {"TCommRead", "mnuProRead", 1041, ""},   {"TCommPort", "MnuSetCom", 1031, ""},
        {"TCommWrite", "MnuProWrite", 1042, ""}, {"-", "", 0, ""},
        {"TAbout", "MnuHelpAbout", 1052, ""},    {"-", "T_Separator", 0, ""},
        {"T_Up", "T_Up", 0, "Up"},               {"T_Down", "T_Down", 0, "Down"},
    };
    return table;
}

}  // namespace vesparin::ui
