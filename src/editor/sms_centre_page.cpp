/*
 * Edits the SMS centre number in a CharacterEdit given digits and plus and 32 characters. Each
 * change is converted with SmsCentreFromField and stored only when it differs from the model;
 * fill() shows the stored number decoded from Windows-1251, and showing the page hands focus to
 * the field with its text selected.
 */
#include "editor/sms_centre_page.h"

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

constexpr int CentreNumberLength = 32;

} // namespace

SmsCentrePage::SmsCentrePage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("Label1"), this)),
      field_(NamedControl<CharacterEdit>(QStringLiteral("EditSMSCentre"), this)),
      description_(DescriptionList(QStringLiteral("ListBox10"), this)) {
    field_->setCharString(QStringLiteral("1234567890+"));
    field_->setCharCount(CentreNumberLength);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(description_, 1);
    connect(field_, &CharacterEdit::changed, this, [this](const QString& text) {
        // The field's text goes through std::string before SmsCentreFromField turns it into the
        // model's Text.
        const Text number = SmsCentreFromField(text.toStdString());
        // An unchanged number makes no EditModel call at all.
        if (number == this->context().model.SmsCentreNumber) return;
        EditModel(this->context(), [&](ConfigurationModel& m) { m.SmsCentreNumber = number; });
    });
}

void SmsCentrePage::fill() {
    PageUpdateGuard guard(context());
    label_->setText(uiText(context().texts, "LIST_CAPT_SMS_C"));
    ShowDescription(*description_, context().texts, "LIST_DESCR_SMS_CENTR");
    field_->setText(FromWindows1251(context().model.SmsCentreNumber));
}

void SmsCentrePage::showEvent(QShowEvent* event) {
    EditorPage::showEvent(event);
    FocusFieldWhenShown(context(), field_, [field = field_] { field->selectAll(); });
}

} // namespace skarvion
