#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Cities/CitiesData.h"
#include "Cities/CityModel.h"
#include "Countries/ICountry.h"
#include "Game/Ending/GameEndingImpactsPresenter.h"
#include "Game/Match/IGameSession.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/IGameEndingView.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::Ending {

// Fills the ending window each time it has entered (nations destroyed, casualties, megatons, the
// time played, the unlock percentage, the local superpower and its enemies) and starts the
// impact replay; the replay stops when the window has left.
class GameEndingPresenter final : public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    template <class T>
    using Singleton = Quor::MVRP::Storage::ISingletonStorage<T>;

    struct Services {
        std::shared_ptr<UiSystem::IGameEndingView> Window;
        std::shared_ptr<Storage<Cities::ICity>> Cities;
        std::shared_ptr<Storage<Countries::ICountry>> Countries;
        std::shared_ptr<const Cities::CitiesData> CitiesData;
        std::shared_ptr<Singleton<Rockets::Offenders::IOffendersHitHistory>> HitHistory;
        std::shared_ptr<Singleton<PlayTime::IPlayTime>> PlayTime;
        std::shared_ptr<GameEndingImpactsPresenter> Impacts;
        std::shared_ptr<Singleton<Session::IGameSession>> Matches;
        std::shared_ptr<const Superpowers::ISuperpowersReader> Superpowers;
        // The share of achievements unlocked (0..1); none gives 0.
        std::function<float()> AchievementsProgress;
        std::uint64_t WorldPopulation = 0;
    };

    explicit GameEndingPresenter(Services services);
    ~GameEndingPresenter() override { Dispose(); }
    GameEndingPresenter(const GameEndingPresenter&) = delete;
    GameEndingPresenter& operator=(const GameEndingPresenter&) = delete;

    // The figures of the match as it stands.
    UiSystem::EndingStatistics Statistics() const;
    void Dispose() override;

private:
    void OnEntered();

    Services services_;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
};

}  // namespace Quorvel::Game::Ending
