#pragma once

// The start-up picture shown while the main window is being made.

#include <QPixmap>
#include <QString>

namespace skarvion {

// The subtitle is a text of the chosen language.
QPixmap SplashPicture(const QString& subtitle);

} // namespace skarvion
