/*
 * A thin layer over ValidatedLineEdit. The setters store the character set, length limit and
 * not-empty flag in rules_ and then call renormalise. The base class's key and text hooks delegate
 * to charEditKey and normaliseCharText with those rules.
 */
#include "dialogs/character_edit.h"

#include <algorithm>

namespace skarvion {

CharacterEdit::CharacterEdit(QWidget* parent) : ValidatedLineEdit(parent) {}

void CharacterEdit::setCharString(const QString& characters) {
    rules_.charString = characters;
    renormalise();
}

void CharacterEdit::setCharCount(int count) {
    // A negative count is stored as 0.
    rules_.charCount = std::max(count, 0);
    renormalise();
}

void CharacterEdit::setInputUpperCase(bool upperCase) {
    if (upperCase == inputUpperCase_) return;
    inputUpperCase_ = upperCase;
    replaceTextKeepingCaret(text().toUpper());
}

void CharacterEdit::setNotSpace(bool notSpace) {
    rules_.notSpace = notSpace;
    renormalise();
}

KeyResult CharacterEdit::keyRule(const EditState& state, QChar key) const {
    return charEditKey(state, key, rules_);
}

QString CharacterEdit::normalised(const QString& text) const {
    return normaliseCharText(text, rules_);
}

void CharacterEdit::emitChanged() {
    emit changed(text());
}

} // namespace skarvion
