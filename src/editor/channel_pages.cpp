/*
 * Builds the ALARM, SMS and DATA pages of an input record on a shared base. The base lays out a
 * heading and three labelled phone selectors, each bound through a ChannelPhone table entry to one
 * PhoneRef of the record. Every user edit first reads the record through record(), does nothing
 * when it is 0, and writes through EditModel. Follow-up work, such as refreshing the ALARM
 * condition, reloading the page after the Russian box or moving focus after a Contact ID
 * character, runs only when EditModel returns true. fill() reloads every widget from the model
 * under a PageUpdateGuard.
 */
#include "editor/channel_pages.h"

#include "editor/channel_rules.h"
#include "editor/contact_id_fields.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/phone_book_rules.h"
#include "editor/phone_selector.h"
#include "editor/report_widgets.h"
#include "editor/sms_memo.h"
#include "model/windows1251.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Each page's first phone uses firstOf and its second and third use optionalOf. Only the ALARM
// table passes keepUnlisted as true.
constexpr PhoneSelectorRule firstOf(int lastSlot) {
    return {lastSlot, false, false};
}
constexpr PhoneSelectorRule optionalOf(int lastSlot, bool keepUnlisted = false) {
    return {lastSlot, true, keepUnlisted};
}

// ALARM lists entries 1..9 and keeps a second or third phone it cannot list.
const std::array<ChannelPhone, 3> alarmPhones{{
    {"ALARMComboBox", firstOf(ShortPhoneList),
     [](InputRecord& r) -> PhoneRef& { return r.AlarmPhones[0]; }},
    {"ALARMComboBox2", optionalOf(ShortPhoneList, true),
     [](InputRecord& r) -> PhoneRef& { return r.AlarmPhones[1]; }},
    {"ALARMComboBox3", optionalOf(ShortPhoneList, true),
     [](InputRecord& r) -> PhoneRef& { return r.AlarmPhones[2]; }},
}};

// SMS and DATA selectors reach up to PhoneBookSize, where ALARM stops at ShortPhoneList.
const std::array<ChannelPhone, 3> smsPhones{{
    {"SMSComboBox1", firstOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.SmsPhones[0]; }},
    {"SMSComboBox2", optionalOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.SmsPhones[1]; }},
    {"SMSComboBox3", optionalOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.SmsPhones[2]; }},
}};

// DATA keeps its phones in three separate fields rather than an array, so each entry names its own
// field.
const std::array<ChannelPhone, 3> dataPhones{{
    {"DATAComboBox", firstOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.DataPhone1; }},
    {"DATAComboBox2", optionalOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.DataPhone2; }},
    {"DATAComboBox3", optionalOf(PhoneBookSize),
     [](InputRecord& r) -> PhoneRef& { return r.DataPhone3; }},
}};

const std::array<const char*, 4> dataFieldPrefixes{"DATAObj", "DATACode", "DATAZone", "DATAPart"};

// The SMS memos: on alarm and on restore (arming and disarming for record 5).
struct SmsMemoSpec {
    const char* name;
    const char* captionKey;
    const char* armingCaptionKey;
    // A member pointer lets a single memo lambda write either AlarmText or RestoreText without
    // branching on the memo.
    Text InputRecord::*text;
};
// Entry i goes with memos_[i] and memoLabels_[i]. On the arming record the labels use the second
// caption key.
const SmsMemoSpec smsMemos[2] = {
    {"Memo1", "SMS_REP_EVEN", "SMS_REP_EVEN2", &InputRecord::AlarmText},
    {"Memo2", "SMS_REP_REST", "SMS_REP_REST2", &InputRecord::RestoreText},
};

// Both the SMS restore box and the DATA no-restore box take their caption from here.
const char* restoreBoxKey(int record) {
    return record == ArmingRecord ? "REP_CIDVAL5P" : "REP_CIDVAL5";
}

} // namespace

// Shared part.

InputChannelPage::InputChannelPage(EditorContext& context, const char* headingName,
                                   const std::array<ChannelPhone, 3>& phones)
    : EditorPage(context), phones_(phones), layout_(new QVBoxLayout(this)),
      heading_(HeadingLabel(headingName, this)), phoneGrid_(new QGridLayout) {
    layout_->addWidget(heading_);
    for (std::size_t i = 0; i < phones.size(); ++i) {
        phoneLabels_[i] = new QLabel(this);
        // Selectors are created from the table by name and rule, so each page differs only in the
        // table it passes.
        selectors_[i] = NamedControl<PhoneSelector>(phones[i].selector, this, phones[i].rule);
        phoneGrid_->addWidget(phoneLabels_[i], static_cast<int>(i), 0);
        phoneGrid_->addWidget(selectors_[i], static_cast<int>(i), 1);
        // i is captured by value so each selector writes its own table entry's reference.
        connect(selectors_[i], &PhoneSelector::slotChosen, this, [this, i](int slot) {
            const int n = record();
            if (n == 0) return;
            if (EditModel(this->context(), [&](ConfigurationModel& m) {
                    // The chosen slot is stored as the record's PhoneRef.
                    phones_[i].reference(m.input(n)) = static_cast<PhoneRef>(slot);
                }))
                phoneChosen(static_cast<int>(i));
        });
    }
    // Stretching the empty third column keeps labels and selectors at their natural width.
    phoneGrid_->setColumnStretch(2, 1);
}

int InputChannelPage::record() {
    const int n = context().current.input;
    // An input outside 1..InputCount gives 0, which every handler and fill() treat as "no record".
    return n >= 1 && n <= InputCount ? n : 0;
}

void InputChannelPage::loadPhones(int n) {
    for (std::size_t i = 0; i < selectors_.size(); ++i) {
        phoneLabels_[i]->setText(uiText(context().texts, "SMS_REP_PHON") + " " +
                                 QString::number(i + 1));
        // With no record the selectors are shown but disabled.
        selectors_[i]->setEnabled(n != 0);
        // The selector repairs a reference that names no listed entry.
        FillInModel(context(), [&](ConfigurationModel& m) {
            // With no record the selector still needs a reference to load from, so it gets this
            // local zero and any repair it makes is discarded.
            PhoneRef none = 0;
            // The load runs inside FillInModel because the selector may rewrite the reference it
            // is given.
            selectors_[i]->load(m, context().texts,
                                n != 0 ? phones_[i].reference(m.input(n)) : none);
        });
    }
}

// ALARM.

AlarmChannelPage::AlarmChannelPage(EditorContext& context)
    : InputChannelPage(context, "ALARMOutLabel", alarmPhones),
      condition_(new ConditionGroup({"PanelAL_AND_OR", "Label88", "RBInALARM_OR", "RBInALARM_AND"},
                                    this)) {
    pageLayout()->addLayout(phoneGrid());
    pageLayout()->addWidget(condition_);
    pageLayout()->addStretch(1);
    // Choosing OR stores 1 and choosing AND stores 0.
    connect(condition_, &ConditionGroup::chosen, this, [this](bool orChosen) {
        const int n = record();
        if (n == 0) return;
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.input(n).AlarmCondition = orChosen ? 1 : 0; });
    });
}

void AlarmChannelPage::fill() {
    PageUpdateGuard guard(context());
    const int n = record();
    heading()->setText(FromWindows1251(
        ChannelPageHeading(context().texts, "CAPTIONPAGEALARMSET", n, ArmingAlarmHeading)));
    loadPhones(n);
    showCondition();
}

void AlarmChannelPage::showCondition() {
    const int n = record();
    // The condition applies only while the second or third ALARM phone is nonzero, and it is shown
    // as not applying when there is no record.
    const bool applies = n != 0 && AlarmConditionApplies(context().model.input(n));
    condition_->showCondition(context().texts,
                              n != 0 && context().model.input(n).AlarmCondition == 1, applies);
}

void AlarmChannelPage::phoneChosen(int index) {
    // Only the second and third phones decide whether the condition applies, so choosing the first
    // phone skips the refresh.
    if (index == 0) return;
    PageUpdateGuard guard(context());
    showCondition();
}

// SMS.

SmsChannelPage::SmsChannelPage(EditorContext& context)
    : InputChannelPage(context, "SMSTextLabel", smsPhones),
      restoreBox_(NamedControl<QCheckBox>(QStringLiteral("SMSCBox"), this)),
      russianBox_(NamedControl<QCheckBox>(QStringLiteral("Cbrus"), this)) {
    auto* memoGrid = new QGridLayout;
    for (std::size_t i = 0; i < memos_.size(); ++i) {
        memoLabels_[i] = new QLabel(this);
        // Each memo is named from smsMemos and shows plain SMS text.
        memos_[i] = NamedControl<SmsMemo>(smsMemos[i].name, this, SmsTextKind::Plain);
        memos_[i]->setFixedHeight(60);
        memoGrid->addWidget(memoLabels_[i], 0, static_cast<int>(i));
        memoGrid->addWidget(memos_[i], 1, static_cast<int>(i));
        // The member pointer is copied out so the lambda captures it by value rather than the
        // loop's table entry.
        Text InputRecord::*field = smsMemos[i].text;
        connect(memos_[i], &SmsMemo::textEdited, this, [this, field](const Text& text) {
            const int n = record();
            if (n == 0) return;
            EditModel(this->context(), [&](ConfigurationModel& m) { m.input(n).*field = text; });
        });
    }
    pageLayout()->addLayout(memoGrid);
    pageLayout()->addLayout(phoneGrid());
    pageLayout()->addWidget(restoreBox_);
    // This caption is a fixed string, not a language text.
    russianBox_->setText(QString::fromUtf8("Русский"));
    pageLayout()->addWidget(russianBox_);
    pageLayout()->addStretch(1);

    // The box blocks the restore report; the record keeps the opposite.
    connect(restoreBox_, &QCheckBox::clicked, this, [this](bool checked) {
        const int n = record();
        if (n == 0) return;
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.input(n).SmsNoRestore = checked ? 0 : 1; });
    });
    connect(russianBox_, &QCheckBox::clicked, this, [this](bool checked) {
        // The box only acts on the arming record; fill() hides it on every other record.
        if (record() != ArmingRecord) return;
        // The page is reloaded after a successful edit because SetArmingTextsRussian also replaces
        // AlarmText and RestoreText, which the memos display.
        if (EditModel(this->context(),
                      [&](ConfigurationModel& m) { SetArmingTextsRussian(m, checked); }))
            fill();
    });
}

void SmsChannelPage::fill() {
    PageUpdateGuard guard(context());
    const int n = record();
    const LanguageTexts& texts = context().texts;
    heading()->setText(
        FromWindows1251(ChannelPageHeading(texts, "CAPTIONPAGESMSTEXT", n, ArmingSmsHeading)));
    loadPhones(n);
    // On the arming record the memo captions switch keys and the Russian box appears.
    const bool arming = n == ArmingRecord;
    for (std::size_t i = 0; i < memos_.size(); ++i) {
        memoLabels_[i]->setText(
            uiText(texts, arming ? smsMemos[i].armingCaptionKey : smsMemos[i].captionKey));
        memos_[i]->setEnabled(n != 0);
        // With no record the memos are cleared and disabled.
        memos_[i]->setStoredText(n != 0 ? context().model.input(n).*smsMemos[i].text : Text{});
    }
    restoreBox_->setText(uiText(texts, restoreBoxKey(n)));
    restoreBox_->setEnabled(n != 0);
    // The box is checked when SmsNoRestore is 0, which is the inverse of the stored flag.
    restoreBox_->setChecked(n != 0 && context().model.input(n).SmsNoRestore == 0);
    russianBox_->setVisible(arming);
    // The box is checked from the arming record's RussianTexts, and only on that record.
    russianBox_->setChecked(arming && context().model.arm().RussianTexts == 1);
}

// DATA.

DataChannelPage::DataChannelPage(EditorContext& context)
    : InputChannelPage(context, "DATAOutLabel", dataPhones),
      contactId_(new ContactIdFields(dataFieldPrefixes, this)),
      condition_(
          new ConditionGroup({"Panel88", "Label85", "RButton_DAT_OR", "RButton_DAT_AND"}, this)),
      noRestoreBox_(NamedControl<QCheckBox>(QStringLiteral("InpDATACBox"), this)) {
    pageLayout()->addWidget(contactId_);
    pageLayout()->addLayout(phoneGrid());
    pageLayout()->addWidget(condition_);
    pageLayout()->addWidget(noRestoreBox_);
    pageLayout()->addStretch(1);
    // The third DATA selector is disabled here and again in fill(), because loadPhones re-enables
    // every selector whenever there is a record.
    selector(2)->setEnabled(false);
    connect(contactId_, &ContactIdFields::characterEdited, this,
            &DataChannelPage::onCharacterEdited);
    connect(noRestoreBox_, &QCheckBox::clicked, this, [this](bool checked) {
        const int n = record();
        if (n == 0) return;
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.input(n).DataNoRestore = checked ? 1 : 0; });
    });
}

void DataChannelPage::fill() {
    PageUpdateGuard guard(context());
    const int n = record();
    const LanguageTexts& texts = context().texts;
    heading()->setText(
        FromWindows1251(ChannelPageHeading(texts, "CAPTIONPAGEDATASET", n, ArmingDataHeading)));
    loadPhones(n);
    selector(2)->setEnabled(false);
    // The arming record shows its event code and no-restore flag but cannot edit them, because
    // only inputs 1..InputCount count as physical.
    const bool physical = n != 0 && n != ArmingRecord;
    contactId_->showCode(texts, n != 0 ? context().model.input(n).EventCode : Text{});
    contactId_->setEnabled(physical);
    // DATA always passes false where ALARM passes the result of AlarmConditionApplies.
    condition_->showCondition(texts, n != 0 && context().model.input(n).DataCondition == 1, false);
    noRestoreBox_->setText(uiText(texts, restoreBoxKey(n)));
    noRestoreBox_->setEnabled(physical);
    // Unlike the SMS box, this box mirrors DataNoRestore directly: any nonzero value checks it.
    noRestoreBox_->setChecked(n != 0 && context().model.input(n).DataNoRestore != 0);
}

// Writes one character of the record's EventCode at the given index. Focus moves to the next field
// only when EditModel returns true.
void DataChannelPage::onCharacterEdited(int index, const Text& text) {
    const int n = record();
    if (n == 0) return;
    if (EditModel(this->context(), [&](ConfigurationModel& m) {
            SetEventCodeCharacter(m.input(n).EventCode, index, text);
        }))
        contactId_->focusAfter(index);
}

} // namespace skarvion
