/*
 * Shows summary lines written in a Windows-1251 byte markup in a list widget, and draws each row
 * through MarkupDelegate rather than as plain text. Each item carries its markup bytes and a
 * height fixed when it was inserted. The delegate lays out every line using the pen colour left by
 * the rows above it and column positions computed for the whole list. These per-row values, and
 * the plain reading used for display and accessibility, are cached on the list. The caches are
 * dropped on any model, font or palette change, and the accessible name follows the first line
 * with text.
 */
#include "summary/formatted_list.h"

#include "model/windows1251.h"
#include "summary/markup_plain_text.h"
#include "summary/markup_text.h"
#include "summary/qt_markup_metrics.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace skarvion {

namespace {

// The markup bytes of an item; a display text set by other means is encoded.
constexpr int MarkupRole = Qt::UserRole + 1;
// The height an item got when it was put in.
constexpr int HeightRole = Qt::UserRole + 2;

QColor toQColor(const MarkupColour& c) {
    return QColor(c.red, c.green, c.blue);
}

MarkupColour toMarkupColour(const QColor& c) {
    return MarkupColour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue())};
}

std::string markupOf(const QModelIndex& index) {
    const QVariant bytes = index.data(MarkupRole);
    if (bytes.isValid()) return bytes.toByteArray().toStdString();
    // Items without markup bytes, such as ones added through the plain QListWidget interface, are
    // read by encoding their display text. Text that cannot be encoded gives an empty line.
    return ToWindows1251(index.data(Qt::DisplayRole).toString()).value_or(std::string());
}

// An item whose display and accessible text is the plain reading of its
// markup line, so that screen readers and the list's keyboard search meet
// the words the user sees rather than the codes.
class MarkupItem final : public QListWidgetItem {
  public:
    MarkupItem(const std::string& line, int height) {
        setData(MarkupRole, QByteArray::fromStdString(line));
        setData(HeightRole, height);
    }

    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            // Outside a FormattedList the item falls back to its own data, where no display text
            // is set.
            if (const auto* list = qobject_cast<const FormattedList*>(listWidget()))
                return list->plainText(list->row(this));
        }
        return QListWidgetItem::data(role);
    }

    QListWidgetItem* clone() const override { return new MarkupItem(*this); }
};

class MarkupDelegate final : public QStyledItemDelegate {
  public:
    explicit MarkupDelegate(FormattedList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        (void)option;
        const QVariant fixed = index.data(HeightRole);
        // Width 1 is enough because the list never scrolls sideways. The height stored at
        // insertion wins, so a later setItemHeight reaches only items created afterwards or items
        // stored without one.
        return QSize(1, fixed.isValid() ? fixed.toInt()
                                        : MarkupItemHeight(markupOf(index), list_->itemHeight()));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Without selColorEn, a selected row is painted like any other, on the list's base colour.
        const bool highlighted = list_->selColorEn() && (option.state & QStyle::State_Selected);
        const QColor brush = highlighted ? option.palette.color(QPalette::Highlight)
                                         : list_->palette().color(QPalette::Base);
        const QRect r = option.rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(r, brush);

        const MarkupBase base = list_->markupBase();
        const QtMarkupMetrics& metrics = list_->markupMetrics();
        // The pen colour carries from line to line, so each row starts with the colour the rows
        // above it left.
        MarkupColour pen = list_->penBefore(index.row());
        // QRect's right() and bottom() are the last pixel inside the rectangle, so adding one
        // gives the edge just past it.
        const MarkupRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        const MarkupLineLayout layout = LayoutMarkupLine(markupOf(index), rect, base, pen, metrics,
                                                         &list_->columnsOf(index.row()));
        for (const MarkupDrawOp& op : layout.operations) {
            if (const auto* text = std::get_if<MarkupTextRun>(&op))
                drawText(painter, *text, brush, metrics);
            else
                drawLine(painter, std::get<MarkupLine>(op));
        }

        if (list_->selColorEn() && (option.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.initFrom(list_);
            focus.rect = r;
            focus.backgroundColor = brush;
            list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list_);
        }
        painter->restore();
    }

  private:
    static void drawText(QPainter* painter, const MarkupTextRun& run, const QColor& brush,
                         const QtMarkupMetrics& metrics) {
        // Each run's box is filled with the row background before its text is drawn. The text sits
        // on its baseline: the top plus the font's ascent.
        painter->fillRect(QRect(run.x, run.y, run.width, run.height), brush);
        painter->setFont(metrics.qfont(run.font));
        painter->setPen(toQColor(run.colour));
        painter->drawText(QPoint(run.x, run.y + metrics.ascent(run.font)),
                          FromWindows1251(run.text));
    }

    static void drawLine(QPainter* painter, const MarkupLine& line) {
        // Width 0 is Qt's cosmetic pen: one pixel wide whatever the painter's transform.
        painter->setPen(QPen(toQColor(line.colour), 0));
        painter->drawLine(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2));
    }

    FormattedList* list_;
};

} // namespace

FormattedList::FormattedList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new MarkupDelegate(this));
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The summaries' column widths are set in pixels for a narrow sans face;
    // Arial (or its metric twin) keeps their headings inside the cells.
    QFont base = font();
    base.setFamily(QStringLiteral("Arial"));
    base.setStyleHint(QFont::SansSerif);
    base.setPointSize(10);
    setFont(base);
    QAbstractItemModel* m = model();
    // Any change to the rows drops the pen, column and plain-text caches and renames the list.
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { invalidateCaches(); });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { invalidateCaches(); });
    connect(m, &QAbstractItemModel::rowsMoved, this, [this] { invalidateCaches(); });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { invalidateCaches(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { invalidateCaches(); });
    connect(m, &QAbstractItemModel::layoutChanged, this, [this] { invalidateCaches(); });
}

// The list widget's model outlives this part of the object and announces its
// own clearing while the base class is being destroyed: the handlers above
// must not run on a list that is already half gone.
FormattedList::~FormattedList() {
    model()->disconnect(this);
}

void FormattedList::setSelColorEn(bool on) {
    if (on == selColorEn_) return;
    selColorEn_ = on;
    viewport()->update();
}

void FormattedList::setItemHeight(int pixels) {
    itemHeight_ = pixels;
}

QListWidgetItem* FormattedList::newItem(const std::string& line) const {
    return new MarkupItem(line, MarkupItemHeight(line, itemHeight_));
}

void FormattedList::addLine(const std::string& line) {
    addItem(newItem(line));
}

void FormattedList::setLine(int index, const std::string& line) {
    // index == count() appends a line; any other index outside the rows is ignored.
    if (index < 0 || index > count()) return;
    if (index < count()) delete takeItem(index);
    insertItem(index, newItem(line));
}

void FormattedList::setLines(const std::vector<std::string>& lines) {
    clear();
    for (const std::string& line : lines)
        addLine(line);
}

std::string FormattedList::line(int index) const {
    const QListWidgetItem* found = item(index);
    return found ? markupOf(indexFromItem(found)) : std::string();
}

std::vector<std::string> FormattedList::lines() const {
    std::vector<std::string> result;
    for (int row = 0; row < count(); ++row)
        result.push_back(line(row));
    return result;
}

MarkupBase FormattedList::markupBase() const {
    return MarkupBase{MarkupFontOf(font()), toMarkupColour(palette().color(QPalette::Text))};
}

MarkupColour FormattedList::penBefore(int row) const {
    // The caches are judged by size alone. The model signals clear them on every change, so a size
    // equal to count() means they are current.
    if (penCache_.size() != static_cast<std::size_t>(count())) {
        penCache_.clear();
        const MarkupColour textColour = markupBase().colour;
        MarkupColour pen; // the canvas starts with a black pen
        for (int r = 0; r < count(); ++r) {
            penCache_.push_back(pen);
            // Each entry is the pen before its row, and MarkupPenAfter advances it past that row;
            // e.g. penCache_[2] is the pen left by rows 0 and 1.
            pen = MarkupPenAfter(line(r), textColour, pen);
        }
    }
    if (row < 0 || row >= count()) return MarkupColour{};
    return penCache_[static_cast<std::size_t>(row)];
}

QString FormattedList::plainText(int row) const {
    if (plainCache_.size() != static_cast<std::size_t>(count())) {
        plainCache_.clear();
        // All lines are converted together, one plain string per row, and each string is decoded
        // from Windows-1251 for Qt.
        for (const std::string& text : MarkupLinesAsPlainText(lines()))
            plainCache_.push_back(FromWindows1251(text));
    }
    if (row < 0 || row >= count()) return QString();
    return plainCache_[static_cast<std::size_t>(row)];
}

const MarkupColumns& FormattedList::columnsOf(int row) const {
    if (columnCache_.size() != static_cast<std::size_t>(count()))
        columnCache_ = MarkupPageColumns(lines(), markupBase(), markupMetrics());
    static const MarkupColumns unchanged;
    if (row < 0 || row >= count()) return unchanged;
    return columnCache_[static_cast<std::size_t>(row)];
}

const QtMarkupMetrics& FormattedList::markupMetrics() const {
    // Built from the current font on first use; a font change resets it so it is rebuilt.
    if (!metrics_) metrics_ = std::make_unique<QtMarkupMetrics>(font());
    return *metrics_;
}

void FormattedList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) metrics_.reset();
    // The base font and the Text colour both feed markupBase, so a change to either makes the
    // cached layouts stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        invalidateCaches();
    QListWidget::changeEvent(event);
}

void FormattedList::invalidateCaches() {
    penCache_.clear();
    columnCache_.clear();
    plainCache_.clear();
    nameAfterTitle();
}

// The list is named after its first line with text (a summary's title) unless
// its owner has given it a name of its own.
void FormattedList::nameAfterTitle() {
    // The name is left alone once it differs from the one this list set, meaning the owner chose
    // it. An empty name is always replaced.
    if (!accessibleName().isEmpty() && accessibleName() != titleName_) return;
    QString title;
    // The loop stops at the first row whose plain reading is not empty. An empty list, or one with
    // no text, clears the name.
    for (int row = 0; row < count() && title.isEmpty(); ++row)
        title = FromWindows1251(MarkupLinesAsPlainText({line(row)}).front());
    // titleName_ records the name this list set, so a later call can tell its own name from the
    // owner's.
    titleName_ = title;
    if (title != accessibleName()) setAccessibleName(title);
}

void FillListFromText(FormattedList& list, std::string_view text) {
    list.setLines(SplitListText(text));
}

} // namespace skarvion
