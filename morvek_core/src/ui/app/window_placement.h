#pragma once

#include "engine/window_options.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

// Where the window was left, kept per arrangement of screens: a laptop alone and the same laptop
// at a desk with a second screen each have their own.
namespace WindowPlacements {

// The settings key of the arrangement of `screens` (each screen's area in the virtual desktop),
// whatever their order.
QString keyFor(QList<QRect> screens);

// "x,y,width,height", with ",maximized" for a maximised window.
QString toText(const engine::WindowPlacement& placement);
// The placement `text` holds; nothing for a text that is not one, or an empty area.
std::optional<engine::WindowPlacement> fromText(QStringView text);

// `saved` on the work area it overlaps most, no larger than that area (nor smaller than
// `minimum`) and moved within it; nothing when it overlaps none, so that a window is never put
// where no screen shows it.
std::optional<engine::WindowPlacement> fitted(const engine::WindowPlacement& saved,
                                              const QList<QRect>& workAreas, QSize minimum);

} // namespace WindowPlacements
