/*
 * Keeps each tile's count of incoming rockets up to date while target picking is on. Enabling
 * clears the counts, subscribes to the power's silo changes and turns on the global shader
 * keyword; each change then triggers a recount over all tiles. Disabling undoes this, and tiles
 * without a view are passed over.
 */
#include "VisualEffects/GlobeEffects/DravelViewService.h"

#include <algorithm>

#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Countries/Visuals/TileView.h"
#include "Nations/INation.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::VisualEffects::GlobeEffects {

DravelViewService::DravelViewService(Services services) : s_(std::move(services)) {}

// The callback captures `this`, so the subscription must end with the service.
DravelViewService::~DravelViewService() {
    subscription_.Dispose();
}

void DravelViewService::Enable(const std::shared_ptr<Superpowers::ISuperpower>& power) {
    SetAll(0);
    subscription_.Dispose();
    if (power && s_.Silos) {
        // Held weakly, so the callback does not keep the power alive; once the power is gone, a
        // signal does nothing.
        std::weak_ptr<Superpowers::ISuperpower> weak = power;
        subscription_ =
            s_.Silos->ObserveRocketCountChange(power)->Subscribe([this, weak](const Quor::Reactive::Unit&) {
                if (auto p = weak.lock()) {
                    Recount(p);
                }
            });
    }
    Engine::ShaderGlobals::EnableKeyword(Keyword);
}

void DravelViewService::Disable() {
    // Ends the subscription before the counts are cleared, so no later silo change can fill them
    // again.
    subscription_.Dispose();
    Engine::ShaderGlobals::DisableKeyword(Keyword);
    SetAll(0);
}

void DravelViewService::Recount(const std::shared_ptr<Superpowers::ISuperpower>& power) {
    if (!s_.GlobeInfo) {
        return;
    }
    const auto& tiles = s_.GlobeInfo->Tiles();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        const auto& nations = power->Nations();
        // The loop index serves as tile index, country id and nation graph id alike, so the three
        // numberings must agree.
        const bool own =
            std::any_of(nations.begin(), nations.end(),
                        [i](const std::shared_ptr<Nations::INation>& n) { return n && n->GraphId() == i; });
        int count = 0;
        if (!own && s_.Rockets) {
            const auto view = s_.Views ? s_.Views->GetViewForCountry(i) : nullptr;
            // Aims at the tile view's position, or at a position worked out from the globe's when
            // there is no view.
            const glm::vec3 at =
                view ? view->GetGameObject().GetTransform().Position()
                     : tiles[static_cast<std::size_t>(i)]->WorldPosition(s_.GlobeInfo->Position());
            // The collection is a member shared by all tiles, so its size must be read before the
            // next tile's query.
            s_.Rockets->GetDravelOnTargetNonAlloc(power, at, attacks_);
            count = static_cast<int>(attacks_.Attacks.size());
        }
        SetCount(i, count);
    }
}

void DravelViewService::SetAll(int count) {
    if (!s_.GlobeInfo) {
        return;
    }
    for (int i = 0; i < static_cast<int>(s_.GlobeInfo->Tiles().size()); ++i) {
        SetCount(i, count);
    }
}

void DravelViewService::SetCount(int tile, int count) {
    if (const auto view = s_.Views ? s_.Views->GetViewForCountry(tile) : nullptr) {
        view->SetDravelCount(count);
    }
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
