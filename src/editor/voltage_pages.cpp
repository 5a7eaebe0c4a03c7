/*
 * Builds the editor pages for the supply-voltage tests: the settings page, the reports page that
 * picks delivery channels, and the DATA and SMS pages built on VoltageChannelPage. Each
 * constructor creates its named controls and layouts once. fill() then sets the language texts and
 * the control states from context().model under a PageUpdateGuard. Control signals change the
 * model through EditModel and leave the rules to the voltage_rules functions such as
 * SetSupplyTestEnabled and SetVoltageChannel. Several panels are disabled and show fixed figures
 * that the model does not hold. After edits that can change which tests or channels are active,
 * the pages call context().treeStatesChanged().
 */
#include "editor/voltage_pages.h"

#include "dialogs/character_edit.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/phone_asker.h"
#include "editor/phone_selector.h"
#include "editor/tree_icons.h"
#include "editor/voltage_rules.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// A read-only field in a disabled panel, showing a fixed value.
QLineEdit* fixedField(const QString& name, const QString& text, QWidget* parent) {
    auto* field = NamedControl<QLineEdit>(name, parent);
    field->setReadOnly(true);
    field->setText(text);
    // The 44-pixel width matches voltageField, so the values line up in the grid column.
    field->setFixedWidth(44);
    return field;
}

// A supply voltage shown in a character field of digits and the comma.
QLineEdit* voltageField(const QString& name, const char* volts, QWidget* parent) {
    auto* field = NamedControl<CharacterEdit>(name, parent);
    // Only digits and the comma are allowed, up to four characters, which covers figures such as
    // "10,5" and "12,0".
    field->setCharString(QStringLiteral("1234567890,"));
    field->setCharCount(4);
    field->setReadOnly(true);
    field->setText(QString::fromLatin1(volts));
    field->setFixedWidth(44);
    return field;
}

// A Contact ID character shown in a one-character field.
CharacterEdit* codeField(const QString& name, QWidget* parent) {
    auto* field = NamedControl<CharacterEdit>(name, parent);
    // Holds one character; VoltageDataPage spreads a Contact ID value over a row of these fields.
    field->setCharCount(1);
    field->setReadOnly(true);
    field->setFixedWidth(22);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// A disabled AND/OR choice that is not tied to the model.
QWidget* fixedCondition(QLabel* label, const char* orName, const char* andName, bool orChecked,
                        QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The label is moved into the panel so that conditionLabel_->parentWidget() later yields this
    // panel, which is how fill finds the buttons again.
    label->setParent(panel);
    auto* orButton = NamedControl<QRadioButton>(QString::fromLatin1(orName), panel);
    auto* andButton = NamedControl<QRadioButton>(QString::fromLatin1(andName), panel);
    (orChecked ? orButton : andButton)->setChecked(true);
    row->addWidget(label);
    row->addWidget(orButton);
    row->addWidget(andButton);
    row->addStretch(1);
    // Disabling the whole panel leaves the fixed choice visible but unchangeable.
    panel->setEnabled(false);
    return panel;
}

void setConditionTexts(QWidget* panel, const LanguageTexts& texts, const char* orName,
                       const char* andName) {
    // The names must be the ones given to fixedCondition for this panel, because findChild looks
    // the buttons up by object name.
    panel->findChild<QRadioButton*>(QString::fromLatin1(orName))->setText(uiText(texts, "LblOr"));
    panel->findChild<QRadioButton*>(QString::fromLatin1(andName))->setText(uiText(texts, "LblAnd"));
}

// Maps a channel bit and its state to the same pictures the tree uses. Any bit other than CLIP or
// DATA gets the SMS pictures, and every branch overwrites the initial value.
QPixmap channelPicture(Byte bit, bool on) {
    TreeIcon icon = TreeIcon::Sms;
    if (bit == MethodClip)
        icon = on ? TreeIcon::Clip : TreeIcon::ClipOff;
    else if (bit == MethodData)
        icon = on ? TreeIcon::Data : TreeIcon::DataOff;
    else
        icon = on ? TreeIcon::Sms : TreeIcon::SmsOff;
    return TreeIconImage(icon).pixmap(16, 16);
}

} // namespace

// Settings.

QLabel* VoltageSettingsPage::caption(const char* name, const char* key, QWidget* parent) {
    // Each caption is stored with its text key so that fill can retranslate all of them in one
    // loop.
    auto* label = NamedControl<QLabel>(QString::fromLatin1(name), parent);
    captions_.push_back({label, key});
    return label;
}

VoltageSettingsPage::VoltageSettingsPage(EditorContext& context) : EditorPage(context) {
    QLabel* heading = HeadingLabel(QStringLiteral("Label38"), this);
    // The heading also goes into captions_, so fill sets its text together with the others.
    captions_.push_back({heading, "TREEVL_TST_SET"});
    batteryBox_ = NamedControl<QCheckBox>(QStringLiteral("EnableDCTestCB"), this);
    mainsBox_ = NamedControl<QCheckBox>(QStringLiteral("EnableACTestCB"), this);
    notes_ = NamedControl<FormattedList>(QStringLiteral("ExtensionList10"), this);

    // The voltages and delays come from FixedSupplyFigures, not from the model. The mains test has
    // no voltages, so its panel only gets the two delay rows.
    const SupplyTestFigures& battery = FixedSupplyFigures(SupplyTest::Battery);
    const SupplyTestFigures& mains = FixedSupplyFigures(SupplyTest::Mains);
    auto* batteryPanel = new QWidget(this);
    auto* batteryGrid = new QGridLayout(batteryPanel);
    // Each row pairs a caption with its field and its unit caption; the loop below puts them into
    // columns 0, 1 and 2.
    const struct {
        const char* label;
        const char* key;
        QLineEdit* field;
        const char* unit;
        const char* unitKey;
    } batteryRows[] = {
        {"ACAlarmVoltLabel", "VOLT_ALARM_VOLTAG",
         voltageField(QStringLiteral("EditLetCh5"), battery.alarmVoltage, batteryPanel),
         "VoltCRLabel1", "VOLT_VOLT_CR"},
        {"ACRestVoltLabel", "VOLT_REST_VOLTAG",
         voltageField(QStringLiteral("EditLetCh7"), battery.restoreVoltage, batteryPanel),
         "VoltCRLabel2", "VOLT_VOLT_CR"},
        {"DCALARMTIMELabel", "VOLT_ALARM_TIME",
         fixedField(QStringLiteral("Edit5"), QString::fromLatin1(battery.alarmDelay), batteryPanel),
         "VoltTimeCRLabel1", "VOLT_TIME_CR"},
        {"DCRestTIMELabel", "VOLT_REST_TIME",
         fixedField(QStringLiteral("Edit6"), QString::fromLatin1(battery.restoreDelay),
                    batteryPanel),
         "VoltTimeCRLabel2", "VOLT_TIME_CR"},
    };
    int row = 0;
    for (const auto& entry : batteryRows) {
        batteryGrid->addWidget(caption(entry.label, entry.key, batteryPanel), row, 0);
        batteryGrid->addWidget(entry.field, row, 1);
        batteryGrid->addWidget(caption(entry.unit, entry.unitKey, batteryPanel), row, 2);
        ++row;
    }
    // Disabled because the figures are fixed; only the check boxes above edit the model.
    batteryPanel->setEnabled(false);

    auto* mainsPanel = new QWidget(this);
    auto* mainsGrid = new QGridLayout(mainsPanel);
    const struct {
        const char* label;
        const char* key;
        const char* field;
        const char* value;
        const char* unit;
    } mainsRows[] = {
        {"ACALARMTIMELabel", "VOLT_ALARM_TIME", "Edit7", mains.alarmDelay, "VoltTimeCRLabel3"},
        {"ACRestTIMELabel", "VOLT_REST_TIME", "Edit8", mains.restoreDelay, "VoltTimeCRLabel4"},
    };
    row = 0;
    for (const auto& entry : mainsRows) {
        mainsGrid->addWidget(caption(entry.label, entry.key, mainsPanel), row, 0);
        mainsGrid->addWidget(fixedField(QString::fromLatin1(entry.field),
                                        QString::fromLatin1(entry.value), mainsPanel),
                             row, 1);
        mainsGrid->addWidget(caption(entry.unit, "VOLT_TIME_CR", mainsPanel), row, 2);
        ++row;
    }
    mainsPanel->setEnabled(false);

    // Row 0 holds the captions, row 1 the check boxes and row 2 the panels, with battery in column
    // 0 and mains in column 1. The stretch on column 2 keeps both columns packed to the left.
    auto* tests = new QGridLayout;
    tests->addWidget(caption("DCCaptLabel", "VOLTAGE_DC_SETCAP", this), 0, 0);
    tests->addWidget(caption("ACCaptLabel", "VOLTAGE_AC_SETCAP", this), 0, 1);
    tests->addWidget(batteryBox_, 1, 0);
    tests->addWidget(mainsBox_, 1, 1);
    tests->addWidget(batteryPanel, 2, 0, Qt::AlignTop);
    tests->addWidget(mainsPanel, 2, 1, Qt::AlignTop);
    tests->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(tests);
    layout->addWidget(notes_, 1);
    // The first argument picks the test: true means the battery (DC) test, false the mains (AC)
    // test.
    connect(batteryBox_, &QCheckBox::toggled, this, [this](bool on) { onTestChecked(true, on); });
    connect(mainsBox_, &QCheckBox::toggled, this, [this](bool on) { onTestChecked(false, on); });
}

void VoltageSettingsPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    for (const Caption& c : captions_)
        c.label->setText(uiText(texts, c.key));
    batteryBox_->setText(uiText(texts, "LIST_CAPT_ENTEST"));
    mainsBox_->setText(uiText(texts, "LIST_CAPT_ENTEST"));
    // Any nonzero flag shows as checked.
    batteryBox_->setChecked(context().model.DcTestEnabled != 0);
    mainsBox_->setChecked(context().model.AcTestEnabled != 0);
    notes_->setLines({texts.text("LIST_DESCR_AC_DC_CPAGE")});
}

void VoltageSettingsPage::onTestChecked(bool battery, bool on) {
    const SupplyTest test = battery ? SupplyTest::Battery : SupplyTest::Mains;
    // The tree is refreshed only when EditModel returns true. Switching off the last enabled test
    // also clears the channels and phones, which changes other tree nodes.
    if (EditModel(context(), [&](ConfigurationModel& m) { SetSupplyTestEnabled(m, test, on); }))
        context().treeStatesChanged();
}

// Reports.

VoltageReportsPage::VoltageReportsPage(EditorContext& context)
    : EditorPage(context), heading_(HeadingLabel(QStringLiteral("VTReportCLabel"), this)),
      reportLabel_(NamedControl<QLabel>(QStringLiteral("LabelVTR1"), this)),
      priorityLabel_(NamedControl<QLabel>(QStringLiteral("LabelVTR2"), this)),
      conditionLabel_(NamedControl<QLabel>(QStringLiteral("LabelVTR3"), this)),
      dtmfBox_(NamedControl<QCheckBox>(QStringLiteral("AC_DC_CBox3"), this)),
      ask_(DialogPhoneAsker(this, context.texts)) {
    // The rows are in the same order as channels_ (SMS, CLIP, DATA), so index r refers to the same
    // channel in both.
    const struct {
        Byte bit;
        const char* box;
        const char* caption;
        const char* picture;
    } rows[] = {{MethodSms, "AC_DC_CBox4", "SMS", "TVoltImage3"},
                {MethodClip, "AC_DC_CBox1", "CLIP", "TVoltImage1"},
                {MethodData, "AC_DC_CBox2", "DATA", "TVoltImage2"}};
    auto* grid = new QGridLayout;
    grid->addWidget(reportLabel_, 0, 1);
    grid->addWidget(priorityLabel_, 0, 2, 1, 4);
    auto* priorities = new QWidget(this);
    auto* priorityGrid = new QGridLayout(priorities);
    priorityGrid->setContentsMargins(0, 0, 0, 0);
    // Three channel rows plus a fourth row for DTMF.
    constexpr int Rows = 4;
    for (int r = 0; r < Rows; ++r) {
        if (r < 3) {
            auto* box = NamedControl<QCheckBox>(QString::fromLatin1(rows[r].box), this);
            box->setText(QString::fromLatin1(rows[r].caption));
            auto* picture = NamedControl<QLabel>(QString::fromLatin1(rows[r].picture), this);
            channels_[static_cast<std::size_t>(r)] = {rows[r].bit, box, picture};
            grid->addWidget(picture, r + 1, 0);
            grid->addWidget(box, r + 1, 1);
        } else {
            dtmfBox_->setText(QStringLiteral("DTMF"));
            grid->addWidget(dtmfBox_, r + 1, 1);
        }
        // The priorities of the supply test reports are fixed in the device.
        for (int column = 0; column < Rows; ++column) {
            auto* fixed = new QCheckBox(priorities);
            // Only the diagonal box is checked, so each row shows its own fixed priority: the SMS
            // row has the first column checked and the DTMF row the fourth.
            fixed->setChecked(column == r);
            priorityGrid->addWidget(fixed, r, column);
        }
    }
    priorities->setEnabled(false);
    // The priority boxes span grid rows 1 to 4 and columns 2 to 5, beside the channel rows.
    grid->addWidget(priorities, 1, 2, Rows, 4);
    grid->setColumnStretch(6, 1);
    // channels_[1] is CLIP because of the rows order; it also gets no handler in the loop below.
    channels_[1].box->setEnabled(false); // no control sets CLIP
    dtmfBox_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(grid);
    layout->addWidget(
        fixedCondition(conditionLabel_, "RButtonVTR_OR", "RButtonVTR_AND", false, this));
    layout->addStretch(1);
    for (const Channel& channel : channels_) {
        // Only SMS and DATA reach onChannelChecked, which are the only bits SetVoltageChannel acts
        // on.
        if (channel.bit == MethodClip) continue;
        const Byte bit = channel.bit;
        connect(channel.box, &QCheckBox::toggled, this,
                [this, bit](bool checked) { onChannelChecked(bit, checked); });
    }
}

void VoltageReportsPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    heading_->setText(uiText(texts, "TREEVL_TST_REP"));
    reportLabel_->setText(uiText(texts, "RER_REPVAL1"));
    priorityLabel_->setText(uiText(texts, "LblPriority"));
    conditionLabel_->setText(uiText(texts, "LblCondition"));
    // conditionLabel_'s parent is the panel that fixedCondition built.
    setConditionTexts(conditionLabel_->parentWidget(), texts, "RButtonVTR_OR", "RButtonVTR_AND");
    showChannels();
}

void VoltageReportsPage::showChannels() {
    for (const Channel& channel : channels_) {
        // The boxes are read back from the VoltMethods bit set, CLIP included, so even the
        // disabled CLIP box and its picture follow the model.
        const bool on = (context().model.VoltMethods & channel.bit) != 0;
        channel.box->setChecked(on);
        channel.picture->setPixmap(channelPicture(channel.bit, on));
    }
}

void VoltageReportsPage::onChannelChecked(Byte bit, bool checked) {
    // SetVoltageChannel's own result is discarded inside the lambda; when EditModel returns false,
    // the page and the tree are left as they are.
    if (!EditModel(context(),
                   [&](ConfigurationModel& m) { SetVoltageChannel(m, bit, checked, ask_); }))
        return;
    {
        // A channel that got no phone shows unchecked again.
        PageUpdateGuard guard(context());
        // Unchecking a channel or failing to get a phone can leave a box whose state differs from
        // VoltMethods; re-reading all channels puts the boxes and pictures back in step. The inner
        // scope ends the guard before the tree is told.
        showChannels();
    }
    context().treeStatesChanged();
}

// DATA and SMS.

const VoltageChannelSpec VoltageDataSpec{MethodData,
                                         "VoltDATALabelCap",
                                         "VOLT_DATA_CAPT",
                                         {"VT_DATACBox1", "VT_DATACBox2"},
                                         {"Label35", "Label36"},
                                         "VDATA_RDAC_CBox",
                                         "VDATA_RDDC_CBox",
                                         &ConfigurationModel::AcDataNoRestore,
                                         &ConfigurationModel::DcDataNoRestore};

const VoltageChannelSpec VoltageSmsSpec{MethodSms,
                                        "VoltSMSCaptLabel",
                                        "VOLT_SMS_CAPT",
                                        {"VoltSMSCBox1", "VoltSMSCBox2"},
                                        {"Label110", "Label111"},
                                        "VoltSMS_RMAC_CBox",
                                        "VoltSMS_RMDC_CBox",
                                        &ConfigurationModel::AcSmsNoRestore,
                                        &ConfigurationModel::DcSmsNoRestore};

// spec_ stores a reference; VoltageDataPage and VoltageSmsPage pass the namespace-scope constants,
// which outlive any page.
VoltageChannelPage::VoltageChannelPage(EditorContext& context, const VoltageChannelSpec& entry)
    : EditorPage(context), spec_(entry),
      heading_(HeadingLabel(QString::fromLatin1(entry.headingName), this)),
      mainsBox_(NamedControl<QCheckBox>(QString::fromLatin1(entry.mainsBoxName), this)),
      batteryBox_(NamedControl<QCheckBox>(QString::fromLatin1(entry.batteryBoxName), this)),
      extras_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* phones = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        const auto index = static_cast<std::size_t>(i);
        labels_[index] = NamedControl<QLabel>(QString::fromLatin1(entry.labelNames[index]), this);
        selectors_[index] =
            NamedControl<PhoneSelector>(QString::fromLatin1(entry.selectorNames[index]), this,
                                        PhoneSelectorRule{PhoneBookSize, i > 0, false});
        phones->addWidget(labels_[index], 0, i);
        phones->addWidget(selectors_[index], 1, i);
        // Selector index 0 or 1 becomes phone number 1 or 2, the numbering VoltagePhone expects.
        connect(selectors_[index], &PhoneSelector::slotChosen, this,
                [this, i](int slot) { onPhoneChosen(i + 1, slot); });
    }
    phones->setColumnStretch(2, 1);
    layout->addLayout(phones);
    layout->addWidget(mainsBox_);
    layout->addWidget(batteryBox_);
    layout->addWidget(extras_, 1);
    // Member pointers let one lambda body write either restore flag.
    const std::pair<QCheckBox*, Flag ConfigurationModel::*> boxes[] = {
        {mainsBox_, entry.mainsNoRestore}, {batteryBox_, entry.batteryNoRestore}};
    for (const auto& [box, field] : boxes) {
        connect(box, &QCheckBox::toggled, this, [this, field = field](bool checked) {
            // If the flag already matches, nothing is edited. The setChecked calls in fill, which
            // emit toggled when the state changes, therefore bring about no model edit.
            if (this->context().model.*field == (checked ? 1 : 0)) return;
            EditModel(this->context(), [&](ConfigurationModel& m) { m.*field = checked ? 1 : 0; });
        });
    }
}

void VoltageChannelPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    heading_->setText(uiText(texts, spec_.headingKey));
    for (int i = 0; i < 2; ++i)
        labels_[static_cast<std::size_t>(i)]->setText(uiText(texts, "SMS_REP_PHON") +
                                                      QStringLiteral(" %1").arg(i + 1));
    mainsBox_->setText(uiText(texts, "VOLT_AC_DIS_RMES"));
    batteryBox_->setText(uiText(texts, "VOLT_DC_DIS_RMES"));
    // Before loading, an empty first phone with a set second one is moved up: references 0 and 5
    // become 5 and 0. The references point into the model passed to the lambda.
    FillInModel(context(), [&](ConfigurationModel& m) {
        CompactPhonePair(VoltagePhone(m, spec_.channel, 1), VoltagePhone(m, spec_.channel, 2));
        for (int which = 1; which <= 2; ++which)
            selector(which)->load(m, texts, VoltagePhone(m, spec_.channel, which));
    });
    const ConfigurationModel& m = context().model;
    mainsBox_->setChecked(m.*spec_.mainsNoRestore != 0);
    batteryBox_->setChecked(m.*spec_.batteryNoRestore != 0);
}

void VoltageChannelPage::onPhoneChosen(int which, int slot) {
    // An unchanged choice makes no model edit.
    if (VoltagePhone(context().model, spec_.channel, which) == slot) return;
    EditModel(context(), [&](ConfigurationModel& m) {
        VoltagePhone(m, spec_.channel, which) = static_cast<PhoneRef>(slot);
    });
}

VoltageDataPage::VoltageDataPage(EditorContext& context)
    : VoltageChannelPage(context, VoltageDataSpec),
      conditionLabel_(NamedControl<QLabel>(QStringLiteral("Label61"), extras())) {
    // Zone and partition have no field in the model: they show "0".
    const struct {
        const char* label;
        const char* key;
        const char* prefix;
        int count;
        Text ConfigurationModel::*source;
        std::size_t first;
    } rows[] = {
        {"VObjLabel", "REP_CIDVAL1", "VTstObject", 4, &ConfigurationModel::AccountNumber, 0},
        {"VZoneLabel", "REP_CIDVAL3", "VTstZone", 3, nullptr, 0},
        {"VPartLabel", "REP_CIDVAL4", "VTstPartion", 2, nullptr, 0},
        {"VDCCodeLabel", "VOLT_CODE_DC_TST", "VTstCodeDC", 3, &ConfigurationModel::DcEventCode, 4},
        {"VACCodeLabel", "VOLT_CODE_AC_TST", "VTstCodeAC", 3, &ConfigurationModel::AcEventCode, 0}};
    auto* panel = new QWidget(extras());
    auto* grid = new QGridLayout(panel);
    // Each code row becomes one grid column, with its label in row 0 and its character fields in
    // row 1.
    int column = 0;
    for (const auto& entry : rows) {
        CodeRow row{NamedControl<QLabel>(QString::fromLatin1(entry.label), panel),
                    entry.key,
                    entry.source,
                    entry.first,
                    {}};
        auto* fields = new QHBoxLayout;
        fields->setSpacing(2);
        for (int i = 1; i <= entry.count; ++i) {
            row.fields.push_back(
                codeField(QString::fromLatin1(entry.prefix) + QString::number(i), panel));
            fields->addWidget(row.fields.back());
        }
        fields->addStretch(1);
        grid->addWidget(row.label, 0, column);
        grid->addLayout(fields, 1, column);
        rows_.push_back(row);
        ++column;
    }
    panel->setEnabled(false);
    auto* layout = new QVBoxLayout(extras());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addWidget(
        fixedCondition(conditionLabel_, "RadioButton4", "RadioButton5", true, extras()));
    layout->addStretch(1);
}

void VoltageDataPage::fill() {
    // The base fill sets the heading, phones and restore boxes first; this page then runs its own
    // guard for the code rows.
    VoltageChannelPage::fill();
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    const ConfigurationModel& m = context().model;
    conditionLabel_->setText(uiText(texts, "LblCondition"));
    setConditionTexts(conditionLabel_->parentWidget(), texts, "RadioButton4", "RadioButton5");
    for (const CodeRow& row : rows_) {
        row.label->setText(uiText(texts, row.key));
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            // `first` offsets the row into its source text: the DC code fields show characters 4,
            // 5 and 6 of DcEventCode, while the AC code fields show characters 0, 1 and 2 of
            // AcEventCode.
            const std::size_t at = row.first + i;
            QString shown = QStringLiteral("0");
            if (row.source) {
                const Text& source = m.*row.source;
                // Characters beyond the end of the text show empty. For example, with a
                // 5-character DcEventCode the DC row shows character 4 and then two empty fields.
                // Each character is converted from Windows-1251 on its own.
                shown = at < source.size() ? FromWindows1251(source.substr(at, 1)) : QString();
            }
            row.fields[i]->setText(shown);
        }
    }
}

VoltageSmsPage::VoltageSmsPage(EditorContext& context)
    : VoltageChannelPage(context, VoltageSmsSpec) {
    auto* grid = new QGridLayout(extras());
    grid->setContentsMargins(0, 0, 0, 0);
    // The four messages form a 2 by 2 grid: labels go in rows 0 and 2, memos in rows 1 and 3, and
    // the column is i % 2. For i = 3, the label lands at row 2, column 1 and the memo at row 3,
    // column 1.
    for (int i = 0; i < SupplySmsTextCount; ++i) {
        const SupplySmsText& sms = SupplySmsTexts[i];
        memoLabels_[static_cast<std::size_t>(i)] =
            NamedControl<QLabel>(QString::fromLatin1(sms.labelName), extras());
        auto* memo = NamedControl<QPlainTextEdit>(QString::fromLatin1(sms.memoName), extras());
        memo->setReadOnly(true);
        // The message texts are fixed and are not retranslated; fill only updates their labels.
        memo->setPlainText(QString::fromLatin1(sms.text));
        memo->setFixedHeight(40);
        grid->addWidget(memoLabels_[static_cast<std::size_t>(i)], (i / 2) * 2, i % 2);
        grid->addWidget(memo, (i / 2) * 2 + 1, i % 2);
    }
    // Row 4 takes the spare height so the memos stay at the top.
    grid->setRowStretch(4, 1);
}

void VoltageSmsPage::fill() {
    VoltageChannelPage::fill();
    for (int i = 0; i < SupplySmsTextCount; ++i)
        memoLabels_[static_cast<std::size_t>(i)]->setText(
            uiText(context().texts, SupplySmsTexts[i].labelKey));
}

} // namespace skarvion
