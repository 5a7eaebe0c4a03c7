#include "dialogs/about_dialog.h"

#include "dialogs/desktop_launcher.h"
#include "locale/language_texts.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace skarvion {
namespace {

// Both the painted pixmap and the logo label's fixed size use these, so the label matches the
// image exactly.
constexpr int LogoWidth = 340;
constexpr int LogoHeight = 116;

// A label that reports a left click and shows the hand cursor.
class ClickableLabel : public QLabel {
  public:
    // Styles the label as a link: a hand cursor, underlined text, and the palette's Link colour
    // copied into WindowText, the role QLabel draws its text with.
    ClickableLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        QPalette linkColours = palette();
        linkColours.setColor(QPalette::WindowText, linkColours.color(QPalette::Link));
        setPalette(linkColours);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The callback fires only when the release lands inside the label, so pressing and then
        // dragging out cancels the click; the base handler runs in either case.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        QLabel::mouseReleaseEvent(event);
    }

  private:
    std::function<void()> onClick_;
};

// The product's word mark on the window colour.
QPixmap logoPixmap(const QPalette& palette) {
    // A new QPixmap's contents are undefined, so it is filled with the window colour before
    // anything is painted on it.
    QPixmap logo(LogoWidth, LogoHeight);
    logo.fill(palette.color(QPalette::Window));
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Highlight));
    painter.drawRoundedRect(QRectF(8, 18, 80, 80), 16, 16);
    painter.setPen(palette.color(QPalette::HighlightedText));
    QFont mark = painter.font();
    mark.setBold(true);
    mark.setPixelSize(56);
    painter.setFont(mark);
    // The letter uses the same rectangle as the rounded square, so AlignCenter puts it in the
    // square's middle. The square ends at x = 8 + 80 = 88, and the name starts at x = 100, leaving
    // a 12-pixel gap.
    painter.drawText(QRectF(8, 18, 80, 80), Qt::AlignCenter, QStringLiteral("S"));
    painter.setPen(palette.color(QPalette::WindowText));
    mark.setPixelSize(34);
    painter.setFont(mark);
    painter.drawText(QRectF(100, 18, 232, 80), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Skarvion"));
    return logo;
}

// The object name is what applyTexts later passes to findChild to reach the label again.
QLabel* textLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

QString AboutDialog::supportMailAddress() {
    return QStringLiteral("support@skarvion.example");
}

QString AboutDialog::webAddress() {
    return QStringLiteral("https://www.skarvion.example");
}

AboutDialog::AboutDialog(DesktopLauncher& launcher, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent), launcher_(launcher), texts_(texts) {
    setObjectName(QStringLiteral("AboutForm"));

    auto* logo = textLabel(QString(), QStringLiteral("ImageLogo"), this);
    logo->setPixmap(logoPixmap(palette()));
    logo->setFixedSize(LogoWidth, LogoHeight);

    auto* product = textLabel(QStringLiteral("Skarvion PRO"), QStringLiteral("LabelProduct"), this);
    QFont productFont = product->font();
    productFont.setBold(true);
    // Scales the inherited size, so a 9-point default becomes 12.6 points.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.4);
    product->setFont(productFont);

    auto* mail = new ClickableLabel(
        supportMailAddress(),
        [this] { launcher_.openUrl(QUrl(QStringLiteral("mailto:") + supportMailAddress())); },
        this);
    mail->setObjectName(QStringLiteral("LabelMail"));
    auto* web = new ClickableLabel(
        webAddress(), [this] { launcher_.openUrl(QUrl(webAddress())); }, this);
    web->setObjectName(QStringLiteral("LabelWeb"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(product);
    // Left empty here; applyTexts fills it from the texts.
    layout->addWidget(textLabel(QString(), QStringLiteral("LabelVersion"), this));
    layout->addWidget(textLabel(QStringLiteral("\u00a9 2004-2025 Skarvion Systems"),
                                QStringLiteral("LabelCopyright"), this));
    // The licence: the program's, and the one Qt is used under (its libraries
    // are linked dynamically and can be replaced).
    layout->addWidget(textLabel(QString(), QStringLiteral("LabelLicence"), this));
    layout->addWidget(mail);
    layout->addWidget(web);
    layout->addWidget(textLabel(QString(), QStringLiteral("LabelDeviceVersions"), this));
    layout->addWidget(buttons);
    // The dialog takes the layout's size hint and cannot be resized. It re-fits whenever
    // applyTexts changes a label's length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    applyTexts();
}

void AboutDialog::applyTexts() {
    setWindowTitle(uiText(texts_, "ABOUT_CAPTION"));
    findChild<QLabel*>(QStringLiteral("LabelVersion"))
        ->setText(uiText(texts_, "ABOUT_VERSION").replace(QStringLiteral("%s"), Version));
    findChild<QLabel*>(QStringLiteral("LabelDeviceVersions"))
        ->setText(uiText(texts_, "ABOUT_DEVICES").replace(QStringLiteral("%s"), DeviceVersions));
    auto* licence = findChild<QLabel*>(QStringLiteral("LabelLicence"));
    // Turns CRLF pairs in the text into single line breaks.
    licence->setText(uiText(texts_, "ABOUT_LICENCE").replace(QStringLiteral("\r\n"), "\n"));
    // The accessible name is set to the whole licence text so a screen reader reads it out in
    // full.
    licence->setAccessibleName(licence->text());
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Texts are reapplied before the base show so the box never appears with another language's
    // wording.
    applyTexts();
    QDialog::showEvent(event);
}

} // namespace skarvion
