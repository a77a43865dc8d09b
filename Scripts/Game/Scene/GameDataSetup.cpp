/*
 * Sets up a match over several frames with coroutines run by the dispatcher. Initialize picks the
 * routine for a new or a continued match, and its completion starts InitializeSystems, which
 * readies the game systems and only then begins to listen for save requests. The routines hold a
 * raw pointer to the set-up, so they test a liveness watch after a yield before they use it again.
 * A save that cannot be read ends the chain: menuReturn_ is set, no system starts, and the main
 * menu is asked for.
 */
#include "Game/Scene/GameDataSetup.h"

#include <string>
#include <utility>

#include "SceneSystem/Scenes.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game {

using Utilities::Logging::QuorLog;

// Hears the game scene announced as loaded, once.
class GameDataSetup::MenuReturn final : public SceneSystem::ISceneEventsReceiver {
public:
    explicit MenuReturn(std::function<void()> run) : run_(std::move(run)) {}
    void OnSceneLoaded(const std::string&) override {
        // The callback is emptied before it is called, so a second load event, even one raised
        // while it runs, does nothing.
        if (auto run = std::exchange(run_, nullptr)) {
            run();
        }
    }
    void OnSceneUnloaded(const std::string&) override {}

private:
    std::function<void()> run_;
};

GameDataSetup::GameDataSetup(Services services) : services_(std::move(services)) {}

GameDataSetup::~GameDataSetup() {
    // A job of 0 means that no routine is under way. A running one is stopped here because it
    // still points at this object.
    if (job_ != 0 && services_.Routines) {
        services_.Routines->Stop(job_);
    }
    if (menuReturn_ && services_.SceneEvents) {
        services_.SceneEvents->UnsubscribeFromSceneEvents(std::string(SceneSystem::Scenes::GAME),
                                                          menuReturn_);
    }
}

void GameDataSetup::Initialize() {
    if (services_.Scenes) {
        if (auto scene = services_.Scenes->GetSceneByName(std::string(SceneSystem::Scenes::GAME))) {
            services_.Scenes->SetActiveScene(scene);
        }
    }
    auto session = services_.Session->Value();
    auto description = session ? session->GameSessionDescription() : nullptr;
    if (!description) {
        QuorLog::Error("The game scene started without a match description; no match is set up");
        return;
    }
    // An absent and an empty text alike are no saved match.
    const bool continued = description->GameSave() && !description->GameSave()->empty();
    // Both routines take the description as a shared pointer by value, so their coroutine frames
    // keep it alive across yields.
    auto routine = continued ? ContinuedMatch(this, alive_.Watch(), description)
                             : NewMatch(this, alive_.Watch(), description);
    // The game systems start in the frame after the last model step, as a routine of their own.
    job_ = services_.Routines->Run(std::move(routine), [this, alive = alive_.Watch()](std::int64_t) {
        // A set menuReturn_ means that the save could not be read, and the systems must not start
        // on a match that was not loaded.
        if (alive.Alive() && !menuReturn_) {
            StartSystems();
        }
    });
}

void GameDataSetup::StartSystems() {
    job_ = services_.Routines->Run(InitializeSystems(this, alive_.Watch()),
                                   [this, alive = alive_.Watch()](std::int64_t) {
                                       if (alive.Alive()) {
                                           job_ = 0;
                                       }
                                   });
}

void GameDataSetup::GiveUpUnreadableSave(const std::exception_ptr& failure) {
    QuorLog::Error("The saved match could not be read; it is kept aside and the main menu opens: " +
                   Utilities::Logging::ExceptionText(failure));
    if (services_.Files) {
        // The file is set aside before Clear is called, since afterwards there might be nothing
        // left to keep.
        const auto kept = services_.Files->SetAsideData("GameSave");
        if (kept.Status() == AsyncLoading::Status::Error) {
            QuorLog::Error("The unreadable saved match could not be kept aside: " + kept.ExceptionText());
        }
    }
    if (services_.GameSave) {
        services_.GameSave->Clear();
    }
    // The session's description carries the text as well; a later set-up that read it there would
    // try the same save again.
    if (auto session = services_.Session->Value(); session && session->GameSessionDescription()) {
        session->GameSessionDescription()->ClearGameSave();
    }
    // Besides waiting for the scene event, this pointer tells the completion handler in Initialize
    // that the set-up was given up.
    menuReturn_ = std::make_shared<MenuReturn>([run = services_.ReturnToMainMenu] {
        if (run) {
            run();
        }
    });
    if (services_.SceneEvents) {
        services_.SceneEvents->SubscribeToSceneEvents(std::string(SceneSystem::Scenes::GAME), menuReturn_);
    } else {
        menuReturn_->OnSceneLoaded(std::string(SceneSystem::Scenes::GAME));
    }
}

void GameDataSetup::MakeBots(const std::vector<Session::RemotePlayerSetup>& setups) {
    auto match = services_.Matches->Value();
    if (!match) {
        return;
    }
    const auto& players = match->Players();
    // Player 0 gets no bot, and player i takes setups[i - 1]. With two set-ups, players 1 and 2
    // take entries 0 and 1, while a player 3 is logged and passed over. A player without
    // superpower data is skipped without shifting the others, as the entry depends on i alone.
    for (std::size_t i = 1; i < players.Count(); ++i) {
        auto superpower = players[i] ? players[i]->Superpower() : nullptr;
        if (!superpower || !superpower->StaticData()) {
            continue;
        }
        if (i - 1 >= setups.size()) {
            QuorLog::Error("Player " + std::to_string(i) + " has no opponent set-up; it gets no bot");
            continue;
        }
        services_.Bots->AddBot(
            services_.BotFactory->Create(superpower->StaticData()->SuperpowerId(), setups[i - 1]));
    }
}

std::shared_ptr<Superpowers::ISuperpower> GameDataSetup::AddSuperpower(
    int superpowerId, const std::vector<Rockets::WeaponType>& superweapons) {
    // An unknown id gives null, and both callers in NewMatch then create no player for it.
    auto entry = services_.Catalogue->GetById(superpowerId);
    if (!entry) {
        QuorLog::Error("Superpower " + std::to_string(superpowerId) +
                       " is not in the catalogue; it stays out of the match");
        return nullptr;
    }
    return services_.Superpowers->AddSuperpower(entry, superweapons);
}

Engine::Routine GameDataSetup::NewMatch(GameDataSetup* self, Quor::Reactive::LivenessWatch alive,
                                        std::shared_ptr<Session::IGameSessionDescription> description) {
    auto& s = self->services_;
    // The match is created before players are added to it, and the local player comes before the
    // opponents because MakeBots passes over player 0.
    s.Match->Create();
    s.Countries->Initialize();
    if (auto local =
            self->AddSuperpower(description->SelectedSuperpower(), description->SelectedSuperweapons())) {
        s.SessionController->AddLocalPlayer(s.Players->Create(local));
    }
    co_yield nullptr;
    // The set-up may have been destroyed during the yield, which would leave self and s dangling.
    // The watch is the coroutine's own copy and can still be asked.
    if (!alive.Alive()) {
        co_return;
    }
    // A copy: the description's list is not ours to hold across frames.
    const auto bots = description->BotsSetup();
    for (const auto& bot : bots) {
        if (auto remote = self->AddSuperpower(bot.SuperpowerId, {bot.Superweapon1, bot.Superweapon2})) {
            s.SessionController->AddRemotePlayer(s.Players->Create(remote));
        }
        co_yield nullptr;
        if (!alive.Alive()) {
            co_return;
        }
    }
    // Without opponents this step takes no frame. The routine yields seven times for two opponents
    // and four times for none.
    if (!bots.empty()) {
        self->MakeBots(bots);
        co_yield nullptr;
        if (!alive.Alive()) {
            co_return;
        }
    }
    s.Diplomacy->Create();
    s.PlayTime->Create();
    co_yield nullptr;
    if (!alive.Alive()) {
        co_return;
    }
    s.HitHistory->Create();
    s.StateOfWar->Create();
    co_yield nullptr;
    if (!alive.Alive()) {
        co_return;
    }
    s.Cities->CreateCities(*s.CityFactory);
    // This last yield puts a frame between the cities and the game systems. Nothing after it
    // touches self, so the liveness test is left to the completion handler.
    co_yield nullptr;
}

Engine::Routine GameDataSetup::ContinuedMatch(GameDataSetup* self, Quor::Reactive::LivenessWatch alive,
                                              std::shared_ptr<Session::IGameSessionDescription> description) {
    auto& s = self->services_;
    std::exception_ptr failure;
    try {
        // The whole text is read in this one step, and an exception of any type counts as an
        // unreadable save.
        s.Serializer->DeserializeAll(*description->GameSave());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        self->GiveUpUnreadableSave(failure);
        co_return;
    }
    co_yield nullptr;
    if (!alive.Alive()) {
        co_return;
    }
    // Bots are made from the description once loading is done, because MakeBots looks up the
    // players in the loaded match.
    self->MakeBots(description->BotsSetup());
    co_yield nullptr;
}

Engine::Routine GameDataSetup::InitializeSystems(GameDataSetup* self, Quor::Reactive::LivenessWatch alive) {
    auto& s = self->services_;
    // The loop walks a vector owned by the set-up, so the liveness test has to come before the
    // iterator moves on.
    for (const auto& system : s.Systems) {
        system->Init();
        co_yield nullptr;
        if (!alive.Alive()) {
            co_return;
        }
    }
    if (s.Ui) {
        s.Ui->ShowUi("Game");
    }
    s.Pause->UnpauseGameplayCommand()->Execute();
    self->finished_ = true;
    // Only a whole match is saved: a save asked for during the set-up would write a half-built
    // one over the good save.
    if (s.SaveRequest) {
        // The handler holds the serializer weakly, so the subscription alone does not keep it
        // alive.
        self->saveRequests_ =
            s.SaveRequest->SerializationRequested().Subscribe([serializer = std::weak_ptr(s.Serializer)] {
                if (auto saving = serializer.lock()) {
                    saving->SerializeAll();
                }
            });
    }
}

}  // namespace Quorvel::Game
