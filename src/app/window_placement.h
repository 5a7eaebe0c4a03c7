#pragma once

// Where the main window goes on the screen: its remembered place and size
// kept as text in the preferences, and a place that fits the screen the
// window opens on (a smaller screen, or a monitor no longer there).

#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

namespace skarvion {

// "x,y,width,height"; nothing for any other text or an empty size.
std::optional<QRect> ParsePlacement(const QString& text);
QString PlacementText(const QRect& placement);

// The wanted rectangle shrunk to the available area and moved into it. A
// wanted rectangle without a remembered place (`placed` false) is centred.
// The rectangles are the window's inside; with the window manager's `frame`
// around it, the frame is what must fit.
QRect FitOnScreen(const QRect& wanted, bool placed, const QRect& available,
                  const QMargins& frame = {});

} // namespace skarvion
