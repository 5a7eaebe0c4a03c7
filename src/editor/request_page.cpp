/*
 * Builds a fixed page of captions and read-only memos. Three example SMS memos sit in a grid, each
 * beside two caption labels, under a heading, and a help memo fills the remaining height. The memo
 * texts are set once in the constructor. fill() reloads the caption and help texts from the
 * context's language texts.
 */
#include "editor/request_page.h"

#include "editor/page_widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Pairs a control name with the fixed text its read-only memo shows.
struct FixedMemo {
    const char* name;
    const char* text;
};

// The SMS texts the device knows and an answer as it sends it.
const FixedMemo requestMemo{"Memo14", "8461"};
const FixedMemo clearMemo{"Memo15", "8642"};
const FixedMemo answerMemo{"Memo16", "Armed\nAlarm: 0010\nInput: 0000"};

// Makes a named, read-only memo that holds the given text.
QPlainTextEdit* fixedMemo(const FixedMemo& memo, QWidget* parent) {
    auto* edit = NamedControl<QPlainTextEdit>(QString::fromLatin1(memo.name), parent);
    edit->setReadOnly(true);
    edit->setPlainText(QString::fromUtf8(memo.text));
    return edit;
}

} // namespace

RequestPage::RequestPage(EditorContext& context) : EditorPage(context) {
    // heading picks HeadingLabel over a plain named label; each Caption keeps its label together
    // with the language key that fill() looks up.
    auto label = [this](const char* name, const char* key, bool heading = false) {
        QLabel* l = heading ? HeadingLabel(QString::fromLatin1(name), this)
                            : NamedControl<QLabel>(QString::fromLatin1(name), this);
        return Caption{l, key};
    };
    // captions_[0] is the heading; captions 1–2, 3–4 and 5–6 belong to the request, clear and
    // answer memos, as the grid below relies on.
    captions_ = {label("LBzapros", "Lblrequest", true), label("LBzap1", "Lbltzap1"),
                 label("LBzap2", "Lbltzap2"),           label("LBzapoch1", "Lbltoch1"),
                 label("LBzapoch2", "Lbltoch2"),        label("LBotvzap1", "Lbltotvzap1"),
                 label("LBotvzap2", "Lbltotvzap2")};
    QPlainTextEdit* request = fixedMemo(requestMemo, this);
    QPlainTextEdit* clear = fixedMemo(clearMemo, this);
    QPlainTextEdit* answer = fixedMemo(answerMemo, this);
    for (QPlainTextEdit* memo : {request, clear})
        memo->setFixedHeight(32);
    answer->setFixedHeight(64);

    auto* grid = new QGridLayout;
    // Each entry gives the index of its first caption, so grid row 1 places captions_[3] and
    // captions_[4] beside the clear memo.
    const std::pair<int, QPlainTextEdit*> rows[] = {{1, request}, {3, clear}, {5, answer}};
    for (int row = 0; row < 3; ++row) {
        const auto& [first, memo] = rows[row];
        auto* texts = new QVBoxLayout;
        texts->addWidget(captions_[static_cast<std::size_t>(first)].label);
        texts->addWidget(captions_[static_cast<std::size_t>(first + 1)].label);
        texts->addStretch(1);
        grid->addLayout(texts, row, 0);
        grid->addWidget(memo, row, 1);
    }
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(captions_[0].label);
    layout->addLayout(grid);
    // The help memo starts empty until fill() sets it; its stretch of 1 gives it the spare height.
    help_ = fixedMemo({"Memo17", ""}, this);
    layout->addWidget(help_, 1);
}

void RequestPage::fill() {
    for (const Caption& caption : captions_)
        caption.label->setText(uiText(context().texts, caption.key));
    help_->setPlainText(TextLines(context().texts, "PAGE_REQUEST_HELP"));
}

} // namespace skarvion
