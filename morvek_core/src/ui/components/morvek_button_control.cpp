/*
 * Turns presses of the left button and of Space into a pressed state and a clicked signal.
 * pressedByKey_ records which input began the press: mouse moves, releases and ungrabs leave a
 * Space press alone, and a Space release does not end a mouse press. release() emits clicked only
 * when the press was still on. Losing focus ends a keyboard press without a click, and becoming
 * hidden or disabled ends a press of either kind without one.
 */
#include "morvek_button_control.h"

MorvekButtonControl::MorvekButtonControl(QQuickItem* parent)
    : MorvekControl(parent) {
    // setFocusPolicy also runs updateAcceptedButtons, which now sees takesPresses answer true, so
    // the item takes the left button.
    setFocusPolicy(Qt::StrongFocus);
}

void MorvekButtonControl::mousePressEvent(QMouseEvent* event) {
    MorvekControl::mousePressEvent(event);
    // The base ignores every button but the left, so only a left press begins a press here, and it
    // takes over any Space press.
    if (!event->isAccepted())
        return;
    pressedByKey_ = false;
    setPressed(true);
}

void MorvekButtonControl::mouseMoveEvent(QMouseEvent* event) {
    // Dragged off, the press is held back; dragged back on, it holds again.
    if (!pressedByKey_)
        setPressed(contains(event->position()));
    event->accept();
}

void MorvekButtonControl::mouseReleaseEvent(QMouseEvent* event) {
    // Released off the item, the press is already off from mouseMoveEvent, so release() emits no
    // click.
    if (!pressedByKey_)
        release();
    event->accept();
}

void MorvekButtonControl::mouseUngrabEvent() {
    // A grab lost in the middle of a mouse press ends it without a click.
    if (!pressedByKey_)
        setPressed(false);
}

void MorvekButtonControl::keyPressEvent(QKeyEvent* event) {
    // Only Space with no modifier begins a press; other keys are ignored so they go on to the
    // parent.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        event->ignore();
        return;
    }
    // Auto-repeat presses while Space is held are accepted but do not start the press again.
    if (!event->isAutoRepeat()) {
        pressedByKey_ = true;
        setPressed(true);
    }
    event->accept();
}

void MorvekButtonControl::keyReleaseEvent(QKeyEvent* event) {
    // A Space release ends only a press that Space began; otherwise it is ignored.
    if (event->key() != Qt::Key_Space || !pressedByKey_) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat()) {
        pressedByKey_ = false;
        release();
    }
    event->accept();
}

void MorvekButtonControl::focusOutEvent(QFocusEvent* event) {
    MorvekControl::focusOutEvent(event);
    // A press the keyboard began ends without a click when the focus leaves.
    if (pressedByKey_) {
        pressedByKey_ = false;
        setPressed(false);
    }
}

void MorvekButtonControl::itemChange(ItemChange change, const ItemChangeData& data) {
    MorvekControl::itemChange(change, data);
    // Hidden or disabled, the item drops a press of either kind without a click.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue) {
        pressedByKey_ = false;
        setPressed(false);
    }
}

void MorvekButtonControl::setPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    Q_EMIT pressedChanged();
}

void MorvekButtonControl::release() {
    // The state is read before setPressed(false) clears it, since clicked depends on it.
    const bool wasPressed = pressed_;
    setPressed(false);
    if (wasPressed)
        Q_EMIT clicked();
}
