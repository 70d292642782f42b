#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A plain Qt Quick item that takes the keyboard like a control: from Tab and, by its policy, from
// a click; it remembers how the focus came, so that a focus ring can be drawn only for the
// keyboard, and it knows when the pointer rests on it. Unlike the toolkit's controls it keeps the
// accessible role set on it in QML.
class MorvekControl : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY
                   focusPolicyChanged FINAL)
    Q_PROPERTY(Qt::FocusReason focusReason READ focusReason WRITE setFocusReason NOTIFY
                   focusReasonChanged FINAL)
    Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged FINAL)
    Q_PROPERTY(
        bool hoverEnabled READ hoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged FINAL)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged FINAL)

public:
    explicit MorvekControl(QQuickItem* parent = nullptr);

    Qt::FocusPolicy focusPolicy() const { return policy_; }
    void setFocusPolicy(Qt::FocusPolicy policy);
    Qt::FocusReason focusReason() const { return reason_; }
    void setFocusReason(Qt::FocusReason reason);
    // True while the item has the focus that the keyboard gave it.
    bool hasVisualFocus() const { return visualFocus_; }
    bool hoverEnabled() const { return acceptHoverEvents(); }
    void setHoverEnabled(bool enabled);
    bool isHovered() const { return hovered_; }

Q_SIGNALS:
    void focusPolicyChanged();
    void focusReasonChanged();
    void visualFocusChanged();
    void hoverEnabledChanged();
    void hoveredChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    // Whether the item takes presses of the left button for its own, beyond taking the focus.
    virtual bool takesPresses() const { return false; }
    void updateAcceptedButtons();

private:
    void setHovered(bool hovered);
    void updateVisualFocus();

    Qt::FocusPolicy policy_ = Qt::NoFocus;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
    bool visualFocus_ = false;
    bool hovered_ = false;
};
