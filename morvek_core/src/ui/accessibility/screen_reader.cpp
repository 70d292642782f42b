/*
 * Sends announcement events where the Qt build supports them. Otherwise announce reports false so
 * that views can show a notification instead.
 */
#include "ui/accessibility/screen_reader.h"

#include "ui/app/qt_features.h"

#include <QAccessible>
#include <QQuickItem>

bool ScreenReader::announces() {
    return MORVEK_QT_ACCESSIBLE_ANNOUNCEMENTS;
}

bool ScreenReader::announce(QQuickItem* source, const QString& message, bool assertive) const {
#if MORVEK_QT_ACCESSIBLE_ANNOUNCEMENTS
    // With no source or no active assistive technology there is no one to tell, and that still
    // counts as announced.
    if (!source || !QAccessible::isActive())
        return true;
    QAccessibleAnnouncementEvent event(source, message);
    event.setPoliteness(assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                  : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
    return true;
#else
    Q_UNUSED(source)
    Q_UNUSED(message)
    Q_UNUSED(assertive)
    return false;
#endif
}
