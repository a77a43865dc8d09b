#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Bots/BotsController.h"
#include "Cities/CitiesController.h"
#include "Cities/CityModel.h"
#include "Countries/ICountryController.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Game/IGameInitializable.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/Pause/GameplayPauseController.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Game/Session/ISession.h"
#include "Game/StateOfWar/StateOfWarKind.h"
#include "PersistentData/PersistentGameSave.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "SceneSystem/ISceneLoadingFacade.h"
#include "Serialization/ModelSerializer.h"
#include "Serialization/SerializationRequest.h"
#include "Superpowers/ISuperpowersController.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "di/IInitializable.h"
#include "engine/Frame/Routine.h"
#include "engine/Scene/SceneManager.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "persistent-data/IO/IPersistentDataIO.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/Liveness.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Game {

// Builds the match when the game scene starts, one step per frame: a new match model by model,
// or a continued one from its saved text; then each game system's Init, one per frame, then the
// "Game" screen and the unpause.
class GameDataSetup final : public Quor::DI::IInitializable {
public:
    template <class T, class... A>
    using Factory = Quor::MVRP::Model::IModelFactory<T, A...>;

    struct Services {
        std::shared_ptr<Superpowers::ISuperpowersController> Superpowers;
        std::shared_ptr<Session::IGameSessionController> SessionController;
        std::shared_ptr<Countries::ICountryInitialization> Countries;
        std::shared_ptr<Factory<Session::IPlayer, std::shared_ptr<Superpowers::ISuperpower>>> Players;
        std::shared_ptr<Factory<Diplomacy::IWorldDiplomacy>> Diplomacy;
        std::shared_ptr<Superpowers::ISuperpowersReader> Catalogue;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Session::ISession>> Session;
        std::shared_ptr<Factory<Session::IGameSession>> Match;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Session::IGameSession>> Matches;
        std::shared_ptr<Bots::BotsController> Bots;
        std::shared_ptr<Bots::IBotFactory> BotFactory;
        std::shared_ptr<Serialization::ModelSerializer> Serializer;
        std::shared_ptr<Factory<Rockets::Offenders::IOffendersHitHistory>> HitHistory;
        std::shared_ptr<Factory<PlayTime::IPlayTime>> PlayTime;
        std::shared_ptr<StateOfWar::StateOfWarFactory> StateOfWar;
        std::vector<std::shared_ptr<IGameInitializable>> Systems;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
        // Optional: a match without a user interface shows nothing.
        std::shared_ptr<UiSystem::IUiVisibilityManager> Ui;
        std::shared_ptr<Cities::CitiesController> Cities;
        std::shared_ptr<Factory<Cities::ICity, int>> CityFactory;
        std::shared_ptr<Pause::GameplayPauseController> Pause;
        // Optional: the scene to make active is looked up here.
        std::shared_ptr<Engine::SceneManager> Scenes;
        // Saves the match when asked, once the set-up has finished.
        std::shared_ptr<Serialization::SerializationRequest> SaveRequest;
        // Where a saved match that cannot be read is kept aside and forgotten (optional).
        std::shared_ptr<Quorvel::PersistentData::IO::IPersistentDataIO> Files;
        std::shared_ptr<Quorvel::PersistentData::IPersistentDataAccess<PersistentData::PersistentGameSave>>
            GameSave;
        // Leaves the game scene for the main menu.
        std::function<void()> ReturnToMainMenu;
        // Optional: without it the main menu opens at once after a failed read.
        std::shared_ptr<SceneSystem::ISceneLoadingFacade> SceneEvents;
    };

    explicit GameDataSetup(Services services);
    ~GameDataSetup() override;

    // Makes "GameScene" the active scene and starts the set-up routine; its first step runs here.
    void Initialize() override;

    // For every opponent (player 1 onwards) a bot of its superpower with its set-up.
    void MakeBots(const std::vector<Session::RemotePlayerSetup>& setups);

    // True once the "Game" screen was shown and the unpause ran.
    bool IsFinished() const { return finished_; }

private:
    static Engine::Routine NewMatch(GameDataSetup* self, Quor::Reactive::LivenessWatch alive,
                                    std::shared_ptr<Session::IGameSessionDescription> description);
    static Engine::Routine ContinuedMatch(GameDataSetup* self, Quor::Reactive::LivenessWatch alive,
                                          std::shared_ptr<Session::IGameSessionDescription> description);
    static Engine::Routine InitializeSystems(GameDataSetup* self, Quor::Reactive::LivenessWatch alive);
    std::shared_ptr<Superpowers::ISuperpower> AddSuperpower(
        int superpowerId, const std::vector<Rockets::WeaponType>& superweapons);

    // Keeps the unreadable save aside, forgets it and returns to the main menu once the switch
    // into the game scene is over (a return asked before that would find the menu current).
    void GiveUpUnreadableSave(const std::exception_ptr& failure);
    void StartSystems();

    class MenuReturn;

    Services services_;
    std::int64_t job_ = 0;
    bool finished_ = false;
    Quor::Reactive::Subscription saveRequests_;
    std::shared_ptr<MenuReturn> menuReturn_;
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::Game
