/*
 * Edits the SIM PIN in a four-digit character field and writes each change to the model through
 * EditModel. fill shows the stored PIN, and moving the pointer over the page focuses the field
 * unless the keyboard is in the tree.
 */
#include "editor/pin_page.h"

#include "dialogs/character_edit.h"
#include "editor/device_code_rules.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"

#include <QLabel>
#include <QVBoxLayout>

namespace skarvion {

namespace {

constexpr int PinLength = 4;

} // namespace

PinPage::PinPage(EditorContext& context)
    : EditorPage(context), heading_(HeadingLabel(QStringLiteral("Label5"), this)),
      label_(NamedControl<QLabel>(QStringLiteral("Label2"), this)),
      field_(NamedControl<CharacterEdit>(QStringLiteral("EditPin"), this)),
      description_(DescriptionList(QStringLiteral("ListBox8"), this)) {
    field_->setCharString(QStringLiteral("1234567890"));
    field_->setCharCount(PinLength);
    field_->setFixedWidth(60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(description_, 1);
    connect(field_, &CharacterEdit::changed, this, [this](const QString& text) {
        const Text pin = PinCodeFromField(text.toStdString());
        // An unchanged PIN makes no edit, so reporting the stored value again records nothing.
        if (pin == this->context().model.PinCode) return;
        EditModel(this->context(), [&](ConfigurationModel& m) { m.PinCode = pin; });
    });
}

void PinPage::fill() {
    PageUpdateGuard guard(context());
    heading_->setText(uiText(context().texts, "TREEPIN"));
    label_->setText(uiText(context().texts, "LIST_CAPT_PIN_C"));
    ShowDescription(*description_, context().texts, "LIST_DESCR_PIN");
    // Shows at most the first four characters; a shorter stored PIN is shown as it is.
    field_->setText(FromWindows1251(context().model.PinCode.substr(0, PinLength)));
}

void PinPage::enterEvent(QEnterEvent* event) {
    EditorPage::enterEvent(event);
    // While the keyboard works in the tree, the pointer does not take focus away from it.
    if (KeyboardInTree(context())) return;
    field_->setFocus(Qt::MouseFocusReason);
    field_->selectAll();
}

} // namespace skarvion
