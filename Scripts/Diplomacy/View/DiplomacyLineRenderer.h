#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "Countries/ICountry.h"
#include "VisualEffects/GlobeEffects/IGlobeLineRenderer.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/GameObject.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Diplomacy {

class ITreaty;
using VisualEffects::GlobeEffects::IGlobeLineRenderer;

// Draws each pact on the globe: an arc between the capitals of every pair of its members, from
// a pool of line renderers made from the authored line template.
class DiplomacyLineRenderer {
public:
    // Makes one line object of the template, switched off.
    using LineTemplate = std::function<std::shared_ptr<Engine::GameObject>()>;
    static constexpr int INITIAL_POOL_SIZE = 3;

    DiplomacyLineRenderer(
        LineTemplate lineTemplate, std::shared_ptr<IGlobeLineRenderer> globeLines,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries);
    ~DiplomacyLineRenderer();
    DiplomacyLineRenderer(const DiplomacyLineRenderer&) = delete;
    DiplomacyLineRenderer& operator=(const DiplomacyLineRenderer&) = delete;

    // n members give n (n - 1) / 2 lines, member i to member j for i < j, in the pact's colour
    // (the template's alpha kept).
    void DrawTreaty(const ITreaty& treaty, const glm::vec4& treatyColor);
    // Gives the pact's lines back to the pool.
    void RemoveTreaty(const ITreaty& treaty);

    // The lines drawn for a pact (empty for one not drawn).
    std::vector<Engine::LineRenderer*> LinesOf(const ITreaty& treaty) const;
    // How many lines are drawn now.
    std::size_t DrawnCount() const;

private:
    std::shared_ptr<Engine::GameObject> Spawn();
    const Countries::ICountry* CountryOf(int graphId) const;

    LineTemplate template_;
    std::shared_ptr<IGlobeLineRenderer> globeLines_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries_;
    std::vector<std::shared_ptr<Engine::GameObject>> pool_;
    // By pact model id.
    std::map<int, std::vector<std::shared_ptr<Engine::GameObject>>> treatyLines_;
};

}  // namespace Quorvel::Diplomacy
