#pragma once

// The model's fields named as the user knows them: the settings-tree node
// whose page shows a field, with the nodes above it, and the field's caption
// on that page, in the language of the texts; and a value written as that
// page shows it. The compare dialog, `skarvion-cli diff --labels` and the
// messages that name a differing field all use these names.

#include "locale/language_texts.h"
#include "project/model_diff.h"

#include <QString>

namespace skarvion {

inline constexpr const char* NameSeparator = " \u203A ";       // "Вход 2 › Время"
inline constexpr const char* DifferenceSeparator = " \u2260 "; // "2,5 сек ≠ 12,5 сек"

struct FieldName {
    int node = -1;    // index in SettingsTreeNodes() of the node that shows the field
    QString nodePath; // that node and the nodes above it: "Вход 2 › Время"
    QString caption; // "Задержка на сработку"; empty when the node alone names the field

    // "Вход 2 › Время › Задержка на сработку"
    QString text() const;
};

// The name of the field at a JSON path ("Inputs[1].ReactionTime"). A field no
// page edits is named by the node that owns it and its name in the model.
FieldName NameField(const QString& path, const LanguageTexts& texts);

// A value of the field at `path`, written as DiffModels writes it ("5"), as
// its page shows it ("2,5 сек").
QString FieldValueText(const QString& path, const QString& value, const LanguageTexts& texts);

// One difference in words: "Вход 2 › Время › Задержка на сработку: 2,5 сек ≠ 12,5 сек".
QString DescribeFieldChange(const FieldChange& change, const LanguageTexts& texts);

} // namespace skarvion
