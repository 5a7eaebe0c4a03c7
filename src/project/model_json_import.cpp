// Reading the model from JSON, field by field: a document as a whole, or one
// field by its path. Every value is validated by the same functions, so both
// take exactly what the other takes.

#include "project/model_json.h"

#include "model/model_fields.h"
#include "model/windows1251.h"
#include "project/json_duplicate_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace skarvion {

namespace {

using Warnings = std::vector<JsonWarning>;

// Builds a Failure that carries only the JSON path and a message key with its arguments; the other
// members are left default-constructed.
Failure fieldFailure(const QString& path, const char* key, const QStringList& arguments = {}) {
    return Failure{{}, {}, path, {}, {key, arguments}};
}

// A value that is not a list or an object, as JSON writes it.
QString describe(const QJsonValue& value) {
    // Strings are quoted without escaping. Numbers use 17 significant digits, so 1.5 prints as 1.5
    // and 2.5 as 2.5. Anything else reaching here, including an undefined value, reads as null.
    if (value.isString()) return '"' + value.toString() + '"';
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool()) return value.toBool() ? "true" : "false";
    return "null";
}

// The words for a value of the wrong kind, by what was expected: the value
// found in its place (%1), or a list or an object, which are named instead.
struct Expected {
    const char* value;
    const char* array;
    const char* object;
};
constexpr Expected ExpectedInteger{"JSON_ERR_INTEGER_FOUND_VALUE", "JSON_ERR_INTEGER_FOUND_ARRAY",
                                   "JSON_ERR_INTEGER_FOUND_OBJECT"};
constexpr Expected ExpectedString{"JSON_ERR_STRING_FOUND_VALUE", "JSON_ERR_STRING_FOUND_ARRAY",
                                  "JSON_ERR_STRING_FOUND_OBJECT"};
// (A list found where a list is expected, or an object where an object is,
// is never refused, so those have no words.)
constexpr Expected ExpectedArray{"JSON_ERR_ARRAY_FOUND_VALUE", nullptr,
                                 "JSON_ERR_ARRAY_FOUND_OBJECT"};
constexpr Expected ExpectedObject{"JSON_ERR_OBJECT_FOUND_VALUE", "JSON_ERR_OBJECT_FOUND_ARRAY",
                                  nullptr};

// The list or object words are chosen only when the found value is one and the expected kind has
// words for it. Otherwise the value words are used, with the found value written out as %1.
Failure wrongKind(const QString& path, const Expected& expected, const QJsonValue& found) {
    if (found.isArray() && expected.array) return fieldFailure(path, expected.array);
    if (found.isObject() && expected.object) return fieldFailure(path, expected.object);
    return fieldFailure(path, expected.value, {describe(found)});
}

// At the root `base` is empty, so the key stands alone instead of getting a leading dot.
QString join(const QString& base, const QString& key) {
    return base.isEmpty() ? key : base + '.' + key;
}

QString element(const QString& base, qsizetype index) {
    return base + '[' + QString::number(index) + ']';
}

// ---------------------------------------------------------------------------
// Single values.

// An integer must fit the member that keeps it; one outside the range the
// pages allow is taken with a warning, since a device may hold it.
template <class Value>
Status readInteger(const QJsonValue& value, const QString& path, int pageMin, int pageMax,
                   Value& out, Warnings& warnings) {
    // The member type's own limits, widened to long long; for a std::uint8_t member they are 0 and
    // 255.
    constexpr long long widthMin = std::numeric_limits<Value>::min();
    constexpr long long widthMax = std::numeric_limits<Value>::max();
    const double d = value.toDouble();
    // isDouble is true for every JSON number, so strings, bools, null, lists and objects fail
    // here, and so does a fractional number: floor(2.5) is 2, not 2.5.
    if (!value.isDouble() || std::floor(d) != d) return wrongKind(path, ExpectedInteger, value);
    // The width check comes before the page check. With a uint8 member and a page range of 0 to
    // 100, the value 300 is refused with 0 and 255, while 200 is taken and produces a warning.
    if (d < static_cast<double>(widthMin) || d > static_cast<double>(widthMax)) {
        return fieldFailure(
            path, "JSON_ERR_OUT_OF_RANGE",
            {describe(value), QString::number(widthMin), QString::number(widthMax)});
    }
    if (d < pageMin || d > pageMax) {
        warnings.push_back(
            {path,
             {"JSON_WARN_OUT_OF_PAGE_RANGE",
              {describe(value), QString::number(pageMin), QString::number(pageMax)}}});
    }
    // The cast is exact, because d is whole and inside the member's width.
    out = static_cast<Value>(d);
    return {};
}

// Any and PrintText accept every byte. Dtmf accepts digits, A to D in either case, * and #.
// PhoneDigits accepts digits, + and -. PackedNumber accepts digits and +. An empty text passes
// every rule.
bool followsRule(const Text& text, TextRule rule) {
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (rule) {
        case TextRule::Any:
        case TextRule::PrintText:
            break;
        case TextRule::Dtmf:
            if (!digit && !(c >= 'A' && c <= 'D') && !(c >= 'a' && c <= 'd') && c != '*' &&
                c != '#')
                return false;
            break;
        case TextRule::PhoneDigits:
            if (!digit && c != '+' && c != '-') return false;
            break;
        case TextRule::PackedNumber:
            if (!digit && c != '+') return false;
            break;
        }
    }
    return true;
}

// The words that refuse a text breaking the rule.
const char* ruleRefusal(TextRule rule) {
    switch (rule) {
    case TextRule::Dtmf:
        return "JSON_ERR_DTMF_CHARACTERS";
    case TextRule::PhoneDigits:
        return "JSON_ERR_PHONE_CHARACTERS";
    case TextRule::PackedNumber:
        return "JSON_ERR_NUMBER_CHARACTERS";
    case TextRule::Any:
    case TextRule::PrintText:
        break;
    }
    // Only reached for Any and PrintText, which followsRule never refuses, so the empty key is not
    // shown.
    return "";
}

// A phone number the device stores in 16 digits; the program itself writes 15
// and an end mark, so a sixteenth digit read from a device is kept in the model
// but not written back.
Status checkPackedNumber(const Text& number, const QString& path, Warnings& warnings) {
    if (!followsRule(number, TextRule::PackedNumber))
        return fieldFailure(path, ruleRefusal(TextRule::PackedNumber));
    // Every character is counted, including '+'. Following the comment above, 16 characters are
    // taken with a warning and 17 are refused.
    const auto digits = static_cast<int>(number.size());
    if (digits > PackedNumberDigits) {
        return fieldFailure(path, "JSON_ERR_TOO_MANY_DIGITS",
                            {QString::number(digits), QString::number(PackedNumberDigits)});
    }
    if (digits > WrittenNumberDigits) {
        warnings.push_back({path,
                            {"JSON_WARN_DIGITS_KEPT",
                             {QString::number(digits), QString::number(WrittenNumberDigits)}}});
    }
    return {};
}

Status readText(const QJsonValue& value, const QString& path, int maxBytes, TextRule rule,
                Text& out, Warnings& warnings) {
    // The checks run in order: the JSON kind, the Windows-1251 encoding, then NUL bytes, which
    // only PrintText may hold. After that a packed number gets its own digit limit, and any other
    // text gets the byte limit and its rule.
    if (!value.isString()) return wrongKind(path, ExpectedString, value);
    const auto bytes = ToWindows1251(value.toString());
    if (!bytes) return fieldFailure(path, "JSON_ERR_NOT_WINDOWS_1251");
    if (rule != TextRule::PrintText && bytes->find('\0') != std::string::npos)
        return fieldFailure(path, "JSON_ERR_NUL_CHARACTER");
    if (rule == TextRule::PackedNumber) {
        if (Status number = checkPackedNumber(*bytes, path, warnings); !number.ok()) return number;
    } else {
        // Windows-1251 is a single-byte encoding, so maxBytes is also the number of characters
        // allowed.
        if (static_cast<int>(bytes->size()) > maxBytes)
            return fieldFailure(path, "JSON_ERR_TOO_LONG", {QString::number(maxBytes)});
        if (!followsRule(*bytes, rule)) return fieldFailure(path, ruleRefusal(rule));
    }
    // `out` is written only after every check has passed, so a refused text leaves the field as it
    // was.
    out = *bytes;
    return {};
}

template <std::size_t N>
Status readList(const QJsonValue& value, const QString& path, int pageMin, int pageMax,
                std::array<std::uint8_t, N>& target, Warnings& warnings) {
    // A list may be shorter than the member. Only its leading entries are overwritten and the rest
    // keep their earlier values; [7] on a three-entry member changes entry 0 alone.
    if (!value.isArray()) return wrongKind(path, ExpectedArray, value);
    const QJsonArray items = value.toArray();
    if (static_cast<std::size_t>(items.size()) > N)
        return fieldFailure(path, "JSON_ERR_TOO_MANY_ENTRIES", {QString::number(N)});
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Each entry is checked against the field's page range under its own path, such as
        // "TestDays[2]". The first bad entry stops the read, after the entries before it have been
        // written.
        if (Status read = readInteger(items[i], element(path, i), pageMin, pageMax,
                                      target[static_cast<std::size_t>(i)], warnings);
            !read.ok())
            return read;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Fields and records.

template <class Record>
Status readField(const QJsonValue& value, const QString& path, const FieldSpec<Record>& entry,
                 Record& record, Warnings& warnings) {
    // The member type picks the reader. For a text, entry.max is the byte limit and entry.rule the
    // character rule. For an integer or an integer list, entry.min and entry.max are the page
    // range, which only warns; the width limit comes from the type.
    return std::visit(
        [&](auto member) -> Status {
            auto& target = record.*member;
            using Value = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, Text>)
                return readText(value, path, entry.max, entry.rule, target, warnings);
            else if constexpr (std::is_integral_v<Value>)
                return readInteger(value, path, entry.min, entry.max, target, warnings);
            else
                return readList(value, path, entry.min, entry.max, target, warnings);
        },
        entry.member);
}

// One element of a list field ("SmsPhones[2]").
template <class Record>
Status readElement(const QJsonValue& value, const QString& path, const FieldSpec<Record>& entry,
                   Record& record, qsizetype index, Warnings& warnings) {
    // Only a list member can be indexed. A text or integer field with an index is refused, and so
    // is an index past the member's size; parsePath allows only non-negative indices.
    return std::visit(
        [&](auto member) -> Status {
            auto& target = record.*member;
            using Value = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, Text> || std::is_integral_v<Value>) {
                return fieldFailure(path, "JSON_ERR_NOT_A_LIST", {entry.name});
            } else {
                if (index >= static_cast<qsizetype>(target.size()))
                    return fieldFailure(path, "JSON_ERR_LIST_SIZE",
                                        {entry.name, QString::number(target.size())});
                return readInteger(value, path, entry.min, entry.max,
                                   target[static_cast<std::size_t>(index)], warnings);
            }
        },
        entry.member);
}

// Checks that span the fields of a record, made once all of them are read.
template <class Record> Status checkRecord(const Record&, const QString&, Warnings&) {
    // Most records need no cross-field check. For a PhoneEntry, overload resolution prefers the
    // non-template overload below.
    return {};
}

// The number of an entry marked Empty is never stored, so only the number of
// an entry in use must be one the device can hold.
Status checkRecord(const PhoneEntry& entry, const QString& path, Warnings& warnings) {
    // Because of this early return, an Empty entry may keep a number a device could not store;
    // ConsistencyWarnings reports such an entry.
    if (entry.Empty) return {};
    return checkPackedNumber(entry.Number, join(path, "Number"), warnings);
}

// Reads every field the object names; `known` collects the keys understood.
template <class Record>
Status readFields(const QJsonObject& object, const QString& base,
                  std::span<const FieldSpec<Record>> fields, Record& record, QSet<QString>& known,
                  Warnings& warnings) {
    // Every table name goes into `known` even when the object lacks it, so rejectUnknown accepts
    // any field the table lists. Missing keys leave the record as it is. Fields are read in table
    // order, and the first failure stops the read.
    for (const auto& entry : fields) {
        known.insert(entry.name);
        const auto it = object.find(entry.name);
        if (it == object.end()) continue;
        if (Status read = readField(*it, join(base, entry.name), entry, record, warnings);
            !read.ok())
            return read;
    }
    return {};
}

Status rejectUnknown(const QJsonObject& object, const QString& base, const QSet<QString>& known) {
    // QJsonObject iterates its keys sorted, so when several keys are unknown the alphabetically
    // first one is reported.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return fieldFailure(join(base, it.key()), "JSON_ERR_UNKNOWN_KEY");
    }
    return {};
}

template <class Record>
Status readRecord(const QJsonValue& value, const QString& path,
                  std::span<const FieldSpec<Record>> fields, Record& record, Warnings& warnings) {
    // The fields are read first, then unknown keys are refused, and the cross-field check comes
    // last so that it sees the record with all of its new values.
    if (!value.isObject()) return wrongKind(path, ExpectedObject, value);
    const QJsonObject object = value.toObject();
    QSet<QString> known;
    if (Status read = readFields(object, path, fields, record, known, warnings); !read.ok())
        return read;
    if (Status unknown = rejectUnknown(object, path, known); !unknown.ok()) return unknown;
    return checkRecord(record, path, warnings);
}

template <class Record, std::size_t N>
Status readRecordList(const QJsonValue& value, const QString& path,
                      std::span<const FieldSpec<Record>> fields, std::array<Record, N>& records,
                      Warnings& warnings) {
    if (!value.isArray()) return wrongKind(path, ExpectedArray, value);
    const QJsonArray items = value.toArray();
    // More entries than the array holds are refused. Fewer update only the leading records, and
    // the others keep their values.
    if (static_cast<std::size_t>(items.size()) > N)
        return fieldFailure(path, "JSON_ERR_TOO_MANY_ENTRIES", {QString::number(N)});
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Records are read in place, so a failure partway through leaves earlier records changed.
        // The public functions guard against this by working on a copy.
        Record& record = records[static_cast<std::size_t>(i)];
        if (Status read = readRecord(items[i], element(path, i), fields, record, warnings);
            !read.ok())
            return read;
    }
    return {};
}

// ---------------------------------------------------------------------------
// A whole document.

Status checkHeader(const QJsonObject& root) {
    // Both header keys are optional, but a present one must equal the constant exactly; a version
    // given as the string "1" is refused.
    if (root.contains("format") && root.value("format") != QJsonValue(JsonFormatName))
        return fieldFailure("format", "JSON_ERR_MUST_BE", {'"' + QString(JsonFormatName) + '"'});
    if (root.contains("version") && root.value("version") != QJsonValue(JsonFormatVersion))
        return fieldFailure("version", "JSON_ERR_MUST_BE", {QString::number(JsonFormatVersion)});
    return {};
}

template <class Record, std::size_t N>
Status readListMember(const QJsonObject& root, const char* key,
                      std::span<const FieldSpec<Record>> fields, std::array<Record, N>& records,
                      Warnings& warnings) {
    const auto it = root.find(key);
    if (it == root.end()) return {};
    return readRecordList(*it, key, fields, records, warnings);
}

Status readModel(const QJsonObject& root, ConfigurationModel& model, Warnings& warnings) {
    // These names are read by their own code rather than by readFields, so they are added up front
    // to stop the final rejectUnknown refusing them. Keys inside the records are checked by
    // readRecord.
    QSet<QString> known{"format", "version", "PhoneBook", "Inputs", "Outputs", "PrintInfo"};
    // The reads follow the export order. The first failure returns with `model` partly
    // overwritten.
    if (Status read = checkHeader(root); !read.ok()) return read;
    if (Status read = readFields(root, {}, TopFieldsBeforePhoneBook(), model, known, warnings);
        !read.ok())
        return read;
    if (Status read =
            readListMember(root, "PhoneBook", PhoneEntryFields(), model.PhoneBook, warnings);
        !read.ok())
        return read;
    if (Status read = readListMember(root, "Inputs", InputFields(), model.Inputs, warnings);
        !read.ok())
        return read;
    if (Status read = readListMember(root, "Outputs", OutputFields(), model.Outputs, warnings);
        !read.ok())
        return read;
    if (Status read = readFields(root, {}, TopFieldsAfterOutputs(), model, known, warnings);
        !read.ok())
        return read;
    // PrintInfo is optional like every other key; when it is absent the model's PrintInfo stays as
    // it was.
    if (root.contains("PrintInfo")) {
        if (Status read = readRecord(root.value("PrintInfo"), "PrintInfo", PrintInfoFields(),
                                     model.PrintInfo, warnings);
            !read.ok())
            return read;
    }
    return rejectUnknown(root, {}, known);
}

// ---------------------------------------------------------------------------
// One field by its path.

// One step of a path: a name and, for a list, the index of an entry.
struct PathStep {
    QString name;
    std::optional<qsizetype> index;
};

// "Inputs[1].SmsPhones[2]" as its steps; none for a path of another shape.
std::optional<std::vector<PathStep>> parsePath(const QString& path) {
    // A step is a name that starts with a letter and goes on with letters and digits, with an
    // optional index of up to six digits. At most two steps are allowed: "Inputs[1].SmsPhones[2]"
    // gives Inputs/1 and SmsPhones/2. "a.b.c" and an empty path give none.
    static const QRegularExpression step(R"(^([A-Za-z][A-Za-z0-9]*)(?:\[(\d{1,6})\])?$)");
    const QStringList parts = path.split('.');
    if (parts.size() > 2) return std::nullopt;
    std::vector<PathStep> steps;
    for (const QString& part : parts) {
        const QRegularExpressionMatch match = step.match(part);
        if (!match.hasMatch()) return std::nullopt;
        PathStep next{match.captured(1), std::nullopt};
        if (match.hasCaptured(2)) next.index = match.captured(2).toLongLong();
        steps.push_back(next);
    }
    return steps;
}

template <class Record>
const FieldSpec<Record>* findField(std::span<const FieldSpec<Record>> fields, const QString& name) {
    for (const auto& entry : fields)
        if (name == QLatin1String(entry.name)) return &entry;
    return nullptr;
}

// Sets the field one step names in a record, then checks the record.
template <class Record>
Status setInRecord(Record& record, std::span<const FieldSpec<Record>> fields, const PathStep& step,
                   const QString& recordPath, const QString& path, const QJsonValue& value,
                   Warnings& warnings) {
    const FieldSpec<Record>* entry = findField(fields, step.name);
    if (!entry) return fieldFailure(path, "JSON_ERR_UNKNOWN_KEY");
    // With an index only one list entry is set; without one the whole field is read.
    const Status set = step.index ? readElement(value, path, *entry, record, *step.index, warnings)
                                  : readField(value, path, *entry, record, warnings);
    if (!set.ok()) return set;
    // The whole record is checked again, not just the field that was set. Setting
    // "PhoneBook[0].Empty" to false therefore validates the number already stored in that entry.
    return checkRecord(record, recordPath, warnings);
}

// A list of records, one record of it, or one field of one record.
template <class Record, std::size_t N>
Status setInList(std::array<Record, N>& records, std::span<const FieldSpec<Record>> fields,
                 const std::vector<PathStep>& steps, const QString& path, const QJsonValue& value,
                 Warnings& warnings) {
    // The cases are: "Inputs" replaces the leading records of the list; "Inputs.X" is refused for
    // lack of an index; an index of N or more is refused; "Inputs[1]" reads one whole record;
    // "Inputs[1].X" sets one field of it.
    const PathStep& list = steps.front();
    if (!list.index) {
        if (steps.size() > 1) return fieldFailure(path, "JSON_ERR_NEEDS_INDEX", {list.name});
        return readRecordList(value, path, fields, records, warnings);
    }
    if (*list.index >= static_cast<qsizetype>(N))
        return fieldFailure(path, "JSON_ERR_LIST_SIZE", {list.name, QString::number(N)});
    Record& record = records[static_cast<std::size_t>(*list.index)];
    const QString recordPath = element(list.name, *list.index);
    if (steps.size() == 1) return readRecord(value, recordPath, fields, record, warnings);
    return setInRecord(record, fields, steps[1], recordPath, path, value, warnings);
}

Status setField(ConfigurationModel& model, const std::vector<PathStep>& steps, const QString& path,
                const QJsonValue& value, Warnings& warnings) {
    const QString& name = steps.front().name;
    if (name == "PhoneBook")
        return setInList(model.PhoneBook, PhoneEntryFields(), steps, path, value, warnings);
    if (name == "Inputs")
        return setInList(model.Inputs, InputFields(), steps, path, value, warnings);
    if (name == "Outputs")
        return setInList(model.Outputs, OutputFields(), steps, path, value, warnings);
    // PrintInfo with an index falls through to the unknown-key failure at the end, as does any
    // two-step path starting with a top-level field.
    if (name == "PrintInfo" && !steps.front().index) {
        if (steps.size() == 1)
            return readRecord(value, path, PrintInfoFields(), model.PrintInfo, warnings);
        return setInRecord(model.PrintInfo, PrintInfoFields(), steps[1], name, path, value,
                           warnings);
    }
    if (steps.size() == 1) {
        // Top fields are looked up in both tables, with the model itself as the record. The record
        // path is empty, and the generic checkRecord does nothing for ConfigurationModel.
        for (const auto fields : {TopFieldsBeforePhoneBook(), TopFieldsAfterOutputs()}) {
            if (findField(fields, name))
                return setInRecord(model, fields, steps.front(), {}, path, value, warnings);
        }
    }
    return fieldFailure(path, "JSON_ERR_UNKNOWN_KEY");
}

// What one step names among a record's fields.
template <class Record>
FieldPathKind kindIn(std::span<const FieldSpec<Record>> fields, const PathStep& step) {
    const FieldSpec<Record>* entry = findField(fields, step.name);
    if (!entry) return FieldPathKind::NoField;
    return std::visit(
        [&](auto member) {
            using Value = std::decay_t<decltype(std::declval<Record&>().*member)>;
            // Mirrors readElement: a text or integer field with an index names nothing. Without an
            // index, a text reports Text and an integer reports Value.
            if constexpr (std::is_same_v<Value, Text> || std::is_integral_v<Value>) {
                if (step.index) return FieldPathKind::NoField;
                return std::is_same_v<Value, Text> ? FieldPathKind::Text : FieldPathKind::Value;
            } else {
                // A list field without an index names the whole list; with one, only an index
                // inside its fixed size names an entry.
                const bool inside =
                    !step.index || *step.index < qsizetype(std::tuple_size_v<Value>);
                return inside ? FieldPathKind::Value : FieldPathKind::NoField;
            }
        },
        entry->member);
}

// A list of records, one of them, or a field of one.
template <class Record, std::size_t N>
FieldPathKind kindInList(std::span<const FieldSpec<Record>> fields,
                         const std::vector<PathStep>& steps) {
    const PathStep& list = steps.front();
    // A record list without an index names the whole list, but only as a single step.
    // "PhoneBook.Number" names nothing because it lacks an index.
    if (!list.index) return steps.size() == 1 ? FieldPathKind::Value : FieldPathKind::NoField;
    if (*list.index >= static_cast<qsizetype>(N)) return FieldPathKind::NoField;
    return steps.size() == 1 ? FieldPathKind::Value : kindIn(fields, steps[1]);
}

} // namespace

Status ModelFromJson(const QByteArray& json, ConfigurationModel& model,
                     std::vector<JsonWarning>* warnings) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Parse errors report the byte offset and Qt's own message, with an empty path that stands for
    // the document itself.
    if (parseError.error != QJsonParseError::NoError) {
        return fieldFailure({}, "JSON_ERR_MALFORMED",
                            {QString::number(parseError.offset), parseError.errorString()});
    }
    if (!document.isObject()) return fieldFailure({}, "JSON_ERR_NOT_AN_OBJECT");
    // The duplicate check runs only after the parse has succeeded, because RejectDuplicateKeys
    // expects a well-formed document.
    if (Status unique = RejectDuplicateKeys(json); !unique.ok()) return unique;

    // Reading goes into a copy and the warnings into a local list. Only when the whole read
    // succeeds is the copy moved into `model` and the warnings appended after the caller's own, so
    // a failure leaves both untouched.
    ConfigurationModel next = model;
    Warnings found;
    if (Status read = readModel(document.object(), next, found); !read.ok()) return read;
    model = std::move(next);
    if (warnings) warnings->insert(warnings->end(), found.begin(), found.end());
    return {};
}

Status SetJsonField(ConfigurationModel& model, const QString& path, const QJsonValue& value,
                    std::vector<JsonWarning>* warnings) {
    const auto steps = parsePath(path);
    // A path of the wrong shape is refused before the model is copied.
    if (!steps) return fieldFailure(path, "JSON_ERR_NOT_A_PATH");
    ConfigurationModel next = model;
    Warnings found;
    // setField can fail after changing part of a record or list, so it works on the copy and
    // `model` is replaced only on success.
    if (Status set = setField(next, *steps, path, value, found); !set.ok()) return set;
    model = std::move(next);
    if (warnings) warnings->insert(warnings->end(), found.begin(), found.end());
    return {};
}

// Follows the same branches as setField, so a path reported as a field is one that SetJsonField
// can address; a top-level field with an index gets NoField from kindIn.
FieldPathKind KindOfPath(const QString& path) {
    const auto steps = parsePath(path);
    if (!steps) return FieldPathKind::NoField;
    const PathStep& first = steps->front();
    if (first.name == "PhoneBook")
        return kindInList<PhoneEntry, PhoneBookSize>(PhoneEntryFields(), *steps);
    if (first.name == "Inputs") return kindInList<InputRecord, InputCount>(InputFields(), *steps);
    if (first.name == "Outputs")
        return kindInList<OutputRecord, OutputCount>(OutputFields(), *steps);
    if (first.name == "PrintInfo") {
        if (first.index) return FieldPathKind::NoField;
        return steps->size() == 1 ? FieldPathKind::Value : kindIn(PrintInfoFields(), (*steps)[1]);
    }
    if (steps->size() != 1) return FieldPathKind::NoField;
    const FieldPathKind before = kindIn(TopFieldsBeforePhoneBook(), first);
    return before != FieldPathKind::NoField ? before : kindIn(TopFieldsAfterOutputs(), first);
}

std::vector<JsonWarning> ConsistencyWarnings(const ConfigurationModel& model) {
    std::vector<JsonWarning> warnings;
    // `phone` is called with k from 1 to PhoneBookSize, while the reported path uses k - 1: k = 1
    // gives "PhoneBook[0]".
    for (int k = 1; k <= PhoneBookSize; ++k) {
        const PhoneEntry& entry = model.phone(k);
        if (entry.Empty && !entry.Number.empty()) {
            warnings.push_back(
                {QString("PhoneBook[%1]").arg(k - 1), {"JSON_WARN_NUMBER_NOT_STORED", {}}});
        }
    }
    // Compares the first four characters of the test event code with the account number. A code
    // shorter than four characters is compared whole.
    if (model.TestEventCode.substr(0, 4) != model.AccountNumber)
        warnings.push_back({"AccountNumber", {"JSON_WARN_ACCOUNT_DIFFERS", {}}});
    return warnings;
}

} // namespace skarvion
