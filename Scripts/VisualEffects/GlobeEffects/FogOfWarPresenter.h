#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Game/Session/ISession.h"
#include "Superpowers/ISuperpower.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Globe {
class ICountriesViewRepository;
}

namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::VisualEffects::GlobeEffects {

// The local player's fog of war: uncovered over every nation the player holds (now and later,
// as wide as the nation's tile), shown while the player's "FogOfWar" effect is true and faded out
// for good once it reads false.
class FogOfWarPresenter final : public Game::IGameInitializable, public Quor::Reactive::IDisposable {
public:
    struct Services {
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        std::shared_ptr<FogOfWarPainter> Fog;
        std::shared_ptr<const Globe::ICountriesViewRepository> Views;
    };

    explicit FogOfWarPresenter(Services services) : s_(std::move(services)) {}

    void Init() override;
    void Dispose() override;

    // The angular size the fog opens over a nation (0 without a tile view).
    float RevealSize(const Nations::INation& nation) const;

private:
    void RevealMap(const Nations::INation& nation);

    Services s_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription effects_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
