/*
 * Opens the fog over the local player's nations and ties its display to one effect flag. Init
 * finds the local power through the session, reveals what it holds, and then listens for added
 * nations and for changes to its effects. Without a session description, a matching power or a fog
 * painter it does nothing.
 */
#include "VisualEffects/GlobeEffects/FogOfWarPresenter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Countries/ICountry.h"
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Countries/Visuals/TileView.h"
#include "Nations/INation.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::VisualEffects::GlobeEffects {

void FogOfWarPresenter::Init() {
    const auto session = s_.Session ? s_.Session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    const auto local = description && s_.Superpowers ? Superpowers::SuperpowerExtensions::Find(
                                                           *s_.Superpowers, description->SelectedSuperpower())
                                                     : nullptr;
    if (!local || !s_.Fog) {
        return;
    }
    for (const auto& nation : local->Nations()) {
        if (nation) {
            RevealMap(*nation);
        }
    }
    // Subscribed before the effect is checked, so new nations are revealed whether or not the fog
    // is shown.
    added_ = local->Nations().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Nations::INation>>& added) {
            if (added.Value) {
                RevealMap(*added.Value);
            }
        });
    if (!local->Effects().Get<bool>("FogOfWar")) {
        return;
    }
    s_.Fog->Enable();
    effects_ = local->Effects().ValueModified().Subscribe([this](Superpowers::EffectsBlackboard& effects) {
        if (!effects.Get<bool>("FogOfWar")) {
            s_.Fog->Disable();
            // Dropping the subscription makes this final: the effect turning true again does not
            // bring the fog back.
            effects_.Dispose();
        }
    });
}

float FogOfWarPresenter::RevealSize(const Nations::INation& nation) const {
    const auto view = s_.Views ? s_.Views->GetViewForCountry(nation.GraphId()) : nullptr;
    const auto& country = nation.Country();
    if (!view || !country) {
        return 0.0f;
    }
    const glm::vec3 size = view->Renderer().WorldBounds().Size();
    const float distance = glm::length(country->Position());
    // The tile's longest side over its distance from the origin approximates the angle it spans,
    // in radians. A tile 2 wide at distance 10 gives 0.2; the check avoids dividing by zero.
    return distance > 0.0f ? std::max({size.x, size.y, size.z}) / distance : 0.0f;
}

// Uses the fog painter unchecked, which holds because Init returns before any reveal when there is
// none.
void FogOfWarPresenter::RevealMap(const Nations::INation& nation) {
    const auto& country = nation.Country();
    if (country) {
        s_.Fog->Reveal(country->Position(), RevealSize(nation));
    }
}

void FogOfWarPresenter::Dispose() {
    added_.Dispose();
    effects_.Dispose();
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
