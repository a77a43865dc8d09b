#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VisualEffects/GlobeEffects/Brush.h"
#include "engine/Random/RandomSource.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// The brushes of a BrushSet by name. A repeated entry or group name is logged and its first
// definition kept; a group index outside the entries is logged and left out.
class BrushProvider final : public IBrushProvider {
public:
    BrushProvider(const BrushSet& set, std::shared_ptr<Engine::IRandomSource> random);

    Brush GetBrush(const BrushSelection& selection) override;

private:
    std::vector<std::pair<std::string, Brush>> brushes_;
    std::vector<std::pair<std::string, std::vector<Brush>>> groups_;
    std::shared_ptr<Engine::IRandomSource> random_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
