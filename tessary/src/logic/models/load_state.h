#pragma once

#include "logic/models/tessary.h"
#include "logic/models/tessary_exception.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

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
// a ready state always has an inventory, a failed one always an error text and its cause.
class SpecsState {
public:
    // The state at creation and at the start of every load; one shared constant.
    static const SpecsState& loading();
    // `document` is the collector's text the inventory was parsed from.
    static SpecsState ready(Tessary inventory, std::string document = {});
    static SpecsState failed(QString error, CollectionFailure reason = CollectionFailure::other);

    SpecsPhase phase() const { return _phase; }
    const std::optional<Tessary>& inventory() const { return _inventory; }
    const std::optional<QString>& error() const { return _error; }
    // The collector's text of a ready state; empty otherwise.
    const std::string& document() const { return _document; }

    // Why the load failed; `other` unless it failed.
    CollectionFailure reason() const { return _reason; }

private:
    SpecsState(SpecsPhase phase, std::optional<Tessary> inventory, std::optional<QString> error,
               std::string document = {}, CollectionFailure reason = CollectionFailure::other);

    SpecsPhase _phase;
    std::optional<Tessary> _inventory;
    std::optional<QString> _error;
    std::string _document;
    CollectionFailure _reason;
};
