/*
 * Binds the local superpower's research tree to the research window. The constructor listens for
 * researches and walks those already there; the first that belongs to the local superpower runs
 * Bind, which resets the window, sets up the buttons the tree names and hands over the commands.
 * After that, node and capital changes go through UpdateStage, and research jobs go through
 * OnJobAdded to the button's progress view. Without a window or a research collection nothing is
 * bound.
 */
#include "UiImplementation/Windows/SuperpowerResearchReactivePresenter.h"

#include "GameActions/GameActionState.h"
#include "Nations/INation.h"
#include "Research/ResearchType.h"
#include "Rockets/WeaponType.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::UiImplementation {

using Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf;
using Research::Data::ResearchTreeNode;
using Utilities::Logging::QuorLog;

SuperpowerResearchReactivePresenter::SuperpowerResearchReactivePresenter(Services services)
    : services_(std::move(services)) {
    if (!services_.Window || !services_.Research) {
        return;
    }
    // A research met both by this listener and by the walk below is still bound once, because of
    // bound_.
    subscriptions_ += services_.Research->Added().Subscribe([this](const auto& research) {
        if (research) {
            Bind(*research);
        }
    });
    for (const auto& research : services_.Research->Entities()) {
        if (research) {
            Bind(*research);
        }
    }
}

// A disposed presenter does not bind again: its Added listener is dropped and bound_ stays set.
void SuperpowerResearchReactivePresenter::Dispose() {
    subscriptions_.Clear();
    jobs_.clear();
}

int SuperpowerResearchReactivePresenter::LocalSuperpower() const {
    const auto session = services_.Session ? services_.Session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

void SuperpowerResearchReactivePresenter::Bind(Research::ISuperpowerResearch& research) {
    if (bound_ || research.SuperpowerId() != LocalSuperpower()) {
        return;
    }
    bound_ = true;
    auto& window = *services_.Window;
    if (services_.Jobs) {
        subscriptions_ += services_.Jobs->Added().Subscribe([this](const auto& job) { OnJobAdded(job); });
        subscriptions_ += services_.Jobs->Removed().Subscribe([this](const auto& job) {
            // jobs_ is keyed by research name alone, so without this check another superpower's
            // job for the same research would end the local one's watch.
            if (job && job->SuperpowerId() == LocalSuperpower()) {
                jobs_.erase(job->ResearchName());
            }
        });
    }
    // Must come before any stage is set: a button left Completed would refuse its new stage.
    window.ResetState();
    const auto session = services_.Session ? services_.Session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    for (const auto& node : research.Subjects().Nodes()) {
        auto* button = window.Find(node->ButtonId());
        if (!button) {
            QuorLog::Error("The research " + node->Id() + " names the button " +
                           std::to_string(node->ButtonId()) + ", which the research window does not have");
            continue;
        }
        const bool superweapon = node->Type() == Research::ResearchType::SuperWeapon;
        // A superweapon node's level is an index into the superweapons selected for the session:
        // level 0 takes the first, and a weapon named X gives the terms Research_X and
        // Research_X_DESC. With a level out of range, or no session description, the node's own id
        // and description stay.
        std::string name = node->Id();
        std::string text = node->Description();
        if (superweapon && description && node->Level() >= 0 &&
            static_cast<std::size_t>(node->Level()) < description->SelectedSuperweapons().size()) {
            name = "Research_" +
                   std::string(
                       NameOf(description->SelectedSuperweapons()[static_cast<std::size_t>(node->Level())]));
            text = name + "_DESC";
        }
        std::vector<std::weak_ptr<Engine::GameObject>> targets;
        for (const auto& requirement : node->Requirements()) {
            // A requirement without a button or game object in the window gets no line.
            if (auto* needed = window.Find(requirement); needed && needed->HasGameObject()) {
                targets.push_back(needed->GetGameObject().shared_from_this());
            }
        }
        if (auto* connector = button->Connector(); connector && !targets.empty()) {
            connector->SetTargets(std::move(targets));
        }
        button->SetupButton(node->Id(), superweapon, name, text,
                            services_.Icons ? services_.Icons(node->Id()) : nullptr);
        ResearchTreeNode* held = node.get();
        // The changed value is ignored, as UpdateStage reads both properties afresh. Button and
        // node are held as bare pointers, so both must outlive these subscriptions.
        const auto update = [this, button, held](const bool&) { UpdateStage(*button, *held); };
        subscriptions_ += node->CanBeResearched().Subscribe(update);
        subscriptions_ += node->IsResearched().Subscribe(update);
        if (superweapon) {
            superweapons_.emplace_back(button, held);
        }
    }
    // The superweapon researches also follow the superpower's capital, once the superpower is there.
    if (services_.Superpowers) {
        const int local = research.SuperpowerId();
        // Serves superpowers added later as well as those present now. Once power_ is set further
        // matches are ignored, so the capital is subscribed once.
        const auto found = [this, local](const std::shared_ptr<Superpowers::ISuperpower>& power) {
            if (power_ || !power || !power->StaticData() || power->StaticData()->SuperpowerId() != local) {
                return;
            }
            power_ = power;
            subscriptions_ += power_->GetProperty<std::shared_ptr<Nations::INation>>("Capital").Subscribe(
                [this](const std::shared_ptr<Nations::INation>&) {
                    // The node loop has filled superweapons_ by now, so a capital gained or lost
                    // updates those buttons.
                    for (const auto& [button, node] : superweapons_) {
                        UpdateStage(*button, *node);
                    }
                });
        };
        subscriptions_ += services_.Superpowers->Added().Subscribe(found);
        for (const auto& power : services_.Superpowers->Entities()) {
            found(power);
        }
    }
    if (services_.MakeResearchCommand) {
        window.SetStartResearchCommand(services_.MakeResearchCommand());
    }
    window.SetWatchAdsCommand(services_.WatchAds);
    window.SetCancelCommand(services_.Cancel);
    if (services_.Hotkeys && services_.Cancel) {
        services_.Hotkeys->RegisterCommand(Hotkeys::HotkeyAction::Research, Hotkeys::HotkeyGroup::Research,
                                           services_.Cancel);
    }
    if (services_.Jobs) {
        // Jobs already there are taken up only now, because OnJobAdded finds a button by the
        // research id that SetupButton gave it.
        for (const auto& job : services_.Jobs->Entities()) {
            OnJobAdded(job);
        }
    }
    // Drops a focus kept from before the reset and refreshes the window with its new commands.
    window.SetResearchSelected(nullptr);
}

void SuperpowerResearchReactivePresenter::UpdateStage(ResearchButton& button, ResearchTreeNode& node) {
    Stage stage = Stage::Available;
    // Being researched is checked first, so a missing capital does not undo a completed
    // superweapon. An unresearched one needs both CanBeResearched and a capital: with
    // CanBeResearched true but power_ still null, the stage is Unavailable.
    if (node.IsResearched().Value()) {
        stage = Stage::Completed;
    } else if (!node.CanBeResearched().Value() ||
               (node.Type() == Research::ResearchType::SuperWeapon && (!power_ || !power_->Capital()))) {
        stage = Stage::Unavailable;
    }
    // A completed button keeps its stage without a warning for each of its later updates.
    if (button.CurrentStage() != Stage::Completed || stage != Stage::Completed) {
        button.SetStage(stage);
    }
    // Makes the window ask the start command's CanExecute again for the focused research.
    services_.Window->Refresh();
}

void SuperpowerResearchReactivePresenter::OnJobAdded(const std::shared_ptr<Research::IResearchJob>& job) {
    if (!job || job->SuperpowerId() != LocalSuperpower() || !job->Action()) {
        return;
    }
    auto* button = services_.Window->Find(job->ResearchName());
    auto* view = button ? button->View() : nullptr;
    if (!view) {
        return;
    }
    auto& watch = jobs_[job->ResearchName()];
    // Cleared first, so a job announced twice, or a new job for the same research, does not leave
    // the view fed by two sets of subscriptions.
    watch.Clear();
    const auto& action = job->Action();
    watch +=
        action->GetProperty<float>("Progress").Subscribe([view](const float& p) { view->OnProgress(p); });
    watch += action->GetProperty<float>("SpeedMultiplier").Subscribe([view](const float& speed) {
        view->OnResearchSpeedChanged(speed);
    });
    watch += action->GetProperty<GameActions::GameActionState>("State").Subscribe(
        [view](const GameActions::GameActionState& state) { view->OnResearchStateChanged(state); });
}

}  // namespace Quorvel::UiImplementation
