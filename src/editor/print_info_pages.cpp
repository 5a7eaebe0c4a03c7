/*
 * Builds one page type for four single-line print fields, each described by a PrintFieldSpec that
 * names its controls, text keys, model member and kind, plus a comment page with its own memo. A
 * field page turns typed text into the stored form for its kind and writes it through EditModel
 * only when it differs from the model. Changes that come while the context's PageUpdating is set
 * are not written. The memo applies the comment rules on each key and each change and reports the
 * stored form, which the comment page writes the same way.
 */
#include "editor/print_info_pages.h"

#include "dialogs/character_edit.h"
#include "dialogs/validated_line_edit.h"
#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/print_info_rules.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvion {

// Free text, converted through SerialNumberFromField.
const PrintFieldSpec SerialNumberSpec{"Label4",
                                      "LIST_CAPT_SER_N",
                                      "Label7",
                                      "TREEPRNTSNUM",
                                      "Edit2",
                                      "ListBox11",
                                      "LIST_DESCR_PRN_SER_N",
                                      &PrintInformation::SerialNumber,
                                      PrintFieldSpec::SerialNumber};

// Free text, converted through RegNumberFromField.
const PrintFieldSpec SimRegNumberSpec{"Label27",
                                      "LIST_CAPT_REG_N",
                                      "Label30",
                                      "TREEPRNTRNUM",
                                      "Edit4",
                                      "ListBox13",
                                      "LIST_DESCR_PRN_REG_N",
                                      &PrintInformation::SimRegNumber,
                                      PrintFieldSpec::RegNumber};

// Digits and "+" only, at most 30 characters.
const PrintFieldSpec SimPhoneNumberSpec{"Label28",
                                        "LIST_CAPT_PHONE_N",
                                        "Label31",
                                        "TREEPRNSIMPH",
                                        "EditLetCh1",
                                        "ListBox14",
                                        "LIST_DESCR_PRN_SIM_P",
                                        &PrintInformation::SimPhoneNumber,
                                        PrintFieldSpec::Characters,
                                        "1234567890+",
                                        30};

// Digits and "." only, at most 15 characters.
const PrintFieldSpec FirmwareVersionSpec{"Label32",
                                         "LIST_CAPT_FW_VER",
                                         "Label33",
                                         "TREEFWAREVERS",
                                         "EditLetCh2",
                                         "ListBox16",
                                         "LIST_DESCR_PRN_FW_V",
                                         &PrintInformation::FirmwareVersion,
                                         PrintFieldSpec::Characters,
                                         "1234567890.",
                                         15};

namespace {

// Character kinds get a CharacterEdit limited to the spec's set and length; the other kinds get a
// plain line edit.
QLineEdit* makeField(const PrintFieldSpec& entry, QWidget* parent) {
    if (entry.kind != PrintFieldSpec::Characters)
        return NamedControl<QLineEdit>(QString::fromLatin1(entry.fieldName), parent);
    auto* field = NamedControl<CharacterEdit>(QString::fromLatin1(entry.fieldName), parent);
    field->setCharString(QString::fromLatin1(entry.characters));
    field->setCharCount(entry.length);
    return field;
}

QLabel* centredHeading(const char* name, QWidget* parent) {
    QLabel* heading = HeadingLabel(QString::fromLatin1(name), parent);
    heading->setAlignment(Qt::AlignHCenter);
    return heading;
}

} // namespace

// spec_ is held by reference, so the spec must outlive the page; the four specs above are
// namespace-level constants.
PrintFieldPage::PrintFieldPage(EditorContext& context, const PrintFieldSpec& entry)
    : EditorPage(context), spec_(entry), heading_(centredHeading(entry.headingName, this)),
      label_(NamedControl<QLabel>(QString::fromLatin1(entry.labelName), this)),
      field_(makeField(entry, this)),
      description_(DescriptionList(QString::fromLatin1(entry.listName), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(description_, 1);
    // A character field reports its text once its rules have applied.
    if (auto* characters = qobject_cast<CharacterEdit*>(field_))
        connect(characters, &CharacterEdit::changed, this, &PrintFieldPage::onTextChanged);
    else
        connect(field_, &QLineEdit::textChanged, this, &PrintFieldPage::onTextChanged);
}

void PrintFieldPage::fill() {
    {
        // The guard's scope ends before the focus request below.
        PageUpdateGuard guard(context());
        const LanguageTexts& texts = context().texts;
        heading_->setText(uiText(texts, spec_.headingKey));
        label_->setText(uiText(texts, spec_.labelKey));
        ShowDescription(*description_, texts, spec_.descriptionKey);
        // Reads the spec's member of PrintInfo through the pointer to member.
        field_->setText(FromWindows1251(context().model.PrintInfo.*spec_.field));
    }
    FocusFieldWhenShown(context(), field_, [field = field_] { field->selectAll(); });
}

Text PrintFieldPage::storedForm(const QString& text) const {
    // Chooses the conversion by kind; the character kinds keep the text as typed.
    switch (spec_.kind) {
    case PrintFieldSpec::SerialNumber:
        return SerialNumberFromField(text);
    case PrintFieldSpec::RegNumber:
        return RegNumberFromField(text);
    case PrintFieldSpec::Characters:
        break;
    }
    // The character fields hold digits, "+" and "." only.
    return text.toStdString();
}

void PrintFieldPage::onTextChanged(const QString& text) {
    // Text written while the page is being updated is not stored.
    if (context().PageUpdating) return;
    if (spec_.kind != PrintFieldSpec::Characters) {
        // For the free-text kinds, cuts the text to its last allowed characters and works out
        // where the caret then goes.
        const FieldText kept = KeepLastCharacters(text, field_->cursorPosition());
        if (kept.text != text) {
            // Writing the kept text runs this handler again, which stores it.
            field_->setText(kept.text);
            field_->setCursorPosition(kept.caret);
            return;
        }
    }
    const Text stored = storedForm(text);
    // An unchanged stored form makes no edit, e.g. a serial number that differs from the stored
    // one only by surrounding blanks.
    if (stored == context().model.PrintInfo.*spec_.field) return;
    EditModel(context(), [&](ConfigurationModel& m) { m.PrintInfo.*spec_.field = stored; });
}

// Comment.

CommentMemo::CommentMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves focus to the next control instead of typing a tab.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &CommentMemo::onContentsChanged);
}

void CommentMemo::setStoredText(const Text& stored) {
    // loading_ keeps the textChanged that setPlainText causes from being reported as an edit.
    loading_ = true;
    setPlainText(CommentLines(stored).join(QLatin1Char('\n')));
    loading_ = false;
}

void CommentMemo::keyPressEvent(QKeyEvent* event) {
    const std::optional<QChar> key = typedCharacter(*event);
    // A key that the comment rules refuse for the current lines is swallowed: accepted here, so
    // nothing is inserted or passed on.
    if (key && !CommentKeyAccepted(MemoLines(toPlainText()), *key)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CommentMemo::onContentsChanged() {
    if (loading_) return;
    // Applies the comment rules to the lines; linesChanged says whether the rules altered them,
    // and stored is the form kept in the model.
    const CommentChange change = ApplyCommentChange(MemoLines(toPlainText()));
    if (change.linesChanged) {
        // Kept so the caret can be put back after the rewrite.
        const int caret = textCursor().position();
        loading_ = true;
        setPlainText(change.lines.join(QLatin1Char('\n')));
        loading_ = false;
        QTextCursor cursor = textCursor();
        // characterCount also counts the final paragraph separator, so count - 1 is the last
        // position; after a rewrite to 10 characters, a caret at 12 goes to 10.
        cursor.setPosition(std::min(caret, document()->characterCount() - 1));
        setTextCursor(cursor);
    }
    // Emitted on every user change, altered or not; the receiver compares it with the model.
    emit commentEdited(change.stored);
}

CommentPage::CommentPage(EditorContext& context)
    : EditorPage(context), heading_(centredHeading("Label29", this)),
      label_(NamedControl<QLabel>(QStringLiteral("Label8"), this)),
      memo_(NamedControl<CommentMemo>(QStringLiteral("Memo4"), this)),
      description_(DescriptionList(QStringLiteral("ListBox15"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(label_);
    layout->addWidget(memo_, 2);
    layout->addWidget(description_, 1);
    connect(memo_, &CommentMemo::commentEdited, this, [this](const Text& stored) {
        // Writes only a comment that differs from the stored one.
        if (stored == this->context().model.PrintInfo.ReportComment) return;
        EditModel(this->context(),
                  [&](ConfigurationModel& m) { m.PrintInfo.ReportComment = stored; });
    });
}

void CommentPage::fill() {
    {
        PageUpdateGuard guard(context());
        const LanguageTexts& texts = context().texts;
        heading_->setText(uiText(texts, "LIST_CAPT_COMMENT"));
        label_->setText(uiText(texts, "TREEPRNCOMMEN"));
        ShowDescription(*description_, texts, "LIST_DESCR_PRN_COME");
        // setStoredText shows the comment without emitting commentEdited.
        memo_->setStoredText(context().model.PrintInfo.ReportComment);
    }
    FocusFieldWhenShown(context(), memo_, [memo = memo_] { memo->selectAll(); });
}

} // namespace skarvion
