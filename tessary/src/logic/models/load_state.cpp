/*
 * Builds the published load states; the private constructor is reached only through the three
 * factories, which fix which payload goes with each phase.
 */
#include "logic/models/load_state.h"

#include <utility>

using namespace Qt::StringLiterals;

SpecsState::SpecsState(SpecsPhase phase, std::optional<Tessary> inventory,
                       std::optional<QString> error, std::string document, CollectionFailure reason)
    : _phase(phase)
    , _inventory(std::move(inventory))
    , _error(std::move(error))
    , _document(std::move(document))
    , _reason(reason) {}

const SpecsState& SpecsState::loading() {
    // A function-local static, built once on the first call, so every caller of loading() gets a
    // reference to the same object.
    static const SpecsState state(SpecsPhase::Loading, std::nullopt, std::nullopt);
    return state;
}

SpecsState SpecsState::ready(Tessary inventory, std::string document) {
    return {SpecsPhase::Ready, std::move(inventory), std::nullopt, std::move(document)};
}

SpecsState SpecsState::failed(QString error, CollectionFailure reason) {
    return {SpecsPhase::Failed, std::nullopt, std::move(error), {}, reason};
}
