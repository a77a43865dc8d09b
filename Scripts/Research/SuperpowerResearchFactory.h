#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Session/ISession.h"
#include "Research/Data/IResearchEffectsReader.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/Effects/EffectsBlackboard.h"
#include "Research/ISuperpowerResearch.h"
#include "Research/ResearchType.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowersReader.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Research {

// Gives a superpower joining a new match its research: the model with its own tree (made by
// the kind's factory it wraps), and every research up to the superpower's starting level plus
// the match's bonus on each research path of the catalogue. A continued match rebuilds the
// research from its save instead.
class SuperpowerResearchFactory final : public Quor::MVRP::Model::IModelFactory<ISuperpowerResearch, int> {
public:
    using Models = Quor::MVRP::Model::IModelFactory<ISuperpowerResearch, int>;
    // The starting level of each research path that has one.
    using PathLevels = std::vector<std::pair<ResearchType, int>>;

    struct Services {
        std::shared_ptr<SuperpowerResearchFactory::Models> Made;
        std::shared_ptr<Superpowers::ISuperpowersReader> Catalogue;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        std::shared_ptr<Data::IResearchEffectsReader> Effects;
    };

    explicit SuperpowerResearchFactory(Services services) : services_(std::move(services)) {}

    std::shared_ptr<ISuperpowerResearch> Create(int superpowerId) override;

    // Marks every node not yet researched whose path has a level at or above the node's level,
    // and applies its effect to `effects` (when given), in table order. Superweapon researches
    // are never granted.
    static void Grant(Data::ResearchLibrary& library, const PathLevels& levels,
                      Effects::EffectsBlackboard* effects, const Data::IResearchEffectsReader& reader);

private:
    Services services_;
};

}  // namespace Quorvel::Research
