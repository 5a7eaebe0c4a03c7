/*
 * Implements the helpers the editor pages share: a bold heading, numbered captions, description
 * lists filled from language texts, language text converted from Windows-1251 into plain lines,
 * and deferred focusing of a page field that gives way when the keyboard is in the settings tree.
 */
#include "editor/page_widgets.h"

#include "editor/settings_tree_view.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"
#include "summary/markup_text.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace skarvion {

QLabel* HeadingLabel(const QString& name, QWidget* parent) {
    auto* label = NamedControl<QLabel>(name, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString NumberedText(const LanguageTexts& texts, const char* key, int number) {
    // No separator is added: the number follows the language text directly.
    return uiText(texts, key) + QString::number(number);
}

FormattedList* DescriptionList(const QString& name, QWidget* parent) {
    auto* list = NamedControl<FormattedList>(name, parent);
    // Tabbing skips the description, so focus stays among the page's controls.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

void ShowDescription(FormattedList& list, const LanguageTexts& texts, const char* key) {
    FillListFromText(list, texts.text(key));
}

QString TextLines(const LanguageTexts& texts, const char* key) {
    QStringList lines;
    for (const std::string& line : SplitListText(texts.text(key)))
        lines << FromWindows1251(line);
    return lines.join(QLatin1Char('\n'));
}

bool KeyboardInTree(const EditorContext& context) {
    // Both conditions are needed: the browsingTree flag and the focus actually being on the tree
    // view.
    return context.browsingTree &&
           qobject_cast<const SettingsTreeView*>(QApplication::focusWidget()) != nullptr;
}

void FocusFieldWhenShown(const EditorContext& context, QWidget* field,
                         std::function<void()> selectAll) {
    // Runs on the next event loop pass, after the page is in front. field is the timer's context
    // object, so the call is dropped if the field is destroyed. The context is captured by
    // reference and must outlive the timer.
    QTimer::singleShot(0, field, [&context, field, selectAll = std::move(selectAll)] {
        if (!field->isVisible() || KeyboardInTree(context)) return;
        field->setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

} // namespace skarvion
