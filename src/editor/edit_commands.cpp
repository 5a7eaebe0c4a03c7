/*
 * Keeps the window's Cut, Copy, Paste and Delete actions tied to whichever edit target has the
 * focus. A focus change registers a NumberEdit, a CharacterEdit or the phone-list tree, but only
 * when its object name passes IsEditTargetName. Registering starts the timer and ticks at once.
 * Each tick asks EditCommandStatesFor for the action states from the kind, focus, selection and
 * clipboard, and clears the target when those states say the timer should stop. Field commands
 * compute new text with the rule functions and write it with setText. Phone-list commands go to
 * the PhoneBookPage found among the target's ancestors.
 */
#include "editor/edit_commands.h"

#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/phone_book_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>
#include <QTreeWidget>

namespace skarvion {

namespace {

// A dynamic property marks a tree already connected, so focusing it again adds no second
// currentItemChanged connection.
constexpr const char* WatchedProperty = "skarvionEditTargetWatched";

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

EditTargetKind fieldKind(QWidget* widget) {
    if (qobject_cast<NumberEdit*>(widget)) return EditTargetKind::NumberField;
    if (qobject_cast<CharacterEdit*>(widget)) return EditTargetKind::CharField;
    return EditTargetKind::None;
}

// With a selection the state holds its start and length; otherwise it holds the caret with length
// 0.
EditState fieldState(const QLineEdit& field) {
    if (field.hasSelectedText())
        return {field.text(), field.selectionStart(),
                static_cast<int>(field.selectedText().size())};
    return {field.text(), field.cursorPosition(), 0};
}

// Writes the text as any change reaches the field, so the field's own rules
// and its page's handler apply.
void applyEdit(QLineEdit& field, const FieldEdit& edit) {
    field.setText(edit.text);
    // The caret is clamped to the text the field ended up with; a caret of 5 on a 3-character text
    // lands at 3.
    field.setCursorPosition(std::min(edit.caret, static_cast<int>(field.text().size())));
}

} // namespace

EditCommands::EditCommands(const EditCommandActions& actions, QObject* parent)
    : QObject(parent), actions_(actions), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(TimerInterval);
    connect(timer_, &QTimer::timeout, this, &EditCommands::tick);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    connect(actions_.cut, &QAction::triggered, this, &EditCommands::cut);
    connect(actions_.copy, &QAction::triggered, this, &EditCommands::copy);
    connect(actions_.paste, &QAction::triggered, this, &EditCommands::paste);
    connect(actions_.remove, &QAction::triggered, this, &EditCommands::remove);
    show({});
}

void EditCommands::disableCommands() {
    show({});
}

void EditCommands::onFocusChanged(QWidget* now) {
    if (now && IsEditTargetName(now->objectName())) {
        // A list with no current row is only watched; it becomes the target when a row becomes
        // current.
        if (auto* list = qobject_cast<QTreeWidget*>(now)) {
            watchPhoneList(list);
            if (list->currentItem()) registerTarget(list, EditTargetKind::PhoneList);
            return;
        }
        const EditTargetKind kind = fieldKind(now);
        if (kind != EditTargetKind::None) {
            registerTarget(now, kind);
            return;
        }
    }
    // Focus moving anywhere else, including to no widget, drops the target; focus staying on the
    // target keeps it.
    if (target_ && now != target_) clearTarget();
}

// The phone list becomes the target when its focused row changes.
void EditCommands::watchPhoneList(QTreeWidget* list) {
    if (list->property(WatchedProperty).toBool()) return;
    list->setProperty(WatchedProperty, true);
    connect(list, &QTreeWidget::currentItemChanged, this, [this, list](QTreeWidgetItem* current) {
        if (current) registerTarget(list, EditTargetKind::PhoneList);
    });
}

void EditCommands::registerTarget(QWidget* target, EditTargetKind kind) {
    target_ = target;
    kind_ = kind;
    timer_->start();
    // The page's list actions are switched on when the list registers; its Paste is re-checked
    // against the clipboard on every tick.
    if (kind == EditTargetKind::PhoneList) setPhoneListActions(true);
    tick();
}

void EditCommands::clearTarget() {
    target_ = nullptr;
    kind_ = EditTargetKind::None;
    timer_->stop();
    show({});
}

bool EditCommands::targetFocused() const {
    return target_ && target_->hasFocus();
}

void EditCommands::tick() {
    // target_ is a QPointer and reads as null once its widget is deleted; the kind then counts as
    // None.
    const auto* field = qobject_cast<QLineEdit*>(target_.data());
    const bool selection = field && field->hasSelectedText();
    const bool clip = clipboardHasText();
    const EditCommandStates states = EditCommandStatesFor(target_ ? kind_ : EditTargetKind::None,
                                                          targetFocused(), selection, clip);
    // When the rules say the timer need not run, the target is dropped, which also stops the timer
    // and disables all four actions.
    if (!states.timerRuns) {
        clearTarget();
        return;
    }
    show(states);
    if (kind_ == EditTargetKind::PhoneList) {
        // The page's own Paste follows the clipboard on each tick while the list is the target.
        if (PhoneBookPage* page = phoneBookPage())
            page->action(QStringLiteral("ActPhPaste"))->setEnabled(clip);
    }
}

void EditCommands::show(const EditCommandStates& states) {
    actions_.cut->setEnabled(states.cut);
    actions_.copy->setEnabled(states.copy);
    actions_.paste->setEnabled(states.paste);
    actions_.remove->setEnabled(states.remove);
}

void EditCommands::setPhoneListActions(bool enabled) {
    PhoneBookPage* page = phoneBookPage();
    if (!page) return;
    for (const char* name : {"ActPhEdit", "ActPhInfo", "ActPhCut", "ActPhCopy", "ActPhDelete"}) {
        if (QAction* action = page->action(QString::fromLatin1(name))) action->setEnabled(enabled);
    }
    if (QAction* paste = page->action(QStringLiteral("ActPhPaste")))
        paste->setEnabled(enabled && clipboardHasText());
}

PhoneBookPage* EditCommands::phoneBookPage() const {
    // Walks up the parent chain from the target, so only a target inside a PhoneBookPage finds
    // one.
    for (QObject* up = target_; up; up = up->parent()) {
        if (auto* page = qobject_cast<PhoneBookPage*>(up)) return page;
    }
    return nullptr;
}

void EditCommands::cut() {
    if (!target_) return;
    auto* field = qobject_cast<QLineEdit*>(target_.data());
    if (!field || !field->hasSelectedText()) return;
    // The selection goes to the clipboard before the rule removes it from the field.
    QApplication::clipboard()->setText(field->selectedText());
    applyEdit(*field, CutFieldText(kind_, fieldState(*field)));
}

void EditCommands::copy() {
    if (kind_ == EditTargetKind::PhoneList) {
        if (PhoneBookPage* page = phoneBookPage()) page->copySelected();
        return;
    }
    // A null target casts to null, so Copy with no target does nothing.
    auto* field = qobject_cast<QLineEdit*>(target_.data());
    if (field && field->hasSelectedText())
        QApplication::clipboard()->setText(field->selectedText());
}

void EditCommands::paste() {
    if (!target_ || !clipboardHasText()) return;
    if (kind_ == EditTargetKind::PhoneList) {
        if (PhoneBookPage* page = phoneBookPage()) page->pasteToSelected();
        return;
    }
    auto* field = qobject_cast<QLineEdit*>(target_.data());
    if (!field) return;
    // The rule gets the field's text with its selection or caret, plus the clipboard text, and
    // returns the new text and caret.
    applyEdit(*field, PasteFieldText(fieldState(*field), QApplication::clipboard()->text()));
}

void EditCommands::remove() {
    if (kind_ == EditTargetKind::PhoneList) {
        if (PhoneBookPage* page = phoneBookPage()) page->deleteSelected();
        return;
    }
    if (auto* field = qobject_cast<QLineEdit*>(target_.data()))
        applyEdit(*field, DeleteFieldText(kind_));
}

} // namespace skarvion
