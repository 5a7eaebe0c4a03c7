/*
 * Edits the signal type of the current input with five exclusive radio buttons. fill() labels them
 * from the language texts, enables them only for inputs 1 to 4 and checks the one matching the
 * stored type; choosing a button writes its index to the model through EditModel. On showing,
 * focus moves to the button of a stored type 0 or 1.
 */
#include "editor/signal_page.h"

#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "summary/formatted_list.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace skarvion {

namespace {

const char* const signalCaptionKeys[SignalPage::SignalTypes] = {
    "REP_SIGNAL1", "REP_SIGNAL2", "REP_SIGNAL3", "REP_SIGNAL4", "REP_SIGNAL5"};

// Only these input numbers are read from or written to model.input() on this page.
bool physicalInput(int n) {
    return n >= 1 && n <= 4;
}

} // namespace

SignalPage::SignalPage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("SignalLabel"), this)),
      description_(DescriptionList(QStringLiteral("ListBox1"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    auto* group = new QButtonGroup(this);
    for (int type = 0; type < SignalTypes; ++type) {
        QRadioButton* button =
            NamedControl<QRadioButton>(QStringLiteral("RButtonSignal%1").arg(type + 1), this);
        buttons_[static_cast<std::size_t>(type)] = button;
        group->addButton(button);
        layout->addWidget(button);
        // toggled fires for the button losing its check as well as the one gaining it;
        // onSignalChosen keeps only the latter.
        connect(button, &QRadioButton::toggled, this,
                [this, type](bool checked) { onSignalChosen(type, checked); });
    }
    layout->addWidget(description_, 1);
}

void SignalPage::fill() {
    PageUpdateGuard guard(context());
    const int n = context().current.input;
    label_->setText(NumberedText(context().texts, "TREESIGNAL", n));
    ShowDescription(*description_, context().texts, "LIST_DESCR_SIGNAL");
    const int type = physicalInput(n) ? context().model.input(n).SignalType : -1;
    for (int t = 0; t < SignalTypes; ++t) {
        QRadioButton* button = buttons_[static_cast<std::size_t>(t)];
        button->setText(uiText(context().texts, signalCaptionKeys[t]));
        button->setEnabled(physicalInput(n));
    }
    // A type outside the list checks no button.
    auto* group = buttons_[0]->group();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared.
    group->setExclusive(false);
    for (QRadioButton* button : buttons_)
        button->setChecked(false);
    group->setExclusive(true);
    if (type >= 0 && type < SignalTypes) buttons_[static_cast<std::size_t>(type)]->setChecked(true);
}

// The contact types in everyday use get the focus when the page is shown.
void SignalPage::showEvent(QShowEvent* event) {
    EditorPage::showEvent(event);
    const int n = context().current.input;
    if (!physicalInput(n)) return;
    const int type = context().model.input(n).SignalType;
    if (type == 0 || type == 1) {
        QRadioButton* button = buttons_[static_cast<std::size_t>(type)];
        // Deferred to the event loop so the focus is set after showing finishes; with the button
        // as context, the call is dropped if the button is gone.
        QTimer::singleShot(0, button, [button] { button->setFocus(); });
    }
}

void SignalPage::onSignalChosen(int signalType, bool checked) {
    const int n = context().current.input;
    if (!checked || !physicalInput(n)) return;
    EditModel(context(), [&](ConfigurationModel& m) {
        m.input(n).SignalType = static_cast<Byte>(signalType);
    });
}

} // namespace skarvion
