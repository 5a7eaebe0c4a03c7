/*
 * Paints the start-up picture in memory: a 548 by 204 pixmap filled with a diagonal blue gradient,
 * a bold white title, and the caller's subtitle beneath it in a smaller plain face.
 */
#include "app/splash.h"

#include <QLinearGradient>
#include <QPainter>

namespace skarvion {

QPixmap SplashPicture(const QString& subtitle) {
    QPixmap pixmap(548, 204);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 548, 204);
    gradient.setColorAt(0, QColor(20, 60, 120));
    gradient.setColorAt(1, QColor(40, 120, 190));
    p.fillRect(pixmap.rect(), gradient);
    p.setPen(Qt::white);
    QFont title = p.font();
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(30, 40, 500, 60), Qt::AlignLeft | Qt::AlignVCenter, "Skarvion PRO");
    // Copying the title font keeps its family and changes only the size and the weight.
    QFont small = title;
    small.setPixelSize(16);
    small.setBold(false);
    p.setFont(small);
    p.drawText(QRect(32, 110, 500, 30), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    return pixmap;
}

} // namespace skarvion
