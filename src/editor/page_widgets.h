#pragma once

// Small helpers the editor pages share for building their controls.

#include "editor/editor_context.h"
#include "locale/language_texts.h"

#include <QString>

#include <functional>
#include <utility>

class QLabel;
class QWidget;

namespace skarvion {

class FormattedList;

// A control of the page with the object name it is known by; `arguments`
// come before the parent in the control's constructor.
template <typename Control, typename... Arguments>
Control* NamedControl(const QString& name, QWidget* parent, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    return control;
}

// A page heading: a bold label.
QLabel* HeadingLabel(const QString& name, QWidget* parent);

// A language text followed by a number, as the page captions read:
// "Входной сигнал 2".
QString NumberedText(const LanguageTexts& texts, const char* key, int number);

// A page's description under its controls: a formatted list that
// ShowDescription fills with the lines of a language text.
FormattedList* DescriptionList(const QString& name, QWidget* parent);
void ShowDescription(FormattedList& list, const LanguageTexts& texts, const char* key);

// The lines of a language text (LF CR between them) as lines of a plain text.
QString TextLines(const LanguageTexts& texts, const char* key);

// Puts the caret in a page's field (and runs `selectAll`) once the page is in
// front, unless the user moves through the settings tree with the keyboard.
void FocusFieldWhenShown(const EditorContext& context, QWidget* field,
                         std::function<void()> selectAll);

// Whether the focus stays where it is: in the tree, moved by the keyboard.
bool KeyboardInTree(const EditorContext& context);

} // namespace skarvion
