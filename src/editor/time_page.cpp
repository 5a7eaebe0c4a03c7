/*
 * Edits the reaction, restore and lockout times of the current input, one HalfSecondEditor per row
 * of delayRows. fill() sets captions and unit text from the language texts and loads each editor
 * from its InputRecord byte, and every valueEdited writes the editor's value back as that byte.
 * Only inputs 1 to 4 are editable; others show disabled editors at 0.
 */
#include "editor/time_page.h"

#include "editor/half_second_editor.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "summary/formatted_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace skarvion {

namespace {

struct DelayRow {
    const char* captionKey;
    const char* whole;
    const char* tenths;
    const char* upDown;
    // Member pointer into InputRecord, so one loop reads and writes all three delays.
    Byte InputRecord::*field;
};

// Row i is grid row i and editors_[i]; the three names per row go to that row's HalfSecondEditor.
const DelayRow delayRows[InputTimePage::Delays] = {
    {"LIST_TIME_VAL1", "EditReactinTime1", "EditReactinTime2", "UpDownReaction",
     &InputRecord::ReactionTime},
    {"LIST_TIME_VAL2", "EditReturnTime1", "EditReturnTime2", "UpDownReturn",
     &InputRecord::RestoreTime},
    {"LIST_TIME_VAL3", "EditLockoutTime1", "EditLockoutTime2", "UpDownLockout",
     &InputRecord::LockoutTime},
};

bool physicalInput(int n) {
    return n >= 1 && n <= 4;
}

} // namespace

InputTimePage::InputTimePage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("InputTimeLabel"), this)),
      description_(DescriptionList(QStringLiteral("ListBox2"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    auto* grid = new QGridLayout;
    for (int row = 0; row < Delays; ++row) {
        const DelayRow& entry = delayRows[row];
        auto* caption = new QLabel(this);
        auto* editor = new HalfSecondEditor(entry.whole, entry.tenths, entry.upDown, this);
        rowLabels_[static_cast<std::size_t>(row)] = caption;
        editors_[static_cast<std::size_t>(row)] = editor;
        grid->addWidget(caption, row, 0);
        grid->addWidget(editor, row, 1);
        connect(editor, &HalfSecondEditor::valueEdited, this,
                [this, row](int halfSeconds) { onDelayEdited(row, halfSeconds); });
    }
    // The empty third column takes spare width, keeping captions and editors at the left.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addWidget(description_, 1);
}

void InputTimePage::fill() {
    PageUpdateGuard guard(context());
    const int n = context().current.input;
    label_->setText(NumberedText(context().texts, "LIST_CAPT_TIME", n));
    ShowDescription(*description_, context().texts, "LIST_DESCR_TIME");
    for (int row = 0; row < Delays; ++row) {
        const DelayRow& entry = delayRows[row];
        HalfSecondEditor* editor = editors_[static_cast<std::size_t>(row)];
        rowLabels_[static_cast<std::size_t>(row)]->setText(
            uiText(context().texts, entry.captionKey));
        editor->setUnitText(uiText(context().texts, "LIST_TIME_VAL4"));
        editor->setEnabled(physicalInput(n));
        // The editor is set even when disabled, so a non-physical input shows 0 rather than the
        // previous input's value.
        editor->setValue(physicalInput(n) ? context().model.input(n).*entry.field : 0);
    }
}

void InputTimePage::onDelayEdited(int row, int halfSeconds) {
    const int n = context().current.input;
    if (!physicalInput(n)) return;
    EditModel(context(), [&](ConfigurationModel& m) {
        // The edited value is stored unchanged, e.g. 7 from the editor becomes the byte 7.
        m.input(n).*delayRows[row].field = static_cast<Byte>(halfSeconds);
    });
}

} // namespace skarvion
