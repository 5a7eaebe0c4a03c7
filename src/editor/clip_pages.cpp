/*
 * Defines one CLIP page class configured by three specs: input, GSM test and periodic test. Each
 * spec names the page's heading, list controls, call columns and group-2 box. Every user action
 * goes through editCalls, which edits the model through EditModel, passes the ClipCalls taken from
 * the model being edited, and redraws through showCalls when the edit succeeds. calls() decides
 * from the current node whether the page has calls at all. When it has none, the change callback
 * is not run and showCalls disables the page.
 */
#include "editor/clip_pages.h"

#include "editor/channel_rules.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/test_rules.h"
#include "model/windows1251.h"
#include "summary/summary_context.h"

#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skarvion {

const ClipPageSpec InputClipSpec{
    ClipOwner::Input,
    "Label51",
    {"VirtualDrawTree3",
     {"SpeedButton13", "SpeedButton14", "SpeedButton15", "SpeedButton16"},
     "ProgressBar4"},
    EventAndRestoreColumns,
    "CheckBox1",
    "CLIP2",
};

const ClipPageSpec GsmClipSpec{
    ClipOwner::Gsm,
    "Label106",
    {"VirtualDrawTree6",
     {"SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"},
     "ProgressBar2"},
    EventAndRestoreColumns,
    "SetCLIP_CB",
    "CLIP2",
};

const ClipPageSpec PeriodicClipSpec{
    ClipOwner::Periodic,
    "Label72",
    {"VirtualDrawTree5",
     {"SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12"},
     "ProgressBar3"},
    EventOnlyColumns,
    "PerCLIP_CB",
    "CLIP 2",
};

ClipPage::ClipPage(EditorContext& context, const ClipPageSpec& entry)
    : AskingPage(context), spec_(entry), label_(HeadingLabel(entry.headingName, this)),
      list_(new ClipList(entry.listNames, entry.columns, this)),
      group2_(NamedControl<QCheckBox>(entry.group2Name, this)) {
    // The group-2 caption is the spec's fixed string, not a language text.
    group2_->setText(QString::fromLatin1(entry.group2Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_, 1); // the list takes the room a taller window gives
    layout->addWidget(group2_);

    // The call arrives as an int and is cast back to ClipColumn. The page's phone asker is passed
    // along because a click may need a phone number from the user.
    connect(list_, &ClipList::cellActivated, this, [this](int slot, int call) {
        editCalls([&](ConfigurationModel& m, const ClipCalls& c) {
            ClickClipCell(m, c, slot, static_cast<ClipColumn>(call), phoneAsker());
        });
    });
    // Double-clicking a call column's header toggles that call's restore call.
    connect(list_, &ClipList::headerDoubleClicked, this, [this](int call) {
        editCalls([&](ConfigurationModel& m, const ClipCalls& c) {
            ToggleClipRestoreCall(m, c, static_cast<ClipColumn>(call), phoneAsker());
        });
    });
    connect(group2_, &QCheckBox::clicked, this, [this](bool checked) {
        editCalls([&](ConfigurationModel& m, const ClipCalls& c) { SetClipGroup2(m, c, checked); });
    });
}

std::optional<ClipCalls> ClipPage::calls(ConfigurationModel& m) {
    const NodeContext& node = context().current;
    switch (spec_.owner) {
    case ClipOwner::Input:
        // An input outside 1..InputCount has no calls, which leaves the page disabled.
        if (node.input < 1 || node.input > InputCount) return std::nullopt;
        return InputClipCalls(m.input(node.input));
    case ClipOwner::Gsm:
        // The GSM and periodic pages have calls only while the current node lies in their own test
        // branch.
        if (TestBranchOf(node) != TestBranch::Gsm) return std::nullopt;
        return GsmClipCalls(m);
    case ClipOwner::Periodic:
        if (TestBranchOf(node) != TestBranch::Periodic) return std::nullopt;
        return PeriodicClipCalls(m);
    }
    return std::nullopt;
}

QString ClipPage::headingText() {
    const LanguageTexts& texts = context().texts;
    switch (spec_.owner) {
    case ClipOwner::Input:
        return FromWindows1251(ChannelPageHeading(texts, "CAPTIONPAGECLIPSET",
                                                  context().current.input, ArmingClipHeading));
    case ClipOwner::Gsm:
        return uiText(texts, "TREEGSM_CLIP");
    case ClipOwner::Periodic:
        // The periodic heading fills the CLIP heading format with the CAPTIONPAGESMSTEXTEx2 text,
        // where the input page fills it with "Input n".
        return FromWindows1251(
            FillFormat(texts.text("CAPTIONPAGECLIPSET"), texts.text("CAPTIONPAGESMSTEXTEx2")));
    }
    return {};
}

void ClipPage::fill() {
    PageUpdateGuard guard(context());
    label_->setText(headingText());
    // Column 0's header is re-captioned on every fill, alongside the call headers that showCalls
    // sets.
    list_->list()->headerItem()->setText(0, uiText(context().texts, "LIST_REPORT_VAL1"));
    list_->reset();
    showCalls();
}

// The calls point into the model they are taken from, so the page shows
// them from a copy of the model.
void ClipPage::showCalls() {
    ConfigurationModel shown = context().model;
    // The calls are taken from the copy, so they must not outlive it; both are used only within
    // this function.
    const std::optional<ClipCalls> c = calls(shown);
    setEnabled(c.has_value());
    // The box is unchecked when the page has no calls.
    group2_->setChecked(c && *c->group2);
    if (c) list_->showCalls(shown, context().texts, *c);
}

template <typename Change> void ClipPage::editCalls(Change&& change) {
    if (!EditModel(context(), [&](ConfigurationModel& m) {
            // The calls are taken from the model being edited, so the change writes into that
            // model and not into the displayed copy.
            if (const std::optional<ClipCalls> c = calls(m)) change(m, *c);
        }))
        return;
    const PageUpdateGuard guard(context());
    showCalls();
}

} // namespace skarvion
