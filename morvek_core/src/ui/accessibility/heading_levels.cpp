/*
 * Installs an accessibility factory that, for any Quick item with a positive headingLevel
 * property, builds a heading object carrying that level as an attribute. The object answers Qt's
 * accessibility queries itself: its parent by walking up the items, no children, its name from the
 * attached Accessible object or the item's text, and its geometry by mapping the scene to the
 * screen. Where Qt lacks accessible attributes, installing does nothing.
 */
#include "ui/accessibility/heading_levels.h"

#include "ui/app/qt_features.h"

#if MORVEK_QT_ACCESSIBLE_ATTRIBUTES
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// A heading item as screen readers see it: Qt Quick's own accessible items answer every request
// for attributes with none, so a heading with a level is one of ours.
class LevelledHeading : public QAccessibleObject, public QAccessibleAttributesInterface {
public:
    LevelledHeading(QQuickItem* item, int level)
        : QAccessibleObject(item)
        , _level(level) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QWindow* window() const override { return item()->window(); }

    // The nearest accessible item above, or the window for an item at the top of the content.
    QAccessibleInterface* parent() const override {
        QQuickWindow* window = item()->window();
        // Skips items that have no accessible object. Reaching the window's content item returns
        // the window itself; an item outside any window's tree ends with no parent.
        for (QQuickItem* above = item()->parentItem(); above; above = above->parentItem()) {
            if (window && above == window->contentItem())
                return QAccessible::queryAccessibleInterface(window);
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(above))
                return accessible;
        }
        return nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::Role role() const override { return QAccessible::Heading; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Only visibility is reported; every other state flag stays clear.
        state.invisible = !item()->isVisible();
        return state;
    }
    // The name the view gives (Accessible.name), as for any item.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        // The attached Accessible object, when present, holds the name set in the view; otherwise
        // the item's text property is used.
        for (const QObject* child : item()->children())
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property("name").toString();
        return item()->property("text").toString();
    }
    QRect rect() const override {
        const QQuickWindow* window = item()->window();
        if (!window)
            return {};
        // Maps the item's own box into the scene, then moves its top-left corner to screen
        // coordinates while the size stays as it is in the scene.
        const QRectF inScene =
            item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
        return QRect(window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Answers the attributes interface here and leaves every other interface to the base
        // object.
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Level};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        return key == QAccessible::Attribute::Level ? QVariant(_level) : QVariant();
    }

private:
    int _level;
};

QAccessibleInterface* levelledHeadings(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return nullptr;
    const int level = item->property("headingLevel").toInt();
    // A missing, zero or negative headingLevel returns null, leaving the item to the other
    // factories.
    return level > 0 ? new LevelledHeading(item, level) : nullptr;
}

} // namespace

void installHeadingLevels() {
    QAccessible::installFactory(levelledHeadings);
}
#else
void installHeadingLevels() {}
#endif
