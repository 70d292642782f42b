#pragma once

#include "logic/models/load_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The load's phase as the views name it (SpecsPhase.Ready): the logic library declares the enum
// without the QML library, this module registers it once.
namespace SpecsPhaseForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SpecsLoad)
QML_NAMED_ELEMENT(SpecsPhase)
} // namespace SpecsPhaseForeign
