/*
 * Builds and refreshes the report page for the record selected in the tree. It holds four channel
 * boxes in priority-row order, with the DTMF box after the DATA row, an OR/AND condition group, a
 * read-only 4×4 priority grid and a confirmation box. The constructor wires each control's signal
 * to a model edit through EditModel. fill() reads the current record back into the widgets, first
 * normalising its priorities through FillInModel. A channel switch goes through SetReportChannel,
 * then tells the tree its states changed and refills the page, so the boxes are redrawn from the
 * model rather than left as clicked.
 */
#include "editor/report_page.h"

#include "editor/channel_rules.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/report_rules.h"
#include "editor/report_widgets.h"
#include "model/windows1251.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// In the order of the priority rows.
const ChannelBoxNames channelNames[] = {
    {"ReportCButton1", "DATA", "RepImage1"},
    {"ReportCButton3", "CLIP", "RepImage2"},
    {"ReportCButton4", "ALARM", "RepImage3"},
    {"ReportCButton5", "SMS", "RepImage4"},
};

} // namespace

InputReportPage::InputReportPage(EditorContext& context)
    : AskingPage(context), label_(HeadingLabel(QStringLiteral("Label49"), this)),
      dtmf_(NamedControl<QCheckBox>(QStringLiteral("ReportCButton2"), this)),
      condition_(
          new ConditionGroup({"Panel81", "Label78", "RButtonORInput", "RButtonANDInput"}, this)),
      priorityLabel_(NamedControl<QLabel>(QStringLiteral("Label80"), this)),
      confirmation_(NamedControl<QCheckBox>(QStringLiteral("Cbconf"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    // channels_, PriorityRows and channelNames are indexed by the same row, so channelNames must
    // list the four channels in the priority-row order or a box gets another channel's names.
    for (std::size_t row = 0; row < channels_.size(); ++row) {
        const ReportMethod channel = PriorityRows[row];
        channels_[row] = new ChannelBox(channelNames[row], channel, this);
        layout->addWidget(channels_[row]);
        // The channel is captured by value, so each box passes its own method to the one shared
        // slot.
        connect(channels_[row], &ChannelBox::switched, this,
                [this, channel](bool on) { onChannelSwitched(channel, on); });
        // DTMF sits directly below the DATA box because fill() treats it as a variant of sending
        // over DATA.
        if (channel == MethodData) layout->addWidget(dtmf_);
    }
    dtmf_->setText(QStringLiteral("DTMF"));
    // Nothing is connected to the DTMF box; fill() only sets its check state, so it cannot be
    // changed from this page.
    dtmf_->setEnabled(false);
    layout->addWidget(condition_);
    connect(condition_, &ConditionGroup::chosen, this, [this](bool orChosen) {
        const int n = record();
        // record() gives 0 when no input in 1..InputCount is current, and the choice is then
        // dropped instead of written.
        if (n == 0) return;
        // OR is stored as 1, AND as 0.
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.input(n).ReportCondition = orChosen ? 1 : 0; });
    });

    // The priorities are shown only.
    auto* grid = new QGridLayout;
    // Row 0 holds the priority caption across columns 1 to 4, row 1 the header and the column
    // numbers, and rows 2 to 5 one channel each.
    grid->addWidget(priorityLabel_, 0, 1, 1, 4);
    auto* header = NamedControl<QLabel>(QStringLiteral("Label79"), this);
    header->setText(QString::fromUtf8("Способ отправки"));
    grid->addWidget(header, 1, 0);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(channelNames[row].caption), this), row + 2,
                        0);
        for (int column = 0; column < 4; ++column) {
            // Names run from PRCheckBox11 to PRCheckBox44, row first and both 1-based; row index 0
            // and column index 2 give PRCheckBox13.
            auto* box = NamedControl<QCheckBox>(
                QStringLiteral("PRCheckBox%1%2").arg(row + 1).arg(column + 1), this);
            box->setEnabled(false);
            // Column numbers are added only while the first row is built, so each appears once.
            if (row == 0)
                grid->addWidget(new QLabel(QString::number(column + 1), this), 1, column + 1);
            grid->addWidget(box, row + 2, column + 1);
            priorityBoxes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = box;
        }
    }
    // The empty column 5 takes the spare width and keeps the boxes packed to the left.
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    confirmation_->setText(QString::fromUtf8("Подтверждение доставки отчета о постановке "));
    layout->addWidget(confirmation_);
    connect(confirmation_, &QCheckBox::clicked, this, [this](bool checked) {
        // Only the arming record has a confirmation; fill() hides the box for inputs, and a click
        // there is ignored.
        if (record() != ArmingRecord) return;
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.arm().OutputLink = checked ? 1 : 0; });
    });
    layout->addStretch(1);
}

int InputReportPage::record() {
    const int n = context().current.input;
    // A current input of 0 or InputCount + 1 both give 0, which the page treats as no record.
    return n >= 1 && n <= InputCount ? n : 0;
}

void InputReportPage::fill() {
    PageUpdateGuard guard(context());
    const int n = record();
    const LanguageTexts& texts = context().texts;
    // The arming record's heading is a fixed Windows-1251 text; an input takes a numbered language
    // text.
    label_->setText(n == ArmingRecord ? FromWindows1251(ArmingReportHeading)
                                      : NumberedText(texts, "LIST_CAPT_REPTYPE", n));
    priorityLabel_->setText(uiText(texts, "LblPriority"));
    confirmation_->setVisible(n == ArmingRecord);
    // With no record, the page is disabled, but its captions are still refreshed before returning.
    setEnabled(n != 0);
    if (n == 0) return;

    // Priorities are normalised in the model before being read, so the grid shows the stored
    // values.
    FillInModel(context(), [n](ConfigurationModel& m) {
        m.input(n).Priorities = NormalisedPriorities(m.input(n).Priorities);
    });
    const InputRecord& rec = context().model.input(n);
    confirmation_->setChecked(rec.OutputLink != 0);
    for (ChannelBox* channel : channels_) {
        const bool on = (rec.ReportMethods & channel->channel()) != 0;
        // With MethodData set and DataIsDtmf true, showChannel gets false as its first argument
        // and true as its second, and the DTMF box is checked instead.
        const bool asDtmf = channel->channel() == MethodData && rec.DataIsDtmf;
        channel->showChannel(on && !asDtmf, on);
        if (channel->channel() == MethodData) dtmf_->setChecked(on && asDtmf);
    }
    condition_->showCondition(texts, rec.ReportCondition != 0, ReportConditionApplies(rec));
    showPriorities(rec.Priorities);
}

void InputReportPage::showPriorities(const std::array<Byte, 4>& priorities) {
    // Each row's byte names its one checked column, 1-based; priorities[2] == 3 checks
    // priorityBoxes_[2][2], and a 0 or anything above 4 leaves the row unchecked.
    for (std::size_t row = 0; row < priorities.size(); ++row)
        for (std::size_t column = 0; column < 4; ++column)
            priorityBoxes_[row][column]->setChecked(priorities[row] == column + 1);
}

void InputReportPage::onChannelSwitched(ReportMethod channel, bool on) {
    const int n = record();
    if (n == 0) return;
    // When EditModel returns false, neither the tree nor the page is refreshed; phoneAsker() is
    // handed on to SetReportChannel.
    if (!EditModel(context(), [&](ConfigurationModel& m) {
            SetReportChannel(m, n, channel, on, phoneAsker());
        }))
        return;
    // The tree is told because its channel nodes take their icon and enabled state from the report
    // methods.
    context().treeStatesChanged();
    // Refilling shows what SetReportChannel actually stored, which can differ from the clicked
    // box, for example through DataIsDtmf.
    fill();
}

} // namespace skarvion
