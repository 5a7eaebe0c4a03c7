/*
 * Builds a PhoneAsker: a callable that shows one phone dialog, made on first use over the owner's
 * window and filled from the question. It returns the typed number, or nothing on cancel or once
 * the owner is gone.
 */
#include "editor/phone_asker.h"

#include "dialogs/phone_dialog.h"
#include "model/windows1251.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace skarvion {

PhoneAsker DialogPhoneAsker(QWidget* parent, const LanguageTexts& texts) {
    // Copies of the asker share this one dialog, and a new one is made once the QPointer turns
    // null.
    auto dialog = std::make_shared<QPointer<PhoneDialog>>();
    QPointer<QWidget> owner(parent);
    // texts is held by reference, so it must outlive the asker.
    return [dialog, owner, &texts](const PhoneQuestion& question) -> std::optional<Text> {
        if (!owner) return std::nullopt;
        if (!*dialog) *dialog = new PhoneDialog(owner->window());
        PhoneDialog& phone = **dialog;
        phone.prepare(texts, FromWindows1251(question.number), question.required);
        if (question.labelKey) {
            if (auto* label = phone.findChild<QLabel*>(QStringLiteral("LabelPhone")))
                label->setText(uiText(texts, question.labelKey));
        }
        if (phone.exec() != QDialog::Accepted) return std::nullopt;
        // The field holds digits and "+" only, which every code page shares.
        return phone.phoneNumber().toStdString();
    };
}

} // namespace skarvion
