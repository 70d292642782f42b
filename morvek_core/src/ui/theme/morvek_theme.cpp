/*
 * Turns a generated colour scheme into the QColors a theme exposes. light() and dark() both go
 * through _base, which builds the tonal-spot scheme from the seed for that brightness. The
 * constructor keeps only the roles it needs, converting each packed ARGB value to a QColor.
 */
#include "ui/theme/morvek_theme.h"

#include "color/color_scheme.h"

namespace {

// The packed value holds alpha in its top byte, and fromRgba reads it from there rather than
// forcing the colour opaque.
QColor rgb(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

} // namespace

MorvekTheme::MorvekTheme(const ColorScheme& scheme, bool moreContrast)
    : _primary(rgb(scheme.primary))
    , _onPrimary(rgb(scheme.onPrimary))
    , _secondaryContainer(rgb(scheme.secondaryContainer))
    , _onSecondaryContainer(rgb(scheme.onSecondaryContainer))
    , _tertiary(rgb(scheme.tertiary))
    , _surface(rgb(scheme.surface))
    , _onSurface(rgb(scheme.onSurface))
    , _onSurfaceVariant(rgb(scheme.onSurfaceVariant))
    , _surfaceContainerLowest(rgb(scheme.surfaceContainerLowest))
    , _surfaceContainerLow(rgb(scheme.surfaceContainerLow))
    , _surfaceContainer(rgb(scheme.surfaceContainer))
    , _surfaceContainerHigh(rgb(scheme.surfaceContainerHigh))
    , _inverseSurface(rgb(scheme.inverseSurface))
    , _inverseOnSurface(rgb(scheme.inverseOnSurface))
    , _outline(rgb(scheme.outline))
    , _outlineVariant(rgb(scheme.outlineVariant))
    , _moreContrast(moreContrast) {}

std::unique_ptr<MorvekTheme> MorvekTheme::_base(bool dark, bool moreContrast) {
    return std::unique_ptr<MorvekTheme>(new MorvekTheme(tonalSpotScheme(seed, dark), moreContrast));
}

std::unique_ptr<MorvekTheme> MorvekTheme::light(bool moreContrast) {
    return _base(false, moreContrast);
}

std::unique_ptr<MorvekTheme> MorvekTheme::dark(bool moreContrast) {
    return _base(true, moreContrast);
}

// Works on a copy, so lowering the alpha leaves _outlineVariant, and the outlineVariant property
// that reads it, unchanged.
QColor MorvekTheme::cardBorder() const {
    QColor border = _outlineVariant;
    border.setAlphaF(0.5f);
    return border;
}
