#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "VisualEffects/GlobeEffects/Brush.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "VisualEffects/IImpactPainter.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// What the match calls where something hits: the brush on the surface (when the selection names
// one) and always the charring. At the match's start it chars every saved impact, in order, and
// then every new entry of the hit history.
class ImpactPainter final : public IImpactPainter,
                            public Game::IGameInitializable,
                            public Quor::Reactive::IDisposable {
public:
    using HitHistoryStorage =
        Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>;

    ImpactPainter(std::shared_ptr<GlobePainter> surface, std::shared_ptr<CharredEarthPainter> charring,
                  std::shared_ptr<IBrushProvider> brushes, std::shared_ptr<HitHistoryStorage> history);

    void DrawImpact(const glm::vec3& position, float size, const BrushSelection& impactBrush) override;
    void Init() override;
    void Dispose() override { subscription_.Dispose(); }

private:
    std::shared_ptr<GlobePainter> surface_;
    std::shared_ptr<CharredEarthPainter> charring_;
    std::shared_ptr<IBrushProvider> brushes_;
    std::shared_ptr<HitHistoryStorage> history_;
    Quor::Reactive::Subscription subscription_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
