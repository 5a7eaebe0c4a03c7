/*
 * Holds the pages for the GSM and periodic tests, each filling its widgets from the context's
 * model and language texts in fill(). Small tables tie widgets to model data by index: the period
 * boxes to three byte fields through member pointers, and the channel boxes to report-method bits.
 * Edits go through EditModel, and the periodic pages write only while the current node lies on the
 * periodic branch. Edits that switch a test or a channel also call treeStatesChanged() and refill
 * the page from the model.
 */
#include "editor/test_pages.h"

#include "editor/contact_id_fields.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/phone_selector.h"
#include "editor/report_widgets.h"
#include "editor/sms_memo.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"
#include "summary/summary_context.h"
#include "summary/summary_generators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

namespace skarvion {

namespace {

// Every periodic edit handler checks this first, so these pages write nothing when shown for a
// node of another branch.
bool periodicNode(const NodeContext& node) {
    return TestBranchOf(node) == TestBranch::Periodic;
}

// A language text filled with the periodic test's name: "CLIP настройки Периодический тест".
QString periodicHeading(const LanguageTexts& texts, const char* key) {
    // The format text under key is filled with the text under CAPTIONPAGESMSTEXTEx2, then decoded
    // from Windows-1251.
    return FromWindows1251(FillFormat(texts.text(key), texts.text("CAPTIONPAGESMSTEXTEx2")));
}

// The period boxes: days, hours and tens of minutes, each item's index its value.
struct PeriodBox {
    const char* name;
    const char* captionKey;
    const char* itemKeyPrefix;
    int items;
    // A member pointer, so one loop in TestTimePage reads and writes any of the three bytes as
    // m.*field.
    Byte ConfigurationModel::*field;
};
// Order is the box order: entry i becomes boxes_[i] and grid column i.
const PeriodBox periodBoxes[3] = {
    {"TestComboBox1", "REP_INP_TS_DPRM1", "REP_PRTSDAY", TestDayItems,
     &ConfigurationModel::TestDays},
    {"TestComboBox2", "REP_INP_TS_DPRM2", "REP_PRTSHOUR", TestHourItems,
     &ConfigurationModel::TestHours},
    {"TestComboBox3", "REP_INP_TS_DPRM3", "REP_PRTSMIN", TestMinuteItems,
     &ConfigurationModel::TestMinutes},
};

const ChannelBoxNames periodicChannelNames[3] = {
    {"RepPerCButton1", "SMS", "PerRepImage1"},
    {"RepPerCButton2", "CLIP", "PerRepImage2"},
    {"RepPerCButton3", "DATA", "PerRepImage3"},
};
// Index-aligned with periodicChannelNames; index 0, SMS, is the box the reports page keeps
// disabled.
constexpr ReportMethod periodicChannels[3] = {MethodSms, MethodClip, MethodData};

const std::array<const char*, 4> periodicFieldPrefixes{"PerDATAObj", "PerDATACod", "PerDATAZone",
                                                       "PerDATAPrt"};

} // namespace

// Test information.

TestInformationPage::TestInformationPage(EditorContext& context)
    : EditorPage(context),
      summary_(NamedControl<FormattedList>(QStringLiteral("ExtensionList8"), this)),
      testCheck_(NamedControl<QCheckBox>(QStringLiteral("TestCheck"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(testCheck_);
    layout->addWidget(summary_, 1);
    // Stays disabled until show() has filled a branch; onTestChecked also ignores clicks while
    // shown_ is empty.
    testCheck_->setEnabled(false);
    connect(testCheck_, &QCheckBox::clicked, this, &TestInformationPage::onTestChecked);
}

void TestInformationPage::fill() {
    const int kind = context().current.kind;
    // Only these two kinds call show(); any other kind leaves summary, box and shown_ untouched.
    if (kind == KindGsmTest) show(TestBranch::Gsm);
    if (kind == KindPeriodicTest) show(TestBranch::Periodic);
}

void TestInformationPage::show(TestBranch branch) {
    PageUpdateGuard guard(context());
    const ConfigurationModel& m = context().model;
    summary_->setLines(branch == TestBranch::Gsm ? GsmTestSummary(m, context().texts)
                                                 : PeriodicTestSummary(m, context().texts));
    testCheck_->setText(uiText(context().texts, "LIST_CAPT_ENTEST"));
    testCheck_->setEnabled(true);
    testCheck_->setChecked(TestBranchEnabled(m, branch));
    // Recorded so the box's clicks act on the branch whose summary is on screen.
    shown_ = branch;
}

void TestInformationPage::onTestChecked(bool checked) {
    if (!shown_) return;
    const TestBranch branch = *shown_;
    // When EditModel returns false the tree and page are left as they are.
    if (!EditModel(context(),
                   [&](ConfigurationModel& m) { SetTestBranchEnabled(m, branch, checked); }))
        return;
    context().treeStatesChanged();
    show(branch);
}

// Period.

TestTimePage::TestTimePage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("Label23"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        boxLabels_[at] = new QLabel(this);
        boxes_[at] = NamedControl<QComboBox>(periodBoxes[i].name, this);
        grid->addWidget(boxLabels_[at], 0, i);
        grid->addWidget(boxes_[at], 1, i);
        // activated fires only on a user choice, not on setCurrentIndex in fill(), so filling
        // writes nothing back.
        connect(boxes_[at], &QComboBox::activated, this,
                [this, i](int index) { onChosen(i, index); });
    }
    // The empty fourth column takes the spare width, keeping the three boxes at the left.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void TestTimePage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    const ConfigurationModel& m = context().model;
    label_->setText(periodicHeading(texts, "TREETIME"));
    const bool periodic = periodicNode(context().current);
    // Runs before the loop reads m, so on the periodic node the boxes show the period after
    // NormaliseTestPeriod.
    if (periodic) FillInModel(context(), NormaliseTestPeriod);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const PeriodBox& entry = periodBoxes[i];
        boxLabels_[i]->setText(uiText(texts, entry.captionKey));
        QComboBox* box = boxes_[i];
        box->clear();
        // Items are rebuilt on each fill so they follow the current texts; item keys are the
        // prefix plus the index, such as REP_PRTSHOUR3 for value 3 of the hours box.
        for (int item = 0; item < entry.items; ++item)
            box->addItem(uiText(texts, entry.itemKeyPrefix + std::to_string(item)));
        // A stored value past the last item shows no item.
        const int value = m.*entry.field;
        box->setCurrentIndex(value < entry.items ? value : -1);
        // Editable only on the periodic node and only while TestEnabled is set.
        box->setEnabled(periodic && m.TestEnabled);
    }
}

void TestTimePage::onChosen(int box, int index) {
    if (!periodicNode(context().current) || index < 0) return;
    if (EditModel(context(), [&](ConfigurationModel& m) {
            // The chosen index is the stored value, e.g. item 2 of the days box stores 2 in
            // TestDays; fill() then reruns, which applies NormaliseTestPeriod again.
            m.*periodBoxes[box].field = static_cast<Byte>(index);
        }))
        fill();
}

// Periodic reports.

PeriodicReportsPage::PeriodicReportsPage(EditorContext& context)
    : AskingPage(context), label_(HeadingLabel(QStringLiteral("Label58"), this)),
      dtmf_(NamedControl<QCheckBox>(QStringLiteral("CheckBox2"), this)),
      condition_(new ConditionGroup({"", "", "PerRBOrCheck", "PerRBAndCheck"}, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const ReportMethod channel = periodicChannels[i];
        channels_[i] = new ChannelBox(periodicChannelNames[i], channel, this);
        layout->addWidget(channels_[i]);
        connect(channels_[i], &ChannelBox::switched, this,
                [this, channel](bool on) { onChannelSwitched(channel, on); });
    }
    channels_[0]->box()->setEnabled(false); // the periodic test sends no SMS
    dtmf_->setText(QStringLiteral("DTMF"));
    // Shown with a fixed caption but never enabled or connected, so it writes nothing.
    dtmf_->setEnabled(false);
    layout->addWidget(dtmf_);
    layout->addWidget(condition_);
    layout->addStretch(1);
}

void PeriodicReportsPage::fill() {
    PageUpdateGuard guard(context());
    const ConfigurationModel& m = context().model;
    label_->setText(uiText(context().texts, "TREEREPPERTST"));
    const bool periodic = periodicNode(context().current);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // Each box shows whether its method's bit is set in TestMethods, e.g. MethodClip for the
        // second box.
        const bool on = (m.TestMethods & periodicChannels[i]) != 0;
        channels_[i]->showChannel(on, on);
        // Box 0 keeps the disabled state set in the constructor.
        if (i > 0) channels_[i]->box()->setEnabled(periodic);
    }
    condition_->showCondition(context().texts, m.TestCondition == 1, false);
}

void PeriodicReportsPage::onChannelSwitched(ReportMethod channel, bool on) {
    if (!periodicNode(context().current)) return;
    if (!EditModel(context(), [&](ConfigurationModel& m) {
            // SetPeriodicChannel gets the page's phoneAsker() along with the method and state.
            SetPeriodicChannel(m, channel, on, phoneAsker());
        }))
        return;
    context().treeStatesChanged();
    fill();
}

// Periodic SMS.

PeriodicSmsPage::PeriodicSmsPage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("RepSMSCapt"), this)),
      memoLabel_(new QLabel(this)),
      memo_(NamedControl<SmsMemo>(QStringLiteral("PerSMSMemo"), this, SmsTextKind::Gsm)),
      phoneLabel_(new QLabel(this)),
      phone_(NamedControl<PhoneSelector>(QStringLiteral("PerSMSPhCBox"), this,
                                         PhoneSelectorRule{PhoneBookSize, false, false})) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(memoLabel_);
    // Fixed at 60 pixels high rather than stretching with the page.
    memo_->setFixedHeight(60);
    layout->addWidget(memo_);
    layout->addWidget(phoneLabel_);
    layout->addWidget(phone_);
    layout->addStretch(1);
    connect(memo_, &SmsMemo::textEdited, this, [this](const Text& text) {
        if (!periodicNode(this->context().current)) return;
        EditModel(this->context(), [&](ConfigurationModel& m) { m.TestSmsText = text; });
    });
    connect(phone_, &PhoneSelector::slotChosen, this, [this](int slot) {
        if (!periodicNode(this->context().current)) return;
        // Only the first entry of TestSmsPhones is read or written on this page.
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.TestSmsPhones[0] = static_cast<PhoneRef>(slot); });
    });
}

void PeriodicSmsPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    const ConfigurationModel& m = context().model;
    label_->setText(periodicHeading(texts, "CAPTIONPAGESMSTEXT"));
    memoLabel_->setText(uiText(texts, "SMS_REP_EVEN"));
    phoneLabel_->setText(uiText(texts, "SMS_REP_PHON"));
    // The whole page, labels included, is disabled off the periodic branch, while still showing
    // the model's values.
    setEnabled(periodicNode(context().current));
    memo_->setStoredText(m.TestSmsText);
    // load takes the writable model that FillInModel hands over, not the const m used above.
    FillInModel(context(), [&](ConfigurationModel& model) {
        phone_->load(model, texts, model.TestSmsPhones[0]);
    });
}

// Periodic DATA.

PeriodicDataPage::PeriodicDataPage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("Label65"), this)),
      contactId_(new ContactIdFields(periodicFieldPrefixes, this)),
      condition_(new ConditionGroup({"", "", "PT_OR_RButton", "PT_AND_RButton"}, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    auto* grid = new QGridLayout;
    const char* names[2] = {"PerDATAPhCBox", "PerDATAPhCBox2"};
    for (std::size_t i = 0; i < phones_.size(); ++i) {
        phoneLabels_[i] = new QLabel(this);
        phones_[i] = NamedControl<PhoneSelector>(names[i], this,
                                                 PhoneSelectorRule{PhoneBookSize, i > 0, false});
        grid->addWidget(phoneLabels_[i], static_cast<int>(i), 0);
        grid->addWidget(phones_[i], static_cast<int>(i), 1);
        connect(phones_[i], &PhoneSelector::slotChosen, this, [this, i](int slot) {
            if (!periodicNode(this->context().current)) return;
            // The captured i picks the field: the first selector writes TestDataPhone1, the second
            // TestDataPhone2.
            EditModel(this->context(), [&](ConfigurationModel& m) {
                (i == 0 ? m.TestDataPhone1 : m.TestDataPhone2) = static_cast<PhoneRef>(slot);
            });
        });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    // The periodic test's Contact ID message is fixed by the account.
    contactId_->setEnabled(false);
    layout->addWidget(contactId_);
    layout->addWidget(condition_);
    layout->addStretch(1);
}

void PeriodicDataPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    const ConfigurationModel& m = context().model;
    label_->setText(periodicHeading(texts, "CAPTIONPAGEDATASET"));
    const bool periodic = periodicNode(context().current);
    for (std::size_t i = 0; i < phones_.size(); ++i) {
        // Labels read the phone text plus 1 or 2.
        phoneLabels_[i]->setText(uiText(texts, "SMS_REP_PHON") + " " + QString::number(i + 1));
        phones_[i]->setEnabled(periodic);
    }
    FillInModel(context(), [&](ConfigurationModel& model) {
        phones_[0]->load(model, texts, model.TestDataPhone1);
        phones_[1]->load(model, texts, model.TestDataPhone2);
        // In the same pass, TestDataPhone3 is set to 0 when UsedPhoneCount finds no phones in use.
        if (UsedPhoneCount(model) == 0) model.TestDataPhone3 = 0;
    });
    contactId_->showCode(texts, m.TestEventCode);
    // The condition shown comes from whether TestCondition equals 1, as on the reports page.
    condition_->showCondition(texts, m.TestCondition == 1, false);
}

} // namespace skarvion
