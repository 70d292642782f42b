#pragma once

#include <QtGlobal>

// What the Qt the program is built with can tell screen readers by itself, beyond the oldest Qt
// it supports (6.4), in one place: code asks here, never the version. Where a feature is missing
// the views say the same in words (a state in the name), which the feature then replaces. Macros
// where what they guard does not compile on an older Qt.

// Objects' own attributes for screen readers (QAccessibleAttributesInterface), such as a
// heading's level, which Qt's AT-SPI bridge passes on. Older bridges answer every request for
// attributes with an empty set.
#define MORVEK_QT_ACCESSIBLE_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace QtFeatures {

// Expanded and collapsed as states a view can set on a control that opens something (Qt Quick's
// Accessible has them from 6.12 on). Without them the control says open or closed in its name.
inline constexpr bool expandedState = QT_VERSION >= QT_VERSION_CHECK(6, 12, 0);

} // namespace QtFeatures
