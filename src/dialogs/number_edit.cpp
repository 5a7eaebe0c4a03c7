/*
 * Implements NumberEdit by passing its own NumberEditRules to the shared number-rule functions,
 * for both key presses and text normalisation. Each setter of a bound or digit count re-normalises
 * the shown text at once.
 */
#include "dialogs/number_edit.h"

namespace skarvion {

NumberEdit::NumberEdit(QWidget* parent) : ValidatedLineEdit(parent) {
    // A new field shows 1 rather than nothing.
    setText(QStringLiteral("1"));
}

int NumberEdit::number() const {
    return normaliseNumberText(text(), rules_).value;
}

void NumberEdit::setNumber(int number) {
    // The decimal text is cut to numberCount characters. With a count of 3, 12345 shows as "123"
    // before the bounds apply.
    setText(QString::number(number).left(rules_.numberCount));
}

void NumberEdit::setNumberCount(int count) {
    rules_.numberCount = numberCountFor(count);
    renormalise();
}

void NumberEdit::setMinNumber(unsigned minimum) {
    rules_.minNumber = minimum;
    renormalise();
}

void NumberEdit::setMaxNumber(unsigned maximum) {
    rules_.maxNumber = maximum;
    renormalise();
}

KeyResult NumberEdit::keyRule(const EditState& state, QChar key) const {
    return numberEditKey(state, key, rules_);
}

QString NumberEdit::normalised(const QString& text) const {
    return normaliseNumberText(text, rules_).text;
}

void NumberEdit::emitChanged() {
    emit changed(number());
}

} // namespace skarvion
