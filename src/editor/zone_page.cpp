/*
 * Shows the zone type and swinger count of the current input when that input is 1 to 4. fill()
 * sets the texts, then takes from ZoneTypeChoices which type buttons are enabled and which one is
 * checked; the handlers change the model through EditModel only when the chosen value differs from
 * the stored one. For any other input only the texts are set and the handlers do nothing.
 */
#include "editor/zone_page.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/zone_rules.h"
#include "model/model_operations.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Indexed by zone type: button i gets key i.
const char* const zoneCaptionKeys[ZoneTypeCount] = {"CP_DOPPARAM_WMVAL10", "CP_DOPPARAM_WMVAL11",
                                                    "CP_DOPPARAM_WMVAL12", "CP_DOPPARAM_WMVAL13"};

QString dashed(const LanguageTexts& texts, const char* key) {
    return QStringLiteral("- ") + uiText(texts, key);
}

} // namespace

// armingButton_ belongs to the button group but is always hidden and has no handler; the type
// buttons follow it in the layout.
ZonePage::ZonePage(EditorContext& context)
    : EditorPage(context), heading_(HeadingLabel(QStringLiteral("CaptDopLabel"), this)),
      typeLabel_(NamedControl<QLabel>(QStringLiteral("Label40"), this)),
      armingButton_(NamedControl<QRadioButton>(QStringLiteral("RBtypez0"), this)),
      swingerLabel_(NamedControl<QLabel>(QStringLiteral("SwingerLabel"), this)),
      swingerField_(NamedControl<NumberEdit>(QStringLiteral("ENumSwinger"), this)),
      swingerUpDown_(NamedControl<UpDown>(QStringLiteral("UpDownSwinger"), this)) {
    swingerField_->setNumberCount(3);
    swingerField_->setMaxNumber(MaxSwingerCount);
    swingerField_->setMinNumber(MinSwingerCount);
    swingerField_->setFixedWidth(40);
    swingerUpDown_->setAssociate(swingerField_);
    swingerUpDown_->setFixedWidth(16);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(typeLabel_);
    auto* group = new QButtonGroup(this);
    group->addButton(armingButton_);
    layout->addWidget(armingButton_);
    // The type buttons are named RBtypez1 to RBtypez4, after armingButton_'s RBtypez0; each passes
    // its 0-based zone type to onZoneChosen.
    for (int type = 0; type < ZoneTypeCount; ++type) {
        auto* button = NamedControl<QRadioButton>(QStringLiteral("RBtypez%1").arg(type + 1), this);
        typeButtons_[static_cast<std::size_t>(type)] = button;
        group->addButton(button);
        layout->addWidget(button);
        connect(button, &QRadioButton::toggled, this,
                [this, type](bool on) { onZoneChosen(type, on); });
    }
    auto* swinger = new QHBoxLayout;
    swinger->addWidget(swingerLabel_);
    swinger->addWidget(swingerField_);
    swinger->addWidget(swingerUpDown_);
    swinger->addStretch(1);
    layout->addLayout(swinger);
    layout->addStretch(1);
    armingButton_->hide();
    connect(swingerField_, &NumberEdit::changed, this, &ZonePage::onSwingerEdited);
}

// Returns the current input when it lies in 1 to 4, otherwise 0, which the other methods treat as
// nothing to show or change.
int ZonePage::input() {
    const int n = context().current.input;
    return n >= 1 && n <= 4 ? n : 0;
}

void ZonePage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    // The heading shows the raw input number even when input() returns 0.
    heading_->setText(uiText(texts, "CP_DOPPARAM_CAPT") + QLatin1Char(' ') +
                      QString::number(context().current.input));
    armingButton_->setText(dashed(texts, "CP_DOPPARAM_WMVAL14"));
    for (int type = 0; type < ZoneTypeCount; ++type)
        typeButtons_[static_cast<std::size_t>(type)]->setText(dashed(texts, zoneCaptionKeys[type]));
    typeLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL6") + QLatin1Char(':'));
    swingerLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL15") + QStringLiteral("    "));
    const int n = input();
    if (n == 0) return;

    armingButton_->hide();
    const ZoneTypeButtons buttons = ZoneTypeChoices(context().model, n);
    QButtonGroup* group = typeButtons_[0]->group();
    // Exclusivity is turned off while the buttons are set: an exclusive group cannot uncheck its
    // checked button, so otherwise no button could be left unchecked when buttons.checked matches
    // no index.
    group->setExclusive(false);
    for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i]->show();
        typeButtons_[i]->setEnabled(buttons.enabled[i]);
        typeButtons_[i]->setChecked(static_cast<int>(i) == buttons.checked);
    }
    group->setExclusive(true);
    swingerField_->setNumber(context().model.input(n).SwingerCount);
}

// Acts only on the button turned on, for an input from 1 to 4, and only when its type differs from
// the one stored.
void ZonePage::onZoneChosen(int type, bool checked) {
    const int n = input();
    if (!checked || n == 0 || context().model.input(n).ZoneType == type) return;
    EditModel(context(),
              [&](ConfigurationModel& m) { SetZoneType(m, n, static_cast<Byte>(type)); });
}

// Writes the new swinger count only when it differs from the one stored for the input.
void ZonePage::onSwingerEdited(int count) {
    const int n = input();
    if (n == 0 || context().model.input(n).SwingerCount == count) return;
    EditModel(context(), [&](ConfigurationModel& m) { SetSwingerCount(m, n, count); });
}

} // namespace skarvion
