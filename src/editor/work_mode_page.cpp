/*
 * Builds the work mode page from named controls, lays them out and wires their signals to handlers
 * that change the model through EditModel and the rules of work_mode_rules. fill() writes the
 * translated texts and the model's values into the controls while a PageUpdateGuard is held; the
 * handlers return early when the value shown already matches the model's, so filling the page
 * writes nothing back. Changing the mode asks the user first, then changes the tree's branches and
 * refills the page, since the switch resets inputs and outputs. The four account fields each take
 * one digit: eventFilter clears a field before a digit is typed, and onAccountEdited stores the
 * digit and moves the focus on.
 */
#include "editor/work_mode_page.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"
#include "dialogs/validated_line_edit.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/tree_expansion.h"
#include "editor/work_mode_rules.h"
#include "model/model_operations.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// The number of account fields; fill() shows only this many leading characters of TestEventCode.
constexpr int AccountDigits = 4;

// Puts "- " before the translated text, for the two mode buttons.
QString dashed(const LanguageTexts& texts, const char* key) {
    return QStringLiteral("- ") + uiText(texts, key);
}

// Draws a control's text in the window text colour, or greyed.
void showGreyed(QWidget* widget, bool greyed) {
    // Starts from the parent's palette, so a control that is no longer greyed gets the parent's
    // normal colours back rather than keeping a greyed palette set earlier.
    QPalette palette = widget->parentWidget()->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        // The active colour of each role is replaced by its Disabled-group colour, while the
        // control itself stays enabled and still takes input; only its look changes.
        if (greyed) palette.setColor(role, palette.color(QPalette::Disabled, role));
    }
    widget->setPalette(palette);
}

} // namespace

// The order of the member initialisers matters: numberField and upDown put their controls inside
// panelBox_, and each up-down is tied to the field set just before it, so panelBox_ and each field
// must already exist.
WorkModePage::WorkModePage(EditorContext& context)
    : EditorPage(context), heading_(HeadingLabel(QStringLiteral("WorkModeCaptLabel"), this)),
      standaloneButton_(NamedControl<QRadioButton>(QStringLiteral("SKRModeRButton"), this)),
      panelButton_(NamedControl<QRadioButton>(QStringLiteral("CPModeRButton"), this)),
      panelBox_(NamedControl<QGroupBox>(QStringLiteral("CPModeGBox"), this)),
      entryLabel_(NamedControl<QLabel>(QStringLiteral("LabelTimeIn"), panelBox_)),
      exitLabel_(NamedControl<QLabel>(QStringLiteral("LabelTimeOut"), panelBox_)),
      entryUnit_(NamedControl<QLabel>(QStringLiteral("LabelTI10"), panelBox_)),
      exitUnit_(NamedControl<QLabel>(QStringLiteral("LabelTO10"), panelBox_)),
      entryField_(numberField(QStringLiteral("ENUmInTime"), 0, MaxEntryTime, 3)),
      entryUpDown_(upDown(QStringLiteral("UpDownInTime"), entryField_)),
      exitField_(numberField(QStringLiteral("ENUmOutTime"), MinExitTime, MaxExitTime, 3)),
      exitUpDown_(upDown(QStringLiteral("UpDownOutTime"), exitField_)),
      armingBox_(NamedControl<QGroupBox>(QStringLiteral("Gbpostan"), panelBox_)),
      armByInput_(NamedControl<QRadioButton>(QStringLiteral("Rbpost1"), armingBox_)),
      armByKey_(NamedControl<QRadioButton>(QStringLiteral("Rbpost2"), armingBox_)),
      sirenLabel_(NamedControl<QLabel>(QStringLiteral("Label42"), panelBox_)),
      minutesLabel_(NamedControl<QLabel>(QStringLiteral("LabelMin"), panelBox_)),
      secondsLabel_(NamedControl<QLabel>(QStringLiteral("LabelSec"), panelBox_)),
      minutesField_(numberField(QStringLiteral("EditMinCP"), 0, MaxSirenMinutes, 2)),
      minutesUpDown_(upDown(QStringLiteral("UpDownMinCP"), minutesField_)),
      secondsField_(numberField(QStringLiteral("EditSecCP"), 0, MaxSirenSeconds, 2)),
      secondsUpDown_(upDown(QStringLiteral("UpDownSecCP"), secondsField_)),
      accountLabel_(NamedControl<QLabel>(QStringLiteral("Lnomob"), this)),
      notes_(NamedControl<FormattedList>(QStringLiteral("ExtensionList32"), this)),
      ask_([this](const char* questionKey) {
          // ask_ uses the context's askYesNo when one is set; otherwise it shows a Yes/No message
          // box whose default button is No, so pressing Enter keeps the current mode.
          const LanguageTexts& texts = this->context().texts;
          if (this->context().askYesNo) return this->context().askYesNo(questionKey);
          return QMessageBox::question(window(), uiText(texts, "MESSAGE_MEGA_CAPTION_QWEST"),
                                       uiText(texts, questionKey),
                                       QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No) == QMessageBox::Yes;
      }) {
    // The group makes the two mode buttons exclusive; the arming buttons are exclusive because
    // they share armingBox_ as parent.
    auto* modes = new QButtonGroup(this);
    modes->addButton(standaloneButton_);
    modes->addButton(panelButton_);

    auto* arming = new QVBoxLayout(armingBox_);
    arming->addWidget(armByInput_);
    arming->addWidget(armByKey_);

    // Rows 0 and 1 hold the entry and exit delays, the arming box spans both rows in column 5, and
    // column 4 stretches to push it to the right; row 2 holds the siren time across all six
    // columns.
    auto* grid = new QGridLayout(panelBox_);
    grid->addWidget(entryLabel_, 0, 0);
    grid->addWidget(entryField_, 0, 1);
    grid->addWidget(entryUpDown_, 0, 2);
    grid->addWidget(entryUnit_, 0, 3);
    grid->addWidget(exitLabel_, 1, 0);
    grid->addWidget(exitField_, 1, 1);
    grid->addWidget(exitUpDown_, 1, 2);
    grid->addWidget(exitUnit_, 1, 3);
    grid->addWidget(armingBox_, 0, 5, 2, 1);
    auto* siren = new QHBoxLayout;
    siren->addWidget(sirenLabel_);
    for (QWidget* w : std::initializer_list<QWidget*>{minutesLabel_, minutesField_, minutesUpDown_,
                                                      secondsLabel_, secondsField_, secondsUpDown_})
        siren->addWidget(w);
    siren->addStretch(1);
    grid->addLayout(siren, 2, 0, 1, 6);
    grid->setColumnStretch(4, 1);

    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(accountLabel_);
    // Each account field is named Ecid1 to Ecid4, holds at most one character and accepts only a
    // single digit or nothing; its key presses pass through eventFilter first, and its textChanged
    // handler is given the 1-based position.
    for (int i = 0; i < AccountDigits; ++i) {
        auto* field = NamedControl<QLineEdit>(QStringLiteral("Ecid%1").arg(i + 1), this);
        field->setMaxLength(1);
        field->setFixedWidth(24);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), field));
        field->installEventFilter(this);
        account_[static_cast<std::size_t>(i)] = field;
        accountRow->addWidget(field);
        connect(field, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { onAccountEdited(i + 1, text); });
    }
    accountRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(standaloneButton_);
    layout->addWidget(panelButton_);
    layout->addWidget(panelBox_);
    layout->addLayout(accountRow);
    layout->addWidget(notes_, 1);

    // toggled fires both for the button turned on and for the one turned off, so the handlers act
    // only when checked is true.
    connect(standaloneButton_, &QRadioButton::toggled, this,
            [this](bool on) { onModeChosen(StandaloneMode, on); });
    connect(panelButton_, &QRadioButton::toggled, this,
            [this](bool on) { onModeChosen(ControlPanelMode, on); });
    connect(armByInput_, &QRadioButton::toggled, this,
            [this](bool on) { onArmingChosen(true, on); });
    connect(armByKey_, &QRadioButton::toggled, this,
            [this](bool on) { onArmingChosen(false, on); });
    // The four number fields share editNumber, which compares the value shown with the model's
    // before asking the rules to store it.
    connect(entryField_, &NumberEdit::changed, this, [this](int n) {
        editNumber(n, this->context().model.EntryTime,
                   [n](ConfigurationModel& m) { SetEntryTime(m, n); });
    });
    connect(exitField_, &NumberEdit::changed, this, [this](int n) {
        editNumber(n, this->context().model.ExitTime,
                   [n](ConfigurationModel& m) { SetExitTime(m, n); });
    });
    connect(minutesField_, &NumberEdit::changed, this, [this](int n) {
        editNumber(n, this->context().model.SirenMinutes,
                   [n](ConfigurationModel& m) { SetSirenMinutes(m, n); });
    });
    connect(secondsField_, &NumberEdit::changed, this, [this](int n) {
        editNumber(n, this->context().model.SirenSeconds,
                   [n](ConfigurationModel& m) { SetSirenSeconds(m, n); });
    });
}

// The limits are set as unsigned numbers; every caller passes limits of 0 or more.
NumberEdit* WorkModePage::numberField(const QString& name, int lowest, int highest, int digits) {
    auto* field = NamedControl<NumberEdit>(name, panelBox_);
    field->setNumberCount(digits);
    field->setMaxNumber(static_cast<unsigned>(highest));
    field->setMinNumber(static_cast<unsigned>(lowest));
    field->setFixedWidth(40);
    return field;
}

UpDown* WorkModePage::upDown(const QString& name, NumberEdit* field) {
    auto* arrows = NamedControl<UpDown>(name, panelBox_);
    arrows->setAssociate(field);
    arrows->setFixedWidth(16);
    return arrows;
}

// Sets every text and value from the model and the language texts; onModeChosen ignores the
// toggles this causes while the page is updating, and the other handlers find the value equal to
// the model's.
void WorkModePage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    const ConfigurationModel& m = context().model;
    heading_->setText(uiText(texts, "TREEWORK_MODE"));
    standaloneButton_->setText(dashed(texts, "CP_DOPPARAM_WMVAL1"));
    panelButton_->setText(dashed(texts, "CP_DOPPARAM_WMVAL2"));
    panelBox_->setTitle(QStringLiteral("  ") + uiText(texts, "CP_DOPPARAM_CAPT2") +
                        QStringLiteral("  "));
    entryLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL3"));
    exitLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL4"));
    entryUnit_->setText(uiText(texts, "CP_DOPPARAM_WMVAL5"));
    exitUnit_->setText(uiText(texts, "CP_DOPPARAM_WMVAL5"));
    sirenLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL9") + QStringLiteral("  "));
    minutesLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL7"));
    secondsLabel_->setText(uiText(texts, "CP_DOPPARAM_WMVAL8"));
    armingBox_->setTitle(uiText(texts, "PAGE_ARMING_WAY"));
    // Reuses a numbered text, with its %d replaced by 1, to name input 1.
    armByInput_->setText(uiText(texts, "CAPTIONPAGESMSTEXTEx4").replace(QStringLiteral("%d"), "1") +
                         QLatin1Char(' '));
    armByKey_->setText(uiText(texts, "PAGE_ARMING_KEY"));
    accountLabel_->setText(uiText(texts, "REP_CIDVAL1") + QLatin1Char(':'));

    // Only the button of the current mode is checked; the button group clears the other. The
    // control-panel settings are shown only in control-panel mode.
    const bool panel = m.OperatingMode == ControlPanelMode;
    (panel ? panelButton_ : standaloneButton_)->setChecked(true);
    panelBox_->setVisible(panel);

    // While input 2 is a walk-through zone there is no entry delay to set.
    const bool entryApplies = EntryTimeApplies(m);
    entryField_->setNumber(ShownEntryTime(m));
    entryField_->setEnabled(entryApplies);
    entryUpDown_->setEnabled(entryApplies);
    exitField_->setNumber(m.ExitTime);
    minutesField_->setNumber(m.SirenMinutes);
    secondsField_->setNumber(m.SirenSeconds);
    // When the siren time is disabled these controls are drawn greyed but stay editable.
    for (QWidget* w : std::initializer_list<QWidget*>{minutesField_, secondsField_, minutesLabel_,
                                                      secondsLabel_})
        showGreyed(w, !m.SirenTimeEnabled);

    // Field i shows character i of TestEventCode, converted from Windows-1251; fields past the end
    // of the code are emptied. For example, the code "12" gives the fields "1", "2", "" and "".
    for (int i = 0; i < AccountDigits; ++i) {
        const auto index = static_cast<std::size_t>(i);
        account_[index]->setText(index < m.TestEventCode.size()
                                     ? FromWindows1251(m.TestEventCode.substr(index, 1))
                                     : QString());
    }
    (ArmingByInput1(m) ? armByInput_ : armByKey_)->setChecked(true);

    FillListFromText(*notes_, texts.text("PAGE_WORK_MODE_NOTES"));
}

// After a successful change the seconds field is shown again from the model. For example, with a
// siren time of 1:00, setting the minutes to 0 leaves 0:00, which the rules turn into 0:01, so the
// field changes from 0 to 1.
template <typename Change> void WorkModePage::editNumber(int shown, Byte current, Change change) {
    if (shown == current) return;
    if (!EditModel(context(), change)) return;
    // The rules may keep a different value (the siren time is never 0:00).
    PageUpdateGuard guard(context());
    if (secondsField_->number() != context().model.SirenSeconds)
        secondsField_->setNumber(context().model.SirenSeconds);
}

// The toggle that unchecks a button, toggles caused by fill() and choosing the mode already set
// all do nothing. When the user declines, fill() puts the check back on the mode that is kept.
void WorkModePage::onModeChosen(Byte mode, bool checked) {
    if (!checked || context().PageUpdating || context().model.OperatingMode == mode) return;
    if (!ModeChangeAgreed(context().model, mode, ask_)) {
        fill(); // the buttons show the mode kept
        return;
    }
    if (!EditModel(context(), [mode](ConfigurationModel& m) { SetOperatingMode(m, mode); })) return;
    context().treeStatesChanged();
    // In control-panel mode the work mode branch of the tree is expanded and the arming record of
    // the report branch is collapsed; in standalone mode the work mode branch is collapsed.
    if (mode == ControlPanelMode) {
        SetTreeBranchExpanded(this, KindWorkMode, 0, true);
        SetTreeBranchExpanded(this, KindReport, ArmingRecord, false);
    } else {
        SetTreeBranchExpanded(this, KindWorkMode, 0, false);
    }
    // Refilling shows or hides the control-panel settings and shows the values the mode change
    // reset.
    fill();
}

// Acts only on the button turned on, and only when it differs from the arming source stored in the
// model.
void WorkModePage::onArmingChosen(bool byInput1, bool checked) {
    if (!checked || ArmingByInput1(context().model) == byInput1) return;
    if (!EditModel(context(),
                   [byInput1](ConfigurationModel& m) { SetArmingByInput1(m, byInput1); }))
        return;
    context().treeStatesChanged();
}

// An empty text, left when eventFilter clears the field or Backspace deletes the digit, writes
// nothing. position is 1-based, so account_[position] is the next field: after the second digit
// the focus moves to the third, and after the fourth it stays.
void WorkModePage::onAccountEdited(int position, const QString& text) {
    if (text.isEmpty()) return;
    const char digit = static_cast<char>(text.front().toLatin1());
    if (!EditModel(context(),
                   [&](ConfigurationModel& m) { SetAccountCharacter(m, position, digit); }))
        return;
    if (position < AccountDigits) account_[static_cast<std::size_t>(position)]->setFocus();
}

// The account fields hold one digit each: a typed digit replaces it.
bool WorkModePage::eventFilter(QObject* watched, QEvent* event) {
    // For a key press in an account field other than Enter, a key AccountKeyAccepted rejects is
    // swallowed. An accepted digit first empties the field, so with a maximum length of 1 it
    // replaces the old digit instead of being refused; Backspace is let through unchanged. Every
    // other event goes to the base class.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<QChar> typed = typedCharacter(*key);
        if (typed && *typed != EnterKey) {
            if (!AccountKeyAccepted(*typed)) return true;
            if (*typed != BackspaceKey) field->clear();
        }
    }
    return EditorPage::eventFilter(watched, event);
}

} // namespace skarvion
