/*
 * Converts window placements to and from the text kept in the settings, and fits a saved placement
 * onto today's screens. keyFor names an arrangement of screens, and toText and fromText turn a
 * placement into text and back. fitted clamps the placement onto the work area it overlaps most.
 */
#include "ui/app/window_placement.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView maximizedWord = u"maximized";

// The shared area is computed in qint64 so that width times height cannot overflow int; e.g.
// 100x50 rectangles at (0,0) and (50,0) share 50x50, giving 2500.
qint64 overlap(const QRect& a, const QRect& b) {
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

} // namespace

namespace WindowPlacements {

QString keyFor(QList<QRect> screens) {
    // Sorting by x, then y, width and height makes the key the same whatever order the screens are
    // listed in.
    std::ranges::sort(screens, [](const QRect& a, const QRect& b) {
        return std::tuple(a.x(), a.y(), a.width(), a.height()) <
               std::tuple(b.x(), b.y(), b.width(), b.height());
    });
    QStringList parts;
    for (const QRect& screen : screens)
        parts.append(u"%1x%2@%3,%4"_s.arg(screen.width())
                         .arg(screen.height())
                         .arg(screen.x())
                         .arg(screen.y()));
    // E.g. a single 1920x1080 screen at the origin gives "window 1920x1080@0,0".
    return u"window "_s + parts.join(u' ');
}

QString toText(const engine::WindowPlacement& placement) {
    const QRect& area = placement.normal;
    QString text =
        u"%1,%2,%3,%4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (placement.maximized)
        text += u',' + maximizedWord.toString();
    return text;
}

std::optional<engine::WindowPlacement> fromText(QStringView text) {
    const QList<QStringView> parts = text.split(u',');
    // Accepts exactly four fields, or five where the fifth is the word maximized; "1,2,3,4,x" is
    // rejected.
    if (parts.size() != 4 && !(parts.size() == 5 && parts[4] == maximizedWord))
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Any field that is not an integer rejects the whole text.
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect area(numbers[0], numbers[1], numbers[2], numbers[3]);
    // A zero or negative width or height makes an empty QRect and is refused.
    if (area.isEmpty())
        return std::nullopt;
    return engine::WindowPlacement{area, parts.size() == 5};
}

std::optional<engine::WindowPlacement> fitted(const engine::WindowPlacement& saved,
                                              const QList<QRect>& workAreas, QSize minimum) {
    // Among equal overlaps max_element keeps the first area; an empty list gives end(), which the
    // check below turns into nothing.
    const auto most = std::ranges::max_element(
        workAreas, {}, [&](const QRect& area) { return overlap(area, saved.normal); });
    if (most == workAreas.end() || overlap(*most, saved.normal) == 0)
        return std::nullopt;
    const QRect& area = *most;
    QRect placed = saved.normal;
    // Width and height are capped at the area's, but the minimum wins when it is larger; e.g.
    // width 3000 on a 1920-wide area with minimum 800 becomes 1920.
    placed.setWidth(std::max(std::min(placed.width(), area.width()), minimum.width()));
    placed.setHeight(std::max(std::min(placed.height(), area.height()), minimum.height()));
    // Within the area, its top left corner first where the window is larger than the area.
    placed.moveLeft(
        std::max(std::min(placed.left(), area.right() + 1 - placed.width()), area.left()));
    // QRect's bottom is inclusive, so bottom()+1 is one row past the area; e.g. an area from 0 of
    // height 1080 and a window 800 high caps top at 280, and max with area.top() applied last
    // keeps the top edge visible.
    placed.moveTop(
        std::max(std::min(placed.top(), area.bottom() + 1 - placed.height()), area.top()));
    return engine::WindowPlacement{placed, saved.maximized};
}

} // namespace WindowPlacements
