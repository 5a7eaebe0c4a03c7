/*
 * Edits the modem's audio parameters in a dialog with four numeric rows built from the NumberRows
 * table and a two-button protocol group, keeping the edited values in values_. Control signals
 * write values_ only while updating_ is clear. The flag starts set, is set while fillControls
 * pushes values_ into the widgets, and is set by accept and reject so that nothing changes the
 * result once the dialog closes. editAudioParameters runs the sequence: it loads from the model,
 * runs the dialog modally, stores the values back on OK and reports whether they differ.
 */
#include "dialogs/audio_dialog.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"
#include "locale/language_texts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace skarvion {
namespace {

// The pointer-to-member in each entry names which byte of AudioParameters the row reads and
// writes, so one loop builds and serves all four rows.
struct NumberRowSetup {
    const char* labelKey;
    int digits;
    unsigned minimum;
    unsigned maximum;
    Byte AudioParameters::*value;
};

// One row per numeric parameter, in the order the dialog shows them.
constexpr std::array<NumberRowSetup, 4> NumberRows{{
    {"AUDIO_PARAM1", 1, 0, 4, &AudioParameters::txGain},
    {"AUDIO_PARAM2", 1, 0, 4, &AudioParameters::rxGain},
    {"AUDIO_PARAM3", 2, 1, 10, &AudioParameters::cycleCount},
    {"AUDIO_PARAM4", 1, 1, 9, &AudioParameters::timeout},
}};

} // namespace

AudioDialog::AudioDialog(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setObjectName(QStringLiteral("AudioForm"));
    // OK and Cancel are the only ways out: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Row i gets object names with the suffix i + 1, so the third row is EditParameter3 with
    // UpDown3.
    for (int i = 0; i < static_cast<int>(NumberRows.size()); ++i) {
        const NumberRowSetup& setup = NumberRows[i];
        const QString suffix = QString::number(i + 1);
        auto* field = new NumberEdit(this);
        field->setObjectName(QStringLiteral("EditParameter") + suffix);
        field->setNumberCount(setup.digits);
        field->setMaxNumber(setup.maximum);
        field->setMinNumber(setup.minimum);
        auto* upDown = new UpDown(this);
        upDown->setObjectName(QStringLiteral("UpDown") + suffix);
        upDown->setAssociate(field);
        rowLabels_[static_cast<std::size_t>(i)] = new QLabel(this);
        // The buddy lets the label's mnemonic move focus to the field.
        rowLabels_[static_cast<std::size_t>(i)]->setBuddy(field);
        grid->addWidget(rowLabels_[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(field, i, 1);
        grid->addWidget(upDown, i, 2);
        // rows_ keeps the widgets and the member pointer; buildRows connects them once all four
        // exist.
        rows_[i] = {field, upDown, setup.value};
    }
    buildRows();

    protocol_ = new QGroupBox(this);
    auto* protocolLayout = new QHBoxLayout(protocol_);
    v32Button_ = new QRadioButton(QStringLiteral("v.32"), protocol_);
    v32Button_->setObjectName(QStringLiteral("RButtonProtocol1"));
    v110Button_ = new QRadioButton(QStringLiteral("v.110"), protocol_);
    v110Button_->setObjectName(QStringLiteral("RButtonProtocol2"));
    protocolLayout->addWidget(v32Button_);
    protocolLayout->addWidget(v110Button_);
    layout->addWidget(protocol_);
    // Only the button being checked writes a value (0 for v.32, 1 for v.110), so the other
    // button's un-toggle leaves it unchanged.
    connect(v32Button_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !updating_) values_.dataProtocol = 0;
    });
    connect(v110Button_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !updating_) values_.dataProtocol = 1;
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AudioDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AudioDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    applyTexts();
}

void AudioDialog::applyTexts() {
    setWindowTitle(uiText(texts_, "AUDIO_CAPTION"));
    for (std::size_t i = 0; i < rowLabels_.size(); ++i)
        rowLabels_[i]->setText(uiText(texts_, NumberRows[i].labelKey));
    protocol_->setTitle(uiText(texts_, "AUDIO_PROTOCOL"));
}

void AudioDialog::buildRows() {
    for (const NumberRow& row : rows_) {
        // The row is captured by value, so each lambda keeps its own copy of the widget and member
        // pointers.
        connect(row.field, &NumberEdit::changed, this, [this, row] { storeNumber(row); });
        connect(row.upDown, &UpDown::clicked, this, [this, row] { storeNumber(row); });
    }
}

void AudioDialog::storeNumber(const NumberRow& row) {
    // Writes through the row's member pointer, so the same function serves every row.
    if (!updating_) values_.*row.value = static_cast<Byte>(row.field->number());
}

void AudioDialog::setParameters(const AudioParameters& parameters) {
    values_ = parameters;
    fillControls();
}

void AudioDialog::fillControls() {
    // setNumber and setChecked emit the change signals; the flag is raised so they cannot write
    // values_, then restored to the caller's state rather than cleared.
    const bool wasUpdating = updating_;
    updating_ = true;
    for (const NumberRow& row : rows_)
        row.field->setNumber(values_.*row.value);
    (values_.dataProtocol == 0 ? v32Button_ : v110Button_)->setChecked(true);
    updating_ = wasUpdating;
}

void AudioDialog::showEvent(QShowEvent* event) {
    applyTexts();
    QDialog::showEvent(event);
    // After the fill the flag is cleared, so user edits from then on go into values_.
    updating_ = true;
    fillControls();
    updating_ = false;
}

void AudioDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Each time the window becomes active again, the controls are reloaded from values_, so the
    // fields always show exactly what will be returned.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        updating_ = true;
        fillControls();
        updating_ = false;
    }
}

void AudioDialog::accept() {
    // Raised before closing and left raised, so no control signal during or after the close alters
    // the values the caller reads.
    updating_ = true;
    QDialog::accept();
}

void AudioDialog::reject() {
    updating_ = true;
    QDialog::reject();
}

// Cancel returns {false, false} and leaves the model untouched. On OK, changed is the negation of
// operator== between the edited values and those loaded from the model.
AudioDialogOutcome editAudioParameters(AudioDialog& form, ConfigurationModel& model) {
    const AudioParameters before = audioParametersOf(model);
    form.setParameters(before);
    if (form.exec() != QDialog::Accepted) return {};
    storeAudioParameters(model, form.parameters());
    return {true, !(form.parameters() == before)};
}

} // namespace skarvion
