/*
 * Builds 16-pixel icons for the tree nodes by painting them on demand and keeping one QIcon per
 * icon value. Most icons are a coloured rounded tile with a short white label, looked up in the
 * glyph table. The clock, signal-bar and lamp icons are painted as shapes by the switch in draw.
 * TreeIconImage is the function outside the anonymous namespace: it calls draw the first time an
 * icon value is asked for and returns the cached icon after that.
 */
#include "editor/tree_icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <cstring>

namespace skarvion {

namespace {

// Edge of every pixmap in pixels. The tile and circles scale with it, but the clock hands use
// fixed coordinates around 8,8 that assume this size.
constexpr int Size = 16;

// A rounded tile with a short label: enough to tell the nodes apart at a glance.
struct Glyph {
    TreeIcon icon;
    const char* label;
    QRgb colour;
};

const QRgb Grey = qRgb(150, 150, 150);

// The disabled or switched-off variants reuse the label of their active icon and only change the
// colour to Grey. An icon value found neither here nor in the switch in draw gets a fully
// transparent pixmap.
const Glyph glyphs[] = {
    {TreeIcon::ProjectInfo, "i", qRgb(30, 100, 200)},
    {TreeIcon::WorkMode, "M", qRgb(90, 90, 160)},
    {TreeIcon::Input, "I", qRgb(30, 150, 60)},
    {TreeIcon::InputDisabled, "I", Grey},
    {TreeIcon::InputHanded, "I", qRgb(220, 130, 20)},
    {TreeIcon::Output, "O", qRgb(40, 110, 190)},
    {TreeIcon::Report, "R", qRgb(120, 80, 160)},
    {TreeIcon::Pin, "P", qRgb(170, 60, 60)},
    {TreeIcon::Phone, "#", qRgb(50, 130, 130)},
    {TreeIcon::Sms, "S", qRgb(40, 140, 200)},
    {TreeIcon::SmsOff, "S", Grey},
    {TreeIcon::Alarm, "A", qRgb(200, 40, 40)},
    {TreeIcon::AlarmOff, "A", Grey},
    {TreeIcon::Clip, "C", qRgb(150, 60, 170)},
    {TreeIcon::ClipOff, "C", Grey},
    {TreeIcon::Data, "D", qRgb(20, 140, 120)},
    {TreeIcon::DataOff, "D", Grey},
    {TreeIcon::ContactId, "ID", qRgb(110, 110, 40)},
    {TreeIcon::ContactIdOff, "ID", Grey},
    {TreeIcon::Signal, "~", qRgb(200, 110, 30)},
    {TreeIcon::PrintInfo, "P", qRgb(80, 80, 80)},
    {TreeIcon::SerialNumber, "N", qRgb(80, 80, 80)},
    {TreeIcon::Comment, "\"", qRgb(80, 80, 80)},
    {TreeIcon::RegNumber, "R", qRgb(80, 80, 80)},
    {TreeIcon::Firmware, "F", qRgb(80, 80, 80)},
    {TreeIcon::OutputType, "M", qRgb(40, 110, 190)},
    {TreeIcon::Request, "?", qRgb(40, 110, 190)},
    {TreeIcon::ExternalPanel, "K", qRgb(110, 70, 40)},
};

void drawTile(QPainter& p, QRgb colour, const char* label) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    // The tile spans 0.5 to 15.5 with a corner radius of 3, leaving a half-pixel margin inside the
    // pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 3, 3);
    QFont font = p.font();
    // Two-character labels such as "ID" get 8-pixel type so they fit inside the tile; single
    // characters get 11 pixels.
    font.setPixelSize(std::strlen(label) > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QString::fromLatin1(label));
}

void drawClock(QPainter& p, QRgb colour) {
    p.setPen(QPen(QColor(colour), 1.5));
    p.setBrush(Qt::white);
    // The circle is inset by 1.5 pixels so that the 1.5-pixel pen stays inside the pixmap.
    p.drawEllipse(QRectF(1.5, 1.5, Size - 3, Size - 3));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9));
}

void drawBars(QPainter& p, QRgb colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    // The bars rise from left to right with all bottoms at y = 15: for k = 0 the bar is at x = 1,
    // y = 12 and is 3 high; for k = 3 it is at x = 13, y = 3 and is 12 high.
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(1 + 4 * k, 12 - 3 * k, 3, 3 + 3 * k));
}

void drawLamp(QPainter& p, QRgb colour) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(colour));
    p.drawEllipse(QRectF(2.5, 2.5, Size - 5, Size - 5));
}

QPixmap draw(TreeIcon icon) {
    QPixmap pixmap(Size, Size);
    // The fill is needed because a new QPixmap has undefined contents; the corners outside the
    // rounded tile or circle stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case TreeIcon::Time:
        drawClock(p, qRgb(40, 110, 190));
        break;
    case TreeIcon::OutputTime:
        drawClock(p, qRgb(200, 110, 30));
        break;
    case TreeIcon::OutputTimeOff:
        drawClock(p, Grey);
        break;
    case TreeIcon::Gsm:
        drawBars(p, qRgb(30, 150, 60));
        break;
    case TreeIcon::OutputOn:
        drawLamp(p, qRgb(60, 200, 60));
        break;
    case TreeIcon::OutputOff:
        drawLamp(p, qRgb(220, 220, 220));
        break;
    default:
        // A linear search over the table; when nothing matches, nothing is drawn.
        for (const Glyph& g : glyphs) {
            if (g.icon == icon) drawTile(p, g.colour, g.label);
        }
        break;
    }
    return pixmap;
}

} // namespace

QIcon TreeIconImage(TreeIcon icon) {
    // The cache is keyed by the enum's integer value and lives for the rest of the program, so
    // each icon is painted at most once.
    static QHash<int, QIcon> cache;
    const int key = static_cast<int>(icon);
    auto it = cache.find(key);
    // QHash::insert returns an iterator to the new entry, so a cache hit and a cache miss both end
    // with `it` pointing at the icon to return.
    if (it == cache.end()) it = cache.insert(key, QIcon(draw(icon)));
    return *it;
}

} // namespace skarvion
