/*
 * Implements HalfSecondEditor, which shows one value in half-seconds as a whole-seconds field, a
 * one-character tenths field and up/down arrows. User edits in either field go through commit,
 * which stores the value and emits valueEdited only when it differs. setValue and showTenths fill
 * the fields with loading_ raised, so the change signals this causes are ignored. The arrows and
 * the Up/Down keys go through step. Enter and Left at the field start move the focus between the
 * two fields. The arithmetic between the value and its digits is left to SplitHalfSeconds,
 * WithWholeSeconds, WithHalfSecond and StepHalfSeconds.
 */
#include "editor/half_second_editor.h"

#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/half_second.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace skarvion {

namespace {

constexpr int WholeDigits = 3;

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow repeats the step.
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the caret in the field the user was typing in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
    return button;
}

} // namespace

HalfSecondEditor::HalfSecondEditor(const QString& wholeName, const QString& tenthsName,
                                   const QString& upDownName, QWidget* parent)
    : QWidget(parent), whole_(new NumberEdit(this)), tenths_(new CharacterEdit(this)),
      upDown_(new QWidget(this)), up_(arrowButton(Qt::UpArrow, upDown_)),
      down_(arrowButton(Qt::DownArrow, upDown_)), unit_(new QLabel(this)) {
    whole_->setObjectName(wholeName);
    whole_->setNumberCount(WholeDigits);
    whole_->setMinNumber(0);
    whole_->setMaxNumber(MaxWholeSeconds);
    whole_->setFixedWidth(40);
    tenths_->setObjectName(tenthsName);
    // The tenths field takes one character, from "0" and "5".
    tenths_->setCharString(QStringLiteral("05"));
    tenths_->setCharCount(1);
    tenths_->setFixedWidth(24);
    upDown_->setObjectName(upDownName);
    up_->setObjectName(upDownName + QStringLiteral("Up"));
    down_->setObjectName(upDownName + QStringLiteral("Down"));

    auto* arrows = new QVBoxLayout(upDown_);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(whole_);
    row->addWidget(new QLabel(QStringLiteral(","), this));
    row->addWidget(tenths_);
    row->addWidget(upDown_);
    row->addWidget(unit_);
    row->addStretch();

    connect(whole_, &NumberEdit::changed, this, &HalfSecondEditor::onWholeChanged);
    connect(tenths_, &CharacterEdit::changed, this, &HalfSecondEditor::onTenthsChanged);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    // Enter in either field passes the focus to the other, so it cycles between them.
    connect(whole_, &NumberEdit::pressEnter, tenths_, [this] { tenths_->setFocus(); });
    connect(tenths_, &CharacterEdit::pressEnter, whole_, [this] { whole_->setFocus(); });
    whole_->installEventFilter(this);
    tenths_->installEventFilter(this);
    // Starts at 0 without emitting valueEdited, since setValue never reports.
    setValue(0);
}

void HalfSecondEditor::setValue(int halfSeconds) {
    value_ = halfSeconds;
    const HalfSecondDigits digits = SplitHalfSeconds(halfSeconds);
    // Suppresses onWholeChanged/onTenthsChanged while the fields are set from the value.
    loading_ = true;
    whole_->setNumber(digits.whole);
    tenths_->setText(QString::number(digits.tenths));
    loading_ = false;
}

void HalfSecondEditor::setUnitText(const QString& text) {
    unit_->setText(text);
}

void HalfSecondEditor::step(int direction) {
    const int stepped = StepHalfSeconds(value_, direction);
    const bool changed = stepped != value_;
    setValue(stepped);
    // Reports only a real move; if StepHalfSeconds returns the same value, nothing is emitted.
    if (changed) emit valueEdited(stepped);
}

void HalfSecondEditor::onWholeChanged(int whole) {
    if (loading_) return;
    // Keeps the current half-second and replaces the whole seconds. The tenths field is then
    // updated to the digit the committed value ends with.
    commit(WithWholeSeconds(value_, whole));
    showTenths();
}

// An empty tenths field counts as "0" for every delay.
void HalfSecondEditor::onTenthsChanged(const QString& text) {
    if (loading_) return;
    // Only exactly "5" sets the half-second; "0" or an empty field clears it.
    commit(WithHalfSecond(value_, text == QStringLiteral("5")));
    showTenths();
}

// Shows the half-second the value now has, leaving an empty field alone
// while it means the same.
void HalfSecondEditor::showTenths() {
    const QString digit = QString::number(SplitHalfSeconds(value_).tenths);
    const QString shown = tenths_->text();
    // Leaves an empty field empty while the value has no half-second, so a digit the user just
    // deleted is not put back under the caret.
    if (shown == digit || (shown.isEmpty() && digit == QStringLiteral("0"))) return;
    loading_ = true;
    tenths_->setText(digit);
    loading_ = false;
}

void HalfSecondEditor::commit(int halfSeconds) {
    // Equal values are dropped, so each change is reported once.
    if (halfSeconds == value_) return;
    value_ = halfSeconds;
    emit valueEdited(halfSeconds);
}

bool HalfSecondEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return QWidget::eventFilter(watched, event);
    // The fields are treated as QLineEdit; a watched object that is not one is passed on
    // untouched.
    QLineEdit* other = field == whole_ ? static_cast<QLineEdit*>(tenths_) : whole_;
    if (event->type() == QEvent::FocusIn && field == whole_)
        QTimer::singleShot(0, whole_, [this] { whole_->selectAll(); });
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Up/Down keys step like the arrows and are consumed, so the field does not see them.
            step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // Left at position 0 with nothing selected jumps to the other field, in both directions.
        if (key->key() == Qt::Key_Left && field->cursorPosition() == 0 &&
            !field->hasSelectedText()) {
            other->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skarvion
