/*
 * Lays out one grid column per Contact ID group, with a heading above a row of one-character
 * fields. All fields sit in one flat array indexed by their position in the event code. An edit in
 * any field is re-emitted with that flat index. showCode fills the headings and each field from
 * the code, and focusAfter steps the focus along the flat order.
 */
#include "editor/contact_id_fields.h"

#include "dialogs/character_edit.h"
#include "editor/page_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace skarvion {

namespace {

// Pixel width of each one-character field.
constexpr int FieldWidth = 22;

} // namespace

ContactIdFields::ContactIdFields(const std::array<const char*, 4>& groupPrefixes, QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t g = 0; g < ContactIdGroups.size(); ++g) {
        const ContactIdGroup& group = ContactIdGroups[g];
        auto* heading = new QLabel(this);
        headings_[g] = heading;
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (int k = 0; k < group.count; ++k) {
            // The flat index is the group's first position plus the offset in it; a group starting
            // at 4 gives its third field index 6 and the name prefix + "3".
            const int index = group.first + k;
            auto* field = NamedControl<CharacterEdit>(
                QString::fromLatin1(groupPrefixes[g]) + QString::number(k + 1), this);
            field->setCharCount(1);
            field->setFixedWidth(FieldWidth);
            field->setAlignment(Qt::AlignCenter);
            fields_[static_cast<std::size_t>(index)] = field;
            row->addWidget(field);
            connect(field, &CharacterEdit::changed, this, [this, index](const QString& text) {
                // The fields hold digits, A..D, "*" and "#": the same in every code page.
                emit characterEdited(index, text.toStdString());
            });
        }
        row->addStretch(1);
        const int column = static_cast<int>(g);
        grid->addWidget(heading, 0, column);
        grid->addLayout(row, 1, column);
    }
    // A stretchy column after the last group keeps the groups packed to the left.
    grid->setColumnStretch(static_cast<int>(ContactIdGroups.size()), 1);
}

void ContactIdFields::showCode(const LanguageTexts& texts, const Text& eventCode) {
    for (std::size_t g = 0; g < ContactIdGroups.size(); ++g)
        headings_[g]->setText(uiText(texts, ContactIdGroups[g].captionKey));
    // Each field gets the character that EventCodeCharacter reads at its position in the code.
    for (int index = 0; index < EventCodeLength; ++index) {
        fields_[static_cast<std::size_t>(index)]->setText(
            QString(QChar::fromLatin1(EventCodeCharacter(eventCode, index))));
    }
}

void ContactIdFields::focusAfter(int index) {
    // The field at index EventCodeLength - 1 has no successor, so it keeps the focus.
    if (index + 1 >= EventCodeLength) return;
    CharacterEdit* next = fields_[static_cast<std::size_t>(index + 1)];
    next->setFocus(Qt::OtherFocusReason);
    // The next field's text is selected, so a typed character replaces it.
    next->selectAll();
}

} // namespace skarvion
