/*
 * Builds the phone dialog around a CharacterEdit limited to phone characters and length. OK and
 * Cancel are enabled as phoneDialogButtons decides from the strict flag, the number recorded at
 * show time and the current text. prepare sets texts, number and strictness before exec. Enter,
 * Escape and the window's close are checked against the same button states, so a disabled button
 * also blocks its key or close.
 */
#include "dialogs/phone_dialog.h"

#include "dialogs/character_edit.h"
#include "dialogs/phone_entry_rules.h"
#include "locale/language_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skarvion {

PhoneDialog::PhoneDialog(QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), field_(new CharacterEdit(this)) {
    setObjectName(QStringLiteral("PhoneDialog"));
    label_->setObjectName(QStringLiteral("LabelPhone"));
    field_->setObjectName(QStringLiteral("EditPhone"));
    // The allowed characters and the length both come from phone_entry_rules.
    field_->setCharString(QString::fromUtf16(PhoneCharString));
    field_->setCharCount(PhoneEntryLength);
    label_->setBuddy(field_);

    // Enter in the field is handled by the field's own report, so neither
    // button takes Enter as the default.
    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(QDialogButtonBox::Ok);
    okButton_->setObjectName(QStringLiteral("OKBtn"));
    cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton_->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {okButton_, cancelButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &PhoneDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PhoneDialog::reject);
    connect(field_, &CharacterEdit::changed, this, &PhoneDialog::updateButtons);
    // Enter goes through acceptIfAllowed, so it does nothing while OK is disabled.
    connect(field_, &CharacterEdit::pressEnter, this, &PhoneDialog::acceptIfAllowed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs after both buttons exist, because updateButtons uses them. It gives the window its
    // non-strict flags and first button states.
    setStrict(false);
}

void PhoneDialog::prepare(const LanguageTexts& texts, const QString& number, bool strict) {
    setWindowTitle(uiText(texts, "F7_EPHON_CAPTION"));
    // An empty number asks to enter one; otherwise the label asks to edit it.
    label_->setText(uiText(texts, number.isEmpty() ? "F7_EPHON_ENT_PHON" : "F7_EPHON_EDT_PHON"));
    field_->setText(number);
    // Runs after the field's text is set, so the button states reflect the new number.
    setStrict(strict);
}

void PhoneDialog::setStrict(bool strict) {
    strict_ = strict;
    // A phone that must be entered offers no close box and no system menu.
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (!strict) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // setWindowFlags hides a shown window, so a window that was visible is shown again.
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) show();
    updateButtons();
}

QString PhoneDialog::phoneNumber() const {
    return field_->text();
}

void PhoneDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The starting number is taken at every show, so Cancel is judged against the number the
    // dialog opened with, not an earlier one.
    initialNumber_ = field_->text();
    updateButtons();
    field_->setFocus();
    field_->selectAll();
}

void PhoneDialog::updateButtons() {
    const PhoneDialogButtons state = phoneDialogButtons(strict_, initialNumber_, field_->text());
    okButton_->setEnabled(state.ok);
    cancelButton_->setEnabled(state.cancel);
}

void PhoneDialog::acceptIfAllowed() {
    if (okButton_->isEnabled()) accept();
}

void PhoneDialog::reject() {
    // Escape and the window manager's close come here too.
    if (cancelButton_->isEnabled()) QDialog::reject();
}

std::optional<QString> askPhoneNumber(PhoneDialog& dialog, const LanguageTexts& texts,
                                      const QString& number, bool strict) {
    dialog.prepare(texts, number, strict);
    // Cancel, Escape or close gives no value.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.phoneNumber();
}

} // namespace skarvion
