/*
 * Holds the main window's commands, menus and tool bars as constant tables that the window reads
 * to build itself. Each action row gives its ActionId, object name, caption key, tool-tip key,
 * standard style icon, shortcut, menu, tool bar, member-function handler and starting state. The
 * menu and tool bar tables refer to actions and each other only through ActionId, MenuId and
 * ToolBarId values. The action table is checked at compile time so that row i carries id i, which
 * lets callers index it directly by an ActionId. All three tables are static, so the spans
 * returned stay valid for the whole run.
 */
#include "app/window_actions.h"

#include "app/main_window.h"

namespace skarvion {

namespace {

// Stops at the first row whose id differs from its index, then also requires the row count to
// equal ActionCount, so a missing, extra or misplaced row fails the build. Example: if the rows
// were New then Open, row 1 would hold Open's id 2, and the function would return false.
template <std::size_t N> constexpr bool inIdOrder(const ActionSpec (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    return N == ActionCount;
}

} // namespace

// Cut, Copy, Paste, Delete and the five Panel rows are the rows with a null handler. Only the
// Panel rows pass true for checkable; every other row takes the default false.
std::span<const ActionSpec> WindowActions() {
    using A = ActionId;
    using K = QKeySequence;
    using S = QStyle;
    using W = MainWindow;
    // Cut, Copy, Paste and Delete share this state, so all four start disabled with the same
    // reason.
    constexpr InitialState EditTarget{false,
                                      "on while a delay field or the phone book has the focus"};
    // Undo and Redo both start disabled with this reason.
    constexpr InitialState NoHistory{false, "no history yet"};

    // Ctrl+X is Exit, so Cut has no shortcut of its own; a focused text field
    // still cuts with it.
    // clang-format off
    static constexpr ActionSpec actions[] = {
        {A::New, "ActNew", {"LM_FILE_A_NEW"}, "LH_FILE_A_NEW", S::SP_FileIcon, "Ctrl+N", MenuId::File, ToolBarId::File, &W::commandNew, {}},
        {A::NewFromTemplate, "ActNewFromTemplate", {"LM_FILE_A_NEW_TEMPLATE"}, "LH_FILE_A_NEW_TEMPLATE", NoIcon, {}, MenuId::File, ToolBarId::None, &W::commandNewFromTemplate, {}},
        {A::Open, "ActOpen", {"LM_FILE_A_OPEN"}, "LH_FILE_A_OPEN", S::SP_DialogOpenButton, "Ctrl+O", MenuId::File, ToolBarId::File, &W::commandOpen, {}},
        {A::Save, "ActSave", {"LM_FILE_A_SAVE"}, "LH_FILE_A_SAVE", S::SP_DialogSaveButton, "Ctrl+S", MenuId::File, ToolBarId::File, &W::commandSave, {}},
        {A::SaveAs, "ActSaveAs", {"LM_FILE_A_SAVEAS"}, nullptr, NoIcon, "Ctrl+A", MenuId::File, ToolBarId::None, &W::commandSaveAs, {}},
        {A::Close, "ActClose", {"LM_FILE_A_CLOSE"}, "LH_FILE_A_CLOSE", NoIcon, {}, MenuId::File, ToolBarId::None, &W::commandClose, {}},
        {A::CompareFile, "ActCompareFile", {"LM_FILE_A_COMPARE"}, "LH_FILE_A_COMPARE", NoIcon, {}, MenuId::File, ToolBarId::None, &W::commandCompareFile, {}},
        {A::PrintSetup, "ActPrintSet", {"LM_FILE_A_PRINTSET"}, nullptr, NoIcon, {}, MenuId::File, ToolBarId::None, &W::commandPrintSetup, {}},
        {A::PrintPreview, "ActPrntPrev", {"LM_FILE_A_RPINTPRV"}, "LH_FILE_A_RPINTPRV", S::SP_FileDialogContentsView, {}, MenuId::File, ToolBarId::File, &W::commandPrintPreview, {}},
        {A::ExportPdf, "ActExportPdf", {"LM_FILE_A_EXPORTPDF"}, nullptr, NoIcon, {}, MenuId::File, ToolBarId::None, &W::commandExportPdf, {}},
        {A::Print, "ActPrint", {"LM_FILE_A_PRINT"}, "LH_FILE_A_PRINT", NoIcon, "Ctrl+P", MenuId::File, ToolBarId::None, &W::commandPrint, {}},
        {A::Exit, "ActExit", {"LM_FILE_A_EXIT"}, "LH_FILE_A_EXIT", NoIcon, "Ctrl+X", MenuId::File, ToolBarId::None, &W::commandExit, {}},

        {A::Undo, "ActUndo", {"LM_EDIT_A_UNDO"}, "LH_EDIT_A_UNDO", S::SP_ArrowBack, K::Undo, MenuId::Edit, ToolBarId::Edit, &W::commandUndo, NoHistory},
        {A::Redo, "ActRedo", {"LM_EDIT_A_REDO"}, "LH_EDIT_A_REDO", S::SP_ArrowForward, "Ctrl+Y; Ctrl+Shift+Z", MenuId::Edit, ToolBarId::Edit, &W::commandRedo, NoHistory},
        {A::Cut, "ActCut", {"LM_EDIT_A_CUT"}, "LH_EDIT_A_CUT", S::SP_DialogDiscardButton, {}, MenuId::Edit, ToolBarId::Edit, nullptr, EditTarget},
        {A::Copy, "ActCopy", {"LM_EDIT_A_COPY"}, "LH_EDIT_A_COPY", S::SP_FileLinkIcon, K::Copy, MenuId::Edit, ToolBarId::Edit, nullptr, EditTarget},
        {A::Paste, "ActPaste", {"LM_EDIT_A_PASTE"}, "LH_EDIT_A_PASTE", S::SP_DialogApplyButton, K::Paste, MenuId::Edit, ToolBarId::Edit, nullptr, EditTarget},
        {A::Delete, "ActDelete", {"LM_EDIT_A_DELETE"}, "LH_EDIT_A_DELETE", S::SP_TrashIcon, {}, MenuId::Edit, ToolBarId::Edit, nullptr, EditTarget},

        {A::PanelFile, "ActPanelFile", {"LM_VIEW_A_PNFILE"}, nullptr, NoIcon, {}, MenuId::View, ToolBarId::None, nullptr, {}, true},
        {A::PanelEdit, "ActPanelEdit", {"LM_VIEW_A_PNEDIT"}, nullptr, NoIcon, {}, MenuId::View, ToolBarId::None, nullptr, {}, true},
        {A::PanelOptions, "ActPanelOptions", {"LM_VIEW_A_PNOPT"}, nullptr, NoIcon, {}, MenuId::View, ToolBarId::None, nullptr, {}, true},
        {A::PanelHelp, "ActPanelHelp", {"LM_VIEW_A_PNHELP"}, nullptr, NoIcon, {}, MenuId::View, ToolBarId::None, nullptr, {}, true},
        {A::PanelTools, "ActPanelTools", {"LM_VIEW_A_PNTOOL"}, nullptr, NoIcon, {}, MenuId::View, ToolBarId::None, nullptr, {}, true},

        {A::Settings, "ActSetting", {"LM_OPTION_A_SETTING"}, "LH_OPTION_A_SETTING", S::SP_FileDialogDetailedView, {}, MenuId::Options, ToolBarId::Options, &W::commandSettings, {}},
        {A::Language, "ActLanguage", {"LM_OPTION_A_LANGUAG"}, "LH_OPTION_A_LANGUAG", S::SP_FileDialogInfoView, {}, MenuId::Options, ToolBarId::Options, &W::commandLanguage, {}},

        // Read and Write also follow whether there is a port to use.
        {A::Read, "ActRead", {"LM_OPTION_A_READ"}, "LH_OPTION_A_READ", S::SP_ArrowDown, "Ctrl+R", MenuId::Tools, ToolBarId::Tools, &W::commandRead, {}},
        {A::Write, "ActWrite", {"LM_OPTION_A_WRITE"}, "LH_OPTION_A_WRITE", S::SP_ArrowUp, "Ctrl+W", MenuId::Tools, ToolBarId::Tools, &W::commandWrite, {}},
        {A::CompareDevice, "ActCompareDevice", {"LM_TOOLS_A_COMPARE"}, "LH_TOOLS_A_COMPARE", S::SP_FileDialogListView, {}, MenuId::Tools, ToolBarId::Tools, &W::commandCompareDevice, {}},
        {A::Journal, "ActJournal", {"LM_TOOLS_A_JOURNAL"}, "LH_TOOLS_A_JOURNAL", NoIcon, {}, MenuId::Tools, ToolBarId::None, &W::commandJournal, {}},
        {A::Provision, "ActProvision", {"LM_TOOLS_A_PROVISION"}, "LH_TOOLS_A_PROVISION", NoIcon, {}, MenuId::Tools, ToolBarId::None, &W::commandProvision, {}},

        {A::Contents, "ActContents", {"LM_HELP_A_CONTENS"}, "LH_HELP_A_CONTENS", S::SP_DialogHelpButton, "F1", MenuId::Help, ToolBarId::Help, &W::commandHelpContents, {}},
        {A::Help, "ActHelp", {"LM_HELP_A_HELP"}, "LH_HELP_A_HELP", NoIcon, {}, MenuId::Help, ToolBarId::None, &W::commandWhatsNew, {}},
        {A::About, "ActAbout", {"LM_HELP_A_ABOUT"}, "LH_HELP_A_ABOUT", S::SP_MessageBoxInformation, {}, MenuId::Help, ToolBarId::Help, &W::commandAbout, {}},
    };
    // clang-format on
    static_assert(inIdOrder(actions), "one row per command, in the order of ActionId");
    // Returning the array builds a span of its full length over the function-local static, which
    // is initialised once.
    return actions;
}

namespace {

// clang-format off
const MenuSpec menus[] = {
    {MenuId::File, "TBSubmenuItem1", {"LM_FILE__"}},
    {MenuId::Edit, "TBSubmenuItem2", {"LM_EDIT__"}},
    {MenuId::View, "TBSubmenuItem5", {"LM_VIEW__"}},
    {MenuId::Options, "TBSubmenuItem6", {"LM_OPTION__"}},
    {MenuId::Tools, "TBSubmenuItem3", {"LM_TOOLS__"}},
    {MenuId::Help, "TBSubmenuItem4", {"LM_HELP__"}},
};

// A row's position is not its id here: None takes ToolBarId 0 and has no row, so File, in row 0,
// is id 1. Each row names the checkable View command that shows and hides that tool bar.
const ToolBarSpec toolBars[] = {
    {ToolBarId::File, "TBToolbar2", ActionId::PanelFile},
    {ToolBarId::Edit, "TBToolbar3", ActionId::PanelEdit},
    {ToolBarId::Options, "TBToolbar5", ActionId::PanelOptions},
    {ToolBarId::Help, "TBToolbar6", ActionId::PanelHelp},
    {ToolBarId::Tools, "TBToolbar4", ActionId::PanelTools},
};
// clang-format on

} // namespace

// The menu rows are listed in MenuId order, from File through Help.
std::span<const MenuSpec> WindowMenus() {
    return menus;
}

// There are five rows, one for each ToolBarId other than None.
std::span<const ToolBarSpec> WindowToolBars() {
    return toolBars;
}

} // namespace skarvion
