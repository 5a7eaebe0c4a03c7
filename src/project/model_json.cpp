/*
 * Exports the configuration model by building an ordered tree of Nodes from the field tables in
 * model_fields.h, then either printing that tree as indented JSON text or walking it into path and
 * value pairs. Both outputs come from the same tree that modelTree builds, so the paths the diff
 * reports and the text that export writes always agree on order and formatting. The tree is needed
 * because it keeps members in insertion order and every scalar is stored already as its JSON text.
 */
#include "project/model_json.h"

#include "model/model_fields.h"
#include "model/windows1251.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace skarvion {

namespace {

// ---------------------------------------------------------------------------
// Export: an ordered tree (QJsonObject would sort the keys), then text.

struct Node {
    // `kind` decides which of `scalar`, `items` or `members` carries the node's content; the other
    // two stay empty.
    enum class Kind { Scalar, Array, Object } kind = Kind::Scalar;
    QString scalar; // JSON text of a scalar
    std::vector<Node> items;
    struct Member;
    std::vector<Member> members;

    static Node number(long long value);
    static Node string(const Text& text);
    static Node array();
    static Node object();
    void add(const QString& key, Node value);
};

// A named pair rather than std::pair, whose traits clang cannot instantiate
// while Node is still incomplete; the functions that build Nodes follow it.
struct Node::Member {
    QString key;
    Node value;
};

Node Node::number(long long value) {
    return {Kind::Scalar, QString::number(value), {}, {}};
}

Node Node::string(const Text& text) {
    // Qt's JSON writer does the escaping: a one-element array such as abc is written compactly as
    // ["abc"], and `mid` drops the outer brackets to leave "abc" with its quotes and any escapes.
    const QByteArray quoted =
        QJsonDocument(QJsonArray{FromWindows1251(text)}).toJson(QJsonDocument::Compact);
    return {Kind::Scalar, QString::fromUtf8(quoted.mid(1, quoted.size() - 2)), {}, {}};
}

Node Node::array() {
    return {Kind::Array, {}, {}, {}};
}

Node Node::object() {
    return {Kind::Object, {}, {}, {}};
}

void Node::add(const QString& key, Node value) {
    members.push_back({key, std::move(value)});
}

template <class Record>
void addFields(Node& object, const Record& record, std::span<const FieldSpec<Record>> fields) {
    for (const auto& entry : fields) {
        std::visit(
            [&](auto member) {
                // Each table entry holds a variant of member pointers. Texts become JSON strings,
                // integral members become numbers, and any other member is walked as a list of
                // integers.
                const auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, Text>) {
                    object.add(entry.name, Node::string(value));
                } else if constexpr (std::is_integral_v<Value>) {
                    object.add(entry.name, Node::number(value));
                } else {
                    Node list = Node::array();
                    for (auto item : value)
                        list.items.push_back(Node::number(item));
                    object.add(entry.name, std::move(list));
                }
            },
            entry.member);
    }
}

template <class Record, std::size_t N>
Node recordList(const std::array<Record, N>& records, std::span<const FieldSpec<Record>> fields) {
    Node list = Node::array();
    for (const Record& record : records) {
        Node object = Node::object();
        addFields(object, record, fields);
        list.items.push_back(std::move(object));
    }
    return list;
}

// The member order is format, version, the top fields before the phone book, the three record
// lists, the top fields after the outputs, and PrintInfo last. The import reads in the same order.
Node modelTree(const ConfigurationModel& model) {
    Node root = Node::object();
    root.add("format", Node::string(JsonFormatName));
    root.add("version", Node::number(JsonFormatVersion));
    addFields(root, model, TopFieldsBeforePhoneBook());
    root.add("PhoneBook", recordList(model.PhoneBook, PhoneEntryFields()));
    root.add("Inputs", recordList(model.Inputs, InputFields()));
    root.add("Outputs", recordList(model.Outputs, OutputFields()));
    addFields(root, model, TopFieldsAfterOutputs());
    Node info = Node::object();
    addFields(info, model.PrintInfo, PrintInfoFields());
    root.add("PrintInfo", std::move(info));
    return root;
}

bool allScalars(const std::vector<Node>& items) {
    for (const Node& item : items)
        if (item.kind != Node::Kind::Scalar) return false;
    return true;
}

void writeNode(const Node& node, QString& out, int indent) {
    const QString pad(indent, ' ');
    const QString inner(indent + 2, ' ');
    switch (node.kind) {
    case Node::Kind::Scalar:
        out += node.scalar;
        break;
    case Node::Kind::Array:
        // A list of scalars is printed on one line, as [1, 2, 3], and an empty list prints as [].
        // A list holding objects puts each one on its own line, indented two more spaces.
        if (allScalars(node.items)) {
            out += '[';
            for (std::size_t i = 0; i < node.items.size(); ++i)
                out += (i ? ", " : "") + node.items[i].scalar;
            out += ']';
            break;
        }
        out += "[\n";
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            out += inner;
            writeNode(node.items[i], out, indent + 2);
            out += i + 1 < node.items.size() ? ",\n" : "\n";
        }
        out += pad + ']';
        break;
    case Node::Kind::Object:
        out += "{\n";
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            // Keys are written without escaping; they come from the field tables and the fixed
            // names in modelTree.
            out += inner + '"' + node.members[i].key + "\": ";
            writeNode(node.members[i].value, out, indent + 2);
            out += i + 1 < node.members.size() ? ",\n" : "\n";
        }
        out += pad + '}';
        break;
    }
}

// Root members get bare paths ("AccountNumber"), nested members are joined with '.', and list
// entries get [i], giving "Inputs[1].SmsPhones[2]". Values are the scalars' JSON text, so strings
// keep their quotes.
void flatten(const Node& node, const QString& path, std::vector<FieldValue>& out) {
    switch (node.kind) {
    case Node::Kind::Scalar:
        out.push_back({path, node.scalar});
        break;
    case Node::Kind::Array:
        for (std::size_t i = 0; i < node.items.size(); ++i)
            flatten(node.items[i], path + '[' + QString::number(i) + ']', out);
        break;
    case Node::Kind::Object:
        for (const auto& [key, value] : node.members)
            flatten(value, path.isEmpty() ? key : path + '.' + key, out);
        break;
    }
}

} // namespace

QByteArray ModelToJson(const ConfigurationModel& model) {
    QString out;
    writeNode(modelTree(model), out, 0);
    // The closing brace is followed by a final newline.
    out += '\n';
    return out.toUtf8();
}

std::vector<FieldValue> FlattenModel(const ConfigurationModel& model) {
    std::vector<FieldValue> values;
    // An empty starting path makes the root's members come out without a leading dot.
    flatten(modelTree(model), {}, values);
    return values;
}

} // namespace skarvion
