/*
 * Converts the window's remembered rectangle to and from its comma-separated preference text, and
 * moves or shrinks a rectangle so that it fits an available screen area.
 */
#include "app/window_placement.h"

#include <QStringList>

#include <algorithm>

namespace skarvion {

std::optional<QRect> ParsePlacement(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4) return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // A zero or negative size is refused, so "10,20,0,300" yields nothing; negative x and y values
    // are kept.
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

QString PlacementText(const QRect& placement) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(placement.x())
        .arg(placement.y())
        .arg(placement.width())
        .arg(placement.height());
}

QRect FitOnScreen(const QRect& wanted, bool placed, const QRect& available, const QMargins& frame) {
    const QRect framed = wanted.marginsAdded(frame);
    // Capping the framed size at the available size first keeps the clamp bounds below in order,
    // with the minimum never above the maximum.
    QRect fitted(QPoint(), framed.size().boundedTo(available.size()));
    if (!placed) {
        fitted.moveCenter(available.center());
        return fitted.marginsRemoved(frame);
    }
    // Example: for an available area 1920 wide from x 0 and a fitted width of 800, a framed x of
    // 1500 clamps to 1919 - 800 + 1 = 1120, so the right edge lands on 1919.
    const int x = std::clamp(framed.x(), available.left(), available.right() - fitted.width() + 1);
    const int y = std::clamp(framed.y(), available.top(), available.bottom() - fitted.height() + 1);
    fitted.moveTopLeft(QPoint(x, y));
    return fitted.marginsRemoved(frame);
}

} // namespace skarvion
