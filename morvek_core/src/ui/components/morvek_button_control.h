#pragma once

#include "morvek_control.h"

// A plain Qt Quick item pressed like a button: by the left button released over it, or by Space.
// It is clicked once the press ends where it began.
class MorvekButtonControl : public MorvekControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged FINAL)

public:
    explicit MorvekButtonControl(QQuickItem* parent = nullptr);

    bool isPressed() const { return pressed_; }

Q_SIGNALS:
    void pressedChanged();
    void clicked();

protected:
    bool takesPresses() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setPressed(bool pressed);
    // Ends a press: clicked when it was still on.
    void release();

    bool pressed_ = false;
    bool pressedByKey_ = false;
};
