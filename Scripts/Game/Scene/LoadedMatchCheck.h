#pragma once

#include <memory>

#include "Diplomacy/IWorldDiplomacy.h"
#include "Game/Match/IGameSession.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Game/Session/ISession.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "Nations/INation.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowersReader.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Game {

// What a continued match needs beyond records that read and references that resolve: a
// description whose superpowers the catalogue has, the match's singletons, and nations whose
// owner plays in the match. Run by the load before any presenter or Added handler; throws a
// SerializationException naming the first thing missing.
struct LoadedMatchCheck {
    template <class T>
    using Singleton = std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<T>>;
    template <class T>
    using Entities = std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<T>>;

    Singleton<Session::ISession> Sessions;
    std::shared_ptr<const Superpowers::ISuperpowersReader> Catalogue;
    Singleton<Session::IGameSession> Matches;
    Singleton<StateOfWar::IStateOfWar> StatesOfWar;
    Singleton<PlayTime::IPlayTime> PlayTimes;
    Singleton<Rockets::Offenders::IOffendersHitHistory> HitHistories;
    Singleton<Diplomacy::IWorldDiplomacy> Diplomacies;
    Entities<Superpowers::ISuperpower> Powers;
    Entities<Nations::INation> NationStorage;

    void operator()() const;
};

}  // namespace Quorvel::Game
