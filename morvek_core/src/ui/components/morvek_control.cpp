/*
 * Gives a plain QQuickItem a focus policy, a focus reason, visual focus and hover state as QML
 * properties. setFocusPolicy sets Tab focus and, together with takesPresses, which mouse buttons
 * the item accepts. Focus events record their reason, and updateVisualFocus combines that reason
 * with active focus, so a focus ring shows only for keyboard focus.
 */
#include "morvek_control.h"

namespace {

// The reasons that mean the keyboard moved the focus, as the toolkit's controls count them.
bool isKeyboardReason(Qt::FocusReason reason) {
    // Mouse, popup and other reasons leave visual focus off.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

MorvekControl::MorvekControl(QQuickItem* parent)
    : QQuickItem(parent) {
    // Visual focus is computed again when active focus changes as well as when the reason does,
    // since either alone can change it.
    connect(this, &QQuickItem::activeFocusChanged, this, &MorvekControl::updateVisualFocus);
}

void MorvekControl::setFocusPolicy(Qt::FocusPolicy policy) {
    if (policy == policy_)
        return;
    policy_ = policy;
    // TabFocus is a bit of the policy, so StrongFocus and TabFocus both allow Tab, while
    // ClickFocus alone does not.
    setActiveFocusOnTab((policy & Qt::TabFocus) == Qt::TabFocus);
    // The accepted buttons depend on the ClickFocus bit, so they are computed again with the
    // policy.
    updateAcceptedButtons();
    Q_EMIT focusPolicyChanged();
}

void MorvekControl::setFocusReason(Qt::FocusReason reason) {
    if (reason == reason_)
        return;
    reason_ = reason;
    Q_EMIT focusReasonChanged();
    updateVisualFocus();
}

void MorvekControl::setHoverEnabled(bool enabled) {
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    // Turning hover off clears hovered, since no leave event will come to do it.
    if (!enabled)
        setHovered(false);
    Q_EMIT hoverEnabledChanged();
}

void MorvekControl::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    // The base handler runs first; storing the reason then also computes visual focus again.
    setFocusReason(event->reason());
}

void MorvekControl::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    setFocusReason(event->reason());
}

void MorvekControl::hoverEnterEvent(QHoverEvent* event) {
    setHovered(true);
    event->ignore();
}

void MorvekControl::hoverLeaveEvent(QHoverEvent* event) {
    setHovered(false);
    event->ignore();
}

void MorvekControl::mousePressEvent(QMouseEvent* event) {
    // Only the left button is the item's; the others go on to what lies beneath.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if ((policy_ & Qt::ClickFocus) == Qt::ClickFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void MorvekControl::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden item is under no pointer.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        setHovered(false);
}

void MorvekControl::updateAcceptedButtons() {
    // An item that takes presses keeps the left button even without ClickFocus; otherwise, as with
    // the base class's NoFocus, it accepts no button and clicks pass through.
    const bool clicks = takesPresses() || (policy_ & Qt::ClickFocus) == Qt::ClickFocus;
    setAcceptedMouseButtons(clicks ? Qt::LeftButton : Qt::NoButton);
}

void MorvekControl::setHovered(bool hovered) {
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    Q_EMIT hoveredChanged();
}

void MorvekControl::updateVisualFocus() {
    const bool visual = hasActiveFocus() && isKeyboardReason(reason_);
    // Emits only when the value flips.
    if (visual == visualFocus_)
        return;
    visualFocus_ = visual;
    Q_EMIT visualFocusChanged();
}
