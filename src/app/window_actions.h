#pragma once

// The commands of the main window as data: one row per command with its
// object name, texts, icon, shortcut, place in the menus and tool bars, the
// window's handler and whether it starts enabled. The menus and tool bars
// are tables of their own.

#include <QKeySequence>
#include <QStyle>

#include <cstddef>
#include <span>

namespace skarvion {

class MainWindow;

enum class ActionId {
    New,
    NewFromTemplate,
    Open,
    Save,
    SaveAs,
    Close,
    CompareFile,
    PrintSetup,
    PrintPreview,
    ExportPdf,
    Print,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    PanelFile,
    PanelEdit,
    PanelOptions,
    PanelHelp,
    PanelTools,
    Settings,
    Language,
    Read,
    Write,
    CompareDevice,
    Journal,
    Provision,
    Contents,
    Help,
    About,
};

constexpr std::size_t ActionCount = static_cast<std::size_t>(ActionId::About) + 1;

enum class MenuId { File, Edit, View, Options, Tools, Help };

// Tool bars, named as the window's dock names them.
enum class ToolBarId { None, File, Edit, Options, Help, Tools };

// A caption from the language table, or a fixed text where none exists.
struct Caption {
    const char* key = nullptr;
    const char* fixed = nullptr;
};

// A platform's standard keys or a written sequence; neither when empty.
struct Shortcut {
    constexpr Shortcut() = default;
    constexpr Shortcut(QKeySequence::StandardKey standard) : standard(standard) {}
    constexpr Shortcut(const char* keys) : keys(keys) {}

    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    const char* keys = nullptr;
};

// Whether a command starts enabled; a disabled one says why.
struct InitialState {
    bool enabled = true;
    const char* reason = nullptr;
};

constexpr QStyle::StandardPixmap NoIcon = QStyle::SP_CustomBase;

using ActionHandler = void (MainWindow::*)();

struct ActionSpec {
    ActionId id;
    const char* name;    // objectName, e.g. "ActNew"
    Caption caption;     // the menu text
    const char* hintKey; // `Menu` key of the tool tip; the caption when null
    QStyle::StandardPixmap icon;
    Shortcut shortcut;
    MenuId menu;
    ToolBarId toolBar;
    // Null for the commands another part of the window drives (the edit
    // commands, the tool bar toggles) and for those that stay disabled.
    ActionHandler handler;
    InitialState initially;
    bool checkable = false;
};

// Every command in menu order; row i has id i.
std::span<const ActionSpec> WindowActions();

struct MenuSpec {
    MenuId id;
    const char* name; // objectName of the submenu
    Caption caption;
};

std::span<const MenuSpec> WindowMenus();

struct ToolBarSpec {
    ToolBarId id;
    const char* name; // objectName of the tool bar
    ActionId toggle;  // the View command that shows and hides it
};

std::span<const ToolBarSpec> WindowToolBars();

} // namespace skarvion
