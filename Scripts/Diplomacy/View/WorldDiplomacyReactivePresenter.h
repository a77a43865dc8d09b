#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "Diplomacy/IDiplomacyTrigger.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Diplomacy/TalksResult.h"
#include "Diplomacy/View/DiplomacyLineRenderer.h"
#include "Game/IGameInitializable.h"
#include "Game/Match/IGameSession.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Superpowers/ISuperpower.h"
#include "UiImplementation/Widgets/DiplomacyWidgets.h"
#include "UiImplementation/Widgets/TreatyColorProvider.h"
#include "UiImplementation/Windows/DiplomacyWindow.h"
#include "UiSystem/IAnnouncer.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Diplomacy {

// The world diplomacy's presenter: hands the local player's diplomacy commands to the diplomacy
// window, the HUD's diplomacy button and the diplomacy key, and keeps the window (pacts, fallen
// powers, the player's talks), the treaty lines on the globe and the HUD's pact summary in step
// with the model; posts how the player's talks ended. Binds to the match's world diplomacy once
// the match's models exist (a continued match's load fills them in any order), and to a world
// diplomacy its storage receives after that; lets go when it leaves.
class WorldDiplomacyReactivePresenter final : public Game::IGameInitializable,
                                              public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Entities = std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<T>>;
    template <class T>
    using Singleton = std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<T>>;
    using Command = std::shared_ptr<Quor::MVRP::Command::ICommand>;

    struct Services {
        Singleton<IWorldDiplomacy> Diplomacy;
        Entities<Superpowers::ISuperpower> Powers;
        Singleton<Game::Session::IGameSession> Matches;
        std::shared_ptr<UiSystem::IAnnouncer<DiplomacyAnnouncementData>> Announcer;
        std::shared_ptr<UiImplementation::DiplomacyWindow> Window;
        // The HUD's pact summary and diplomacy button; either may be missing.
        std::function<UiImplementation::DiplomacySummaryWidget*()> Summary;
        std::shared_ptr<Diplomacy::IDiplomacyTrigger> Trigger;
        std::shared_ptr<DiplomacyLineRenderer> Lines;
        std::shared_ptr<UiImplementation::TreatyColorProvider> Colors;
        std::shared_ptr<Hotkeys::IHotkeyMonitor> Hotkeys;
        // The screen input's cancel, the local player's talks' end, and a new open-diplomacy command.
        Command Cancel;
        Command AbortTalks;
        std::function<Command()> MakeDiplomacyCommand;
    };

    explicit WorldDiplomacyReactivePresenter(Services services);
    ~WorldDiplomacyReactivePresenter() override;
    WorldDiplomacyReactivePresenter(const WorldDiplomacyReactivePresenter&) = delete;
    WorldDiplomacyReactivePresenter& operator=(const WorldDiplomacyReactivePresenter&) = delete;

    // The local player's superpower, found by its id; null before binding.
    const std::shared_ptr<Superpowers::ISuperpower>& LocalPower() const { return localPower_; }
    bool IsBound() const { return model_ != nullptr; }

    // Binds to the world diplomacy of the match, if there is one.
    void Init() override;

    void Dispose() override;

private:
    void Bind(const std::shared_ptr<IWorldDiplomacy>& model);
    void Unbind();
    void WireCommands();
    void ShowPowers();
    void ShowTreaty(const std::shared_ptr<ITreaty>& treaty);
    void HideTreaty(const std::shared_ptr<ITreaty>& treaty);
    void OnLocalTalksStarted(const ITalks& talks);
    void OnLocalTalksEnded(const ITalks& talks);
    void WatchDeath(const std::shared_ptr<Superpowers::ISuperpower>& power);
    void UpdateSummary();
    bool IsLocalTalks(const ITalks& talks) const;
    glm::vec4 ColorOf(const ITreaty& treaty);

    Services services_;
    std::shared_ptr<IWorldDiplomacy> model_;
    bool initialized_ = false;
    std::shared_ptr<Superpowers::ISuperpower> localPower_;
    std::vector<glm::vec4> summaryColors_;
    Quor::Reactive::CompositeDisposable storage_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    std::map<const Superpowers::ISuperpower*, Quor::Reactive::Subscription> powerKillSubscriptions_;
    Quor::Reactive::Subscription talksProgress_;
};

}  // namespace Quorvel::Diplomacy
