#include "Game/Scene/GameDataSetup.h"

#include <string>
#include <utility>

#include "SceneSystem/Scenes.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game {

using Utilities::Logging::QuorLog;

GameDataSetup::GameDataSetup(Services services) : services_(std::move(services)) {}

GameDataSetup::~GameDataSetup() {
    if (job_ != 0 && services_.Routines) {
        services_.Routines->Stop(job_);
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
    auto routine = description->GameSave() ? ContinuedMatch(this, alive_.Watch(), description)
                                           : NewMatch(this, alive_.Watch(), description);
    // The game systems start in the frame after the last model step, as a routine of their own.
    job_ = services_.Routines->Run(std::move(routine), [this, alive = alive_.Watch()](std::int64_t) {
        if (alive.Alive()) {
            job_ = services_.Routines->Run(InitializeSystems(this, alive_.Watch()),
                                           [this, alive = alive_.Watch()](std::int64_t) {
                                               if (alive.Alive()) {
                                                   job_ = 0;
                                               }
                                           });
        }
    });
}

void GameDataSetup::MakeBots(const std::vector<Session::RemotePlayerSetup>& setups) {
    auto match = services_.Matches->Value();
    if (!match) {
        return;
    }
    const auto& players = match->Players();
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
    s.Match->Create();
    s.Countries->Initialize();
    if (auto local = self->AddSuperpower(description->SelectedSuperpower(), description->SelectedSuperweapons())) {
        s.SessionController->AddLocalPlayer(s.Players->Create(local));
    }
    co_yield nullptr;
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
    co_yield nullptr;
}

Engine::Routine GameDataSetup::ContinuedMatch(GameDataSetup* self, Quor::Reactive::LivenessWatch alive,
                                              std::shared_ptr<Session::IGameSessionDescription> description) {
    auto& s = self->services_;
    s.Serializer->DeserializeAll(*description->GameSave());
    co_yield nullptr;
    if (!alive.Alive()) {
        co_return;
    }
    self->MakeBots(description->BotsSetup());
    co_yield nullptr;
}

Engine::Routine GameDataSetup::InitializeSystems(GameDataSetup* self, Quor::Reactive::LivenessWatch alive) {
    auto& s = self->services_;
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
}

}  // namespace Quorvel::Game
