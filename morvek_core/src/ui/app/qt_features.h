#pragma once

#include <QtGlobal>

// What the Qt the program is built with offers beyond the oldest Qt it supports (6.4), in one
// place: code asks these, never the version itself. Macros, since what they guard does not
// compile on an older Qt.

// Objects' own attributes for screen readers (QAccessibleAttributesInterface), such as a
// heading's level, which Qt's AT-SPI bridge and UI Automation pass on.
#define MORVEK_QT_ACCESSIBLE_ATTRIBUTES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
// Messages read out with a politeness (QAccessibleAnnouncementEvent), without a stand-in element.
#define MORVEK_QT_ACCESSIBLE_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
