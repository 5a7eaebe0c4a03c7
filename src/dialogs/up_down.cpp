/*
 * Gives a number field a pair of arrow buttons. Each click, and each Up or Down key that reaches
 * the field through the event filter, becomes stepBy(±1). stepBy clamps the new number to the
 * field's bounds, writes it back and emits clicked with the value the field then holds. Nothing
 * steps until setAssociate names a field, or while that field is read-only.
 */
#include "dialogs/up_down.h"

#include "dialogs/number_edit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace skarvion {
namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows take no focus, so clicking one leaves the keyboard focus in the field.
    // Auto-repeat turns a held arrow into a series of clicks, one step each.
    button->setFocusPolicy(Qt::NoFocus);
    // An ignored vertical policy lets the layout stretch both arrows to split the fixed height
    // that setAssociate gives the widget.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), upButton_(arrowButton(Qt::UpArrow, QStringLiteral("UpButton"), this)),
      downButton_(arrowButton(Qt::DownArrow, QStringLiteral("DownButton"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton_);
    layout->addWidget(downButton_);
    connect(upButton_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

// The arrows share the height of their field, as a spin box's do.
void UpDown::setAssociate(NumberEdit* field) {
    // The old field's filter is removed first, so its arrow keys stop stepping the widget.
    if (associate_) associate_->removeEventFilter(this);
    associate_ = field;
    if (!associate_) return;
    associate_->installEventFilter(this);
    setFixedHeight(associate_->sizeHint().height());
}

void UpDown::stepBy(int steps) {
    if (!associate_ || associate_->isReadOnly()) return;
    const qint64 lowest = associate_->minNumber();
    // Raising highest to lowest keeps the range valid for std::clamp even when the field's maximum
    // is below its minimum.
    const qint64 highest = std::max<qint64>(lowest, associate_->maxNumber());
    // The sum is taken in qint64 so it cannot overflow. With bounds 0..10 and number 10, a step of
    // +1 gives 11, which is clamped to 10.
    const qint64 target = std::clamp<qint64>(qint64{associate_->number()} + steps, lowest, highest);
    associate_->setNumber(static_cast<int>(std::min<qint64>(target, INT_MAX)));
    // The signal is emitted even at a bound, where the number did not change.
    emit clicked(associate_->number());
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            // Returning true consumes the key, so the field does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skarvion
