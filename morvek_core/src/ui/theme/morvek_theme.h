#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct ColorScheme;

// One of the looks that all of the maker's utilities share: the colour scheme generated from the
// maker's seed colour for one brightness, with ordinary or more contrast, and the handful of
// shapes the components use.
class MorvekTheme : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    // Scheme roles the components use.
    Q_PROPERTY(QColor primary MEMBER _primary CONSTANT FINAL)
    Q_PROPERTY(QColor onPrimary MEMBER _onPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor secondaryContainer MEMBER _secondaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER _onSecondaryContainer CONSTANT FINAL)
    Q_PROPERTY(QColor tertiary MEMBER _tertiary CONSTANT FINAL)
    Q_PROPERTY(QColor onSurface MEMBER _onSurface CONSTANT FINAL)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER _onSurfaceVariant CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainer MEMBER _surfaceContainer CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER _surfaceContainerHigh CONSTANT FINAL)
    Q_PROPERTY(QColor inverseSurface MEMBER _inverseSurface CONSTANT FINAL)
    Q_PROPERTY(QColor inverseOnSurface MEMBER _inverseOnSurface CONSTANT FINAL)
    Q_PROPERTY(QColor outline MEMBER _outline CONSTANT FINAL)
    Q_PROPERTY(QColor outlineVariant MEMBER _outlineVariant CONSTANT FINAL)
    // Component settings.
    // Secondary text (labels, card titles, version, footer): the outline colour, or the
    // on-surface-variant colour when the system asks for more contrast, which reaches 4.5:1 on
    // every surface.
    Q_PROPERTY(QColor subduedText READ subduedText CONSTANT FINAL)
    Q_PROPERTY(QColor pageBackground MEMBER _surfaceContainerLowest CONSTANT FINAL)
    Q_PROPERTY(QColor topBar MEMBER _surface CONSTANT FINAL)
    Q_PROPERTY(QColor cardFill MEMBER _surfaceContainerLow CONSTANT FINAL)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT FINAL)
    Q_PROPERTY(qreal buttonRadius READ buttonRadius CONSTANT FINAL)

public:
    // The maker's seed colour.
    static constexpr std::uint32_t seed = 0xFF3D5AFE;

    static std::unique_ptr<MorvekTheme> light(bool moreContrast = false);
    static std::unique_ptr<MorvekTheme> dark(bool moreContrast = false);

    QColor subduedText() const { return _moreContrast ? _onSurfaceVariant : _outline; }

    // The outline variant at half opacity: a faint edge on the card fill.
    QColor cardBorder() const;
    static constexpr qreal buttonRadius() { return 10; }

private:
    MorvekTheme(const ColorScheme& scheme, bool moreContrast);
    static std::unique_ptr<MorvekTheme> _base(bool dark, bool moreContrast);

    QColor _primary, _onPrimary, _secondaryContainer, _onSecondaryContainer, _tertiary, _surface,
        _onSurface, _onSurfaceVariant, _surfaceContainerLowest, _surfaceContainerLow,
        _surfaceContainer, _surfaceContainerHigh, _inverseSurface, _inverseOnSurface, _outline,
        _outlineVariant;
    bool _moreContrast;
};
