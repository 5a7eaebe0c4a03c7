#pragma once

// What a user can read on a widget and its children, and the checks that it
// is all in one language: no Cyrillic with the English file, no English word
// in the built-in Russian but the names a Russian interface keeps.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <set>

namespace skarvion::testing {

// The headers and the items of a model, its tree walked whole.
template <typename Add>
void addItemTexts(const QAbstractItemModel& model, const QModelIndex& parent, const Add& add) {
    if (!parent.isValid())
        for (int c = 0; c < model.columnCount(); ++c)
            add(model.headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model.rowCount(parent); ++r)
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            // A list that draws its items itself gives their words as
            // accessible text; its display data may be markup.
            const QString accessible = index.data(Qt::AccessibleTextRole).toString();
            add(accessible.isEmpty() ? index.data(Qt::DisplayRole).toString() : accessible);
            add(index.data(Qt::ToolTipRole).toString());
            if (c == 0) addItemTexts(model, index, add);
        }
}

// Each text as "objectName: text", so that a failure says where it is.
inline QStringList VisibleTexts(const QWidget& root) {
    QStringList texts;
    const auto add = [&](const QString& text, const QObject& where) {
        if (!text.trimmed().isEmpty()) texts << where.objectName() + ": " + text;
    };
    QList<const QWidget*> widgets{&root};
    // Dialogs the window owns take their texts when they are shown, so only
    // the widgets of the root's own window are read.
    for (const QWidget* child : root.findChildren<QWidget*>())
        if (child->window() == root.window()) widgets << child;
    for (const QWidget* w : widgets) {
        add(w->windowTitle(), *w);
        add(w->toolTip(), *w);
        add(w->accessibleName(), *w);
        for (const QAction* action : w->actions()) {
            add(action->text(), *action);
            add(action->toolTip(), *action);
            add(action->statusTip(), *action);
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) add(label->text(), *w);
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(button->text(), *w);
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) add(group->title(), *w);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), *w);
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), *w);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model())
            addItemTexts(*view->model(), QModelIndex(),
                         [&](const QString& text) { add(text, *w); });
    }
    return texts;
}

// The texts that hold a Cyrillic letter.
inline QStringList RussianTexts(const QStringList& texts) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return texts.filter(cyrillic);
}

// The English words of the texts, each with where it was, leaving out the
// names a Russian interface keeps: protocols, products, units, abbreviations.
inline QStringList EnglishWords(const QStringList& texts) {
    static const std::set<QString> kept{
        "AC", "ALARM", "CLIP", "COM", "CPU", "CTS", "Contact", "DATA", "DC", "DTMF", "DTR", "Event",
        "GSM", "ID", "OFF", "ON", "PDF", "PIN", "PRO", "RTS", "SIM", "SMS", "SN", "Skarvion", "USB",
        "XOFF", "XON",
        // the program's maker, the licences and libraries, the audio
        // parameters, and "OK", which Russian interfaces keep
        "Systems", "GNU", "GPL", "LGPL", "or", "later", "Qt", "TxPGA", "RxPGA", "OK"};
    // Addresses are not words of the interface.
    static const QRegularExpression address(QStringLiteral("\\S+@\\S+|https?://\\S+"));
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]{2,}\\b"));
    QStringList found;
    for (const QString& text : texts) {
        // What follows the object name is what the user reads.
        const QString shown = text.section(": ", 1).remove(address);
        for (auto m = word.globalMatch(shown); m.hasNext();)
            if (const QString w = m.next().captured(); !kept.contains(w))
                found << w + " in " + text;
    }
    return found;
}

} // namespace skarvion::testing
