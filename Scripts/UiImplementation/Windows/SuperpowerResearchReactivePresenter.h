#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Session/ISession.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Research/IResearchJob.h"
#include "Research/ISuperpowerResearch.h"
#include "Superpowers/ISuperpower.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::UiImplementation {

// Binds the local superpower's research to the research window: every node of its tree on its
// button (the superweapon nodes show the match's two superweapons), each button's stage kept up
// to date, the running researches on their buttons, and the window's start, advert and cancel
// commands. Other superpowers' research is not shown.
class SuperpowerResearchReactivePresenter final : public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    struct Services {
        std::shared_ptr<ResearchWindow> Window;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        std::shared_ptr<Storage<Research::ISuperpowerResearch>> Research;
        std::shared_ptr<Storage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Storage<Research::IResearchJob>> Jobs;
        std::function<std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>>()> MakeResearchCommand;
        std::shared_ptr<Quor::MVRP::Command::ICommand> WatchAds;
        std::shared_ptr<Quor::MVRP::Command::ICommand> Cancel;
        // Optional.
        std::shared_ptr<Hotkeys::IHotkeyMonitor> Hotkeys;
        // The icon of a research node id; may be empty.
        std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)> Icons;
    };

    explicit SuperpowerResearchReactivePresenter(Services services);
    ~SuperpowerResearchReactivePresenter() override { Dispose(); }
    void Dispose() override;

private:
    void Bind(Research::ISuperpowerResearch& research);
    void UpdateStage(ResearchButton& button, Research::Data::ResearchTreeNode& node);
    void OnJobAdded(const std::shared_ptr<Research::IResearchJob>& job);
    int LocalSuperpower() const;

    Services services_;
    std::shared_ptr<Superpowers::ISuperpower> power_;
    std::vector<std::pair<ResearchButton*, Research::Data::ResearchTreeNode*>> superweapons_;
    bool bound_ = false;
    Quor::Reactive::CompositeDisposable subscriptions_;
    std::map<std::string, Quor::Reactive::CompositeDisposable, std::less<>> jobs_;
};

}  // namespace Quorvel::UiImplementation
