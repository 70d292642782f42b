#pragma once

#include <QtGlobal>

// What the Qt the program is built with can tell screen readers by itself. Views and the frame ask
// here, never the version: where a feature is missing they say the same in words (a state in the
// name, a hidden notification for a message), which the feature then replaces.
namespace QtFeatures {

// Object attributes over AT-SPI, such as a heading's level. Older bridges answer every request for
// attributes with an empty set.
inline constexpr bool accessibleAttributes = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
// Announcements that a screen reader speaks as they are, polite or assertive. Without them a
// message is a notification that shows for a moment, which readers introduce as one.
inline constexpr bool announcements = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
// Expanded and collapsed as states a view can set on a control that opens something. Without
// them the control says open or closed in its name.
inline constexpr bool expandedState = QT_VERSION >= QT_VERSION_CHECK(6, 12, 0);

} // namespace QtFeatures
