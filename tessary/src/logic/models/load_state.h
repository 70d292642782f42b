#pragma once

#include "logic/models/tessary.h"

#include <QObject>
#include <QString>

#include <optional>

// The phase of the inventory load, one enum for the controller and the views. Its values start
// with a capital because QML reaches no other; the namespace carries the enum's meta-object, which
// the views' module registers (results_view_model.h).
namespace SpecsLoad {
Q_NAMESPACE
enum class SpecsPhase { Loading, Ready, Failed };
Q_ENUM_NS(SpecsPhase)
} // namespace SpecsLoad
using SpecsLoad::SpecsPhase;

// One published state of the inventory load. The factories keep the pairing of phase and payload:
// a ready state always has an inventory, a failed one always an error text.
class SpecsState {
public:
    // The state at creation and at the start of every load; one shared constant.
    static const SpecsState& loading();
    static SpecsState ready(Tessary inventory);
    static SpecsState failed(QString error);

    SpecsPhase phase() const { return _phase; }
    const std::optional<Tessary>& inventory() const { return _inventory; }
    const std::optional<QString>& error() const { return _error; }

private:
    SpecsState(SpecsPhase phase, std::optional<Tessary> inventory, std::optional<QString> error);

    SpecsPhase _phase;
    std::optional<Tessary> _inventory;
    std::optional<QString> _error;
};
