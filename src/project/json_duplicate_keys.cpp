#include "project/json_duplicate_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>

#include <vector>

namespace skarvion {

namespace {

// An object or array being read, with where its members stand.
struct Container {
    bool object = false;
    QString path;
    QSet<QString> keys; // objects: the keys so far
    QString key;        // objects: the key of the member being read
    bool expectingKey = false;
    qsizetype index = 0; // arrays: the element being read
};

// The path of the member or element being read in `container`.
QString memberPath(const Container& container) {
    if (!container.object) return container.path + '[' + QString::number(container.index) + ']';
    return container.path.isEmpty() ? container.key : container.path + '.' + container.key;
}

// The end of the string literal that starts at `from` (its opening quote).
qsizetype literalEnd(const QByteArray& json, qsizetype from) {
    qsizetype at = from + 1;
    while (at < json.size() && json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return at;
}

// A key as the reader sees it, escapes ("\u0041") resolved.
QString keyText(const QByteArray& literal) {
    if (!literal.contains('\\')) return QString::fromUtf8(literal.mid(1, literal.size() - 2));
    return QJsonDocument::fromJson('[' + literal + ']').array().at(0).toString();
}

} // namespace

Status RejectDuplicateKeys(const QByteArray& json) {
    std::vector<Container> open;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        switch (c) {
        case '{':
        case '[': {
            Container next;
            next.object = c == '{';
            next.expectingKey = next.object;
            if (!open.empty()) next.path = memberPath(open.back());
            open.push_back(std::move(next));
            break;
        }
        case '}':
        case ']':
            if (!open.empty()) open.pop_back();
            break;
        case ',':
            if (open.empty()) break;
            if (open.back().object)
                open.back().expectingKey = true;
            else
                ++open.back().index;
            break;
        case '"': {
            const qsizetype end = literalEnd(json, at);
            if (!open.empty() && open.back().object && open.back().expectingKey) {
                Container& object = open.back();
                object.key = keyText(json.mid(at, end - at + 1));
                object.expectingKey = false;
                if (object.keys.contains(object.key))
                    return Failure{{}, {}, memberPath(object), {}, {"JSON_ERR_DUPLICATE_KEY", {}}};
                object.keys.insert(object.key);
            }
            at = end;
            break;
        }
        default:
            break;
        }
    }
    return {};
}

} // namespace skarvion
