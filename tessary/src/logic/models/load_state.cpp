#include "logic/models/load_state.h"

#include <utility>

using namespace Qt::StringLiterals;

SpecsState::SpecsState(SpecsPhase phase, std::optional<Tessary> inventory,
                       std::optional<QString> error)
    : _phase(phase)
    , _inventory(std::move(inventory))
    , _error(std::move(error)) {}

const SpecsState& SpecsState::loading() {
    static const SpecsState state(SpecsPhase::Loading, std::nullopt, std::nullopt);
    return state;
}

SpecsState SpecsState::ready(Tessary inventory) {
    return {SpecsPhase::Ready, std::move(inventory), std::nullopt};
}

SpecsState SpecsState::failed(QString error) {
    return {SpecsPhase::Failed, std::nullopt, std::move(error)};
}
