/*
 * Mirrors one match's diplomacy model into the window, the globe lines, the summary widget and the
 * hotkeys. The constructor listens to the model storage, but binding waits for Init; after that a
 * newly added model binds at once if none is bound. Bind first finds the local power, then wires
 * commands, draws what already exists and subscribes to later changes. Each change in treaties or
 * powers ends in a full recount of the summary. Unbind drops the subscriptions and gives back
 * lines and colours, leaving the presenter ready for another model.
 */
#include "Diplomacy/View/WorldDiplomacyReactivePresenter.h"

#include <algorithm>

#include "Diplomacy/ITalks.h"
#include "Diplomacy/ITreaty.h"
#include "Game/Match/GameSessionExtensions.h"
#include "GameActions/GameActionState.h"
#include "GameActions/IGameAction.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Superpowers/ISuperpowerData.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Diplomacy {

using Superpowers::ISuperpower;
using Utilities::Logging::QuorLog;

namespace {

// Compares by object identity, not by id. A null power is never held, even if the list has an
// empty entry.
bool Holds(const ITalks::PowerList& powers, const ISuperpower* power) {
    return power &&
           std::any_of(powers.begin(), powers.end(), [power](const auto& p) { return p.get() == power; });
}

// Yields -1 when the power or its static data is missing, so callers can pass the result on
// without a null check.
int CatalogueIdOf(const ISuperpower* power) {
    const auto& data = power ? power->StaticData() : nullptr;
    return data ? data->SuperpowerId() : -1;
}

}  // namespace

WorldDiplomacyReactivePresenter::WorldDiplomacyReactivePresenter(Services services)
    : services_(std::move(services)) {
    // Without a diplomacy storage nothing is subscribed, and Init finds no model, so the presenter
    // stays unbound.
    if (!services_.Diplomacy) {
        return;
    }
    storage_ += services_.Diplomacy->Added().Subscribe([this](const std::shared_ptr<IWorldDiplomacy>& model) {
        // A model that arrives before Init is left for Init to pick up, because the powers and the
        // session may not be loaded yet. A second model is ignored while one is bound.
        if (model && !model_ && initialized_) {
            Bind(model);
        }
    });
    storage_ +=
        services_.Diplomacy->Removed().Subscribe([this](const std::shared_ptr<IWorldDiplomacy>& model) {
            // Only the removal of the bound model counts; another model leaving the storage
            // changes nothing here.
            if (model && model == model_) {
                Unbind();
            }
        });
}

void WorldDiplomacyReactivePresenter::Init() {
    initialized_ = true;
    // The check on `model_` makes a repeated Init harmless: a bound model is not bound twice.
    if (const auto model = services_.Diplomacy ? services_.Diplomacy->Value() : nullptr; model && !model_) {
        Bind(model);
    }
}

WorldDiplomacyReactivePresenter::~WorldDiplomacyReactivePresenter() {
    Dispose();
}

void WorldDiplomacyReactivePresenter::Dispose() {
    // The storage subscriptions go first, so no added model can bind again after Unbind. The
    // destructor may run this a second time; `model_` is null by then and Unbind returns at once.
    storage_.Dispose();
    Unbind();
}

void WorldDiplomacyReactivePresenter::Unbind() {
    if (!model_) {
        return;
    }
    // Cleared rather than disposed, because the next Bind adds its subscriptions to the same
    // composite.
    subscriptions_.Clear();
    talksProgress_.Dispose();
    powerKillSubscriptions_.clear();
    if (services_.Window) {
        services_.Window->Clear();
    }
    // The colours outlive the match; the next one starts with the whole pool.
    for (const auto& treaty : model_->Treaties()) {
        if (treaty && services_.Lines) {
            services_.Lines->RemoveTreaty(*treaty);
        }
        if (treaty && services_.Colors) {
            services_.Colors->ReturnColor(*treaty);
        }
    }
    // Reset last, since the loop above still walks this model's treaties.
    model_ = nullptr;
}

void WorldDiplomacyReactivePresenter::Bind(const std::shared_ptr<IWorldDiplomacy>& model) {
    // Set before anything else because UpdateSummary does nothing while `model_` is null. The
    // local power must also be known before the steps below: the commands, the button index and
    // the treaty colours all depend on it.
    model_ = model;
    summaryColors_.clear();
    // The local player's power by its id: the players' order, not the storage's, says who is local.
    localPower_ = nullptr;
    if (const auto match = services_.Matches ? services_.Matches->Value() : nullptr) {
        if (const auto id = Game::Session::GameSessionExtensions::GetPlayerSuperpowerId(*match);
            id && services_.Powers) {
            localPower_ = Superpowers::SuperpowerExtensions::Find(*services_.Powers, *id);
        }
    }
    // Binding goes on without a local power: the window gets null negotiate and leave commands,
    // and no talks count as local.
    if (!localPower_) {
        QuorLog::Error("The diplomacy has no local superpower to show; the diplomacy window stays empty");
    }
    WireCommands();
    ShowPowers();

    subscriptions_ += model_->TalksInProgress().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<ITalks>>& added) {
            if (added.Value && IsLocalTalks(*added.Value)) {
                OnLocalTalksStarted(*added.Value);
            }
        });
    subscriptions_ += model_->TalksInProgress().ObserveRemove().Subscribe(
        [this](const Quor::Reactive::CollectionRemoveEvent<std::shared_ptr<ITalks>>& removed) {
            if (removed.Value && IsLocalTalks(*removed.Value)) {
                OnLocalTalksEnded(*removed.Value);
            }
        });
    // Treaties already in the model, such as those of a loaded match, are drawn here; the
    // subscription further down handles those added later.
    for (const auto& treaty : model_->Treaties()) {
        if (treaty) {
            ShowTreaty(treaty);
        }
    }
    if (auto* summary = services_.Summary ? services_.Summary() : nullptr) {
        if (services_.Colors) {
            summary->Init(services_.Colors->NoTreatyColor(), services_.Colors->DeadColor());
        }
        if (summary->HasGameObject()) {
            summary->GetGameObject().SetActive(true);
        }
        // The widget is sized by all stored powers, dead ones included, while UpdateSummary later
        // passes the number still alive.
        summary->Setup(services_.Powers ? static_cast<int>(services_.Powers->Entities().size()) : 0);
    }
    UpdateSummary();
    subscriptions_ += model_->Treaties().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<ITreaty>>& added) {
            if (added.Value) {
                ShowTreaty(added.Value);
                UpdateSummary();
            }
        });
    subscriptions_ += model_->Treaties().ObserveRemove().Subscribe(
        [this](const Quor::Reactive::CollectionRemoveEvent<std::shared_ptr<ITreaty>>& removed) {
            if (removed.Value) {
                HideTreaty(removed.Value);
            }
        });
    if (services_.Powers) {
        // Runs after ShowPowers, because a power that is already dead is marked in the window
        // while WatchDeath subscribes, and the window needs its list of powers by then. The
        // handler for added powers keeps the same order.
        for (const auto& power : services_.Powers->Entities()) {
            WatchDeath(power);
        }
        subscriptions_ +=
            services_.Powers->Added().Subscribe([this](const std::shared_ptr<ISuperpower>& power) {
                ShowPowers();
                WatchDeath(power);
                UpdateSummary();
            });
        subscriptions_ +=
            services_.Powers->Removed().Subscribe([this](const std::shared_ptr<ISuperpower>& power) {
                ShowPowers();
                // The map is keyed by raw address, so the entry must go with the power; otherwise
                // a later power at the same address would be taken as already watched.
                powerKillSubscriptions_.erase(power.get());
                UpdateSummary();
            });
    }
}

void WorldDiplomacyReactivePresenter::WireCommands() {
    if (auto& window = services_.Window) {
        window->SetCancelCommand(services_.Cancel);
        // Null is passed on purpose when there is no local power, which replaces any command left
        // from an earlier match.
        window->SetNegotiateCommand(localPower_ ? localPower_->NegotiateCommand() : nullptr);
        window->SetLeavePactCommand(localPower_ ? localPower_->LeavePactCommand() : nullptr);
        window->SetAbortNegotiationsCommand(services_.AbortTalks);
    }
    // One command object serves both the button and the hotkey, so the two share the same state.
    const Command open = services_.MakeDiplomacyCommand ? services_.MakeDiplomacyCommand() : nullptr;
    if (services_.Trigger && open) {
        services_.Trigger->SetDiplomacyCommand(open);
    }
    if (services_.Hotkeys) {
        if (open) {
            services_.Hotkeys->RegisterCommand(Hotkeys::HotkeyAction::DiplomacyMenu,
                                               Hotkeys::HotkeyGroup::Game, open);
        }
        // On the diplomacy screen the same key leaves it and ends the player's talks.
        auto cancel = services_.Cancel;
        auto abort = services_.AbortTalks;
        // The same key is registered once per group: in the game group it opens the screen, in the
        // diplomacy group it runs this command. Execution checks each part on its own, but
        // CanExecute needs both commands present and ready. The lambdas hold copies of the
        // commands and not the presenter.
        services_.Hotkeys->RegisterCommand(
            Hotkeys::HotkeyAction::DiplomacyMenu, Hotkeys::HotkeyGroup::Diplomacy,
            std::make_shared<Hotkeys::ConfigurableCommand>(
                [cancel, abort] {
                    if (cancel) {
                        cancel->Execute();
                    }
                    if (abort) {
                        abort->Execute();
                    }
                },
                [cancel, abort] { return cancel && abort && cancel->CanExecute() && abort->CanExecute(); }));
    }
}

void WorldDiplomacyReactivePresenter::ShowPowers() {
    if (!services_.Window || !services_.Powers) {
        return;
    }
    const auto& entities = services_.Powers->Entities();
    std::vector<std::shared_ptr<ISuperpower>> powers(entities.begin(), entities.end());
    const auto local = std::find(powers.begin(), powers.end(), localPower_);
    // Without a local power every button stays as it is.
    const int localIndex =
        local != powers.end() ? static_cast<int>(local - powers.begin()) : static_cast<int>(powers.size());
    services_.Window->SetParticipatingPowers(powers, localIndex);
}

glm::vec4 WorldDiplomacyReactivePresenter::ColorOf(const ITreaty& treaty) {
    if (!services_.Colors) {
        return glm::vec4(1.0f);
    }
    // The second argument tells the provider whether the local player belongs to the treaty.
    // Without a provider every treaty is white.
    return services_.Colors->GetColor(treaty,
                                      localPower_ && treaty.IsMember(CatalogueIdOf(localPower_.get())));
}

void WorldDiplomacyReactivePresenter::ShowTreaty(const std::shared_ptr<ITreaty>& treaty) {
    // The colour is fetched once, so the window entry and the globe line of a treaty match.
    const glm::vec4 color = ColorOf(*treaty);
    if (services_.Window) {
        services_.Window->SetupTreaty(treaty, color);
    }
    if (services_.Lines) {
        services_.Lines->DrawTreaty(*treaty, color);
    }
}

void WorldDiplomacyReactivePresenter::HideTreaty(const std::shared_ptr<ITreaty>& treaty) {
    if (services_.Window) {
        services_.Window->RemoveTreaty(*treaty);
    }
    if (services_.Lines) {
        services_.Lines->RemoveTreaty(*treaty);
    }
    // Recounted while this treaty still holds its colour, because the recount asks the provider
    // for the colours of the remaining treaties.
    UpdateSummary();
    // Given back last, so the pact that replaces this one (a member left) takes the same colour.
    if (services_.Colors) {
        services_.Colors->ReturnColor(*treaty);
    }
}

bool WorldDiplomacyReactivePresenter::IsLocalTalks(const ITalks& talks) const {
    return Holds(talks.ParticipatingSuperpowers(), localPower_.get());
}

void WorldDiplomacyReactivePresenter::OnLocalTalksStarted(const ITalks& talks) {
    if (!services_.Window) {
        return;
    }
    services_.Window->StartNegotiations(CatalogueIdOf(talks.Initiator().get()),
                                        CatalogueIdOf(talks.Receiver().get()));
    // Progress of earlier talks is dropped first, so that it cannot move the bar of the new ones,
    // even if the new talks have no progress action.
    talksProgress_.Dispose();
    if (const auto action = talks.Progress()) {
        // The callback holds the window weakly, so the subscription does not prolong the window's
        // life.
        std::weak_ptr<UiImplementation::DiplomacyWindow> window = services_.Window;
        talksProgress_ = action->GetProperty<float>("Progress").Subscribe([window](const float& progress) {
            if (auto live = window.lock()) {
                live->UpdateProgress(progress);
            }
        });
    }
}

void WorldDiplomacyReactivePresenter::OnLocalTalksEnded(const ITalks& talks) {
    if (services_.Window) {
        services_.Window->EndNegotiations();
    }
    const auto action = talks.Progress();
    // The result is read from the action's state when the talks leave the model. Any state other
    // than Completed, or no action at all, is announced as cancelled.
    const bool completed = action && action->State() == GameActions::GameActionState::Completed;
    if (services_.Announcer) {
        services_.Announcer->Post(
            DiplomacyAnnouncementData{completed ? TalksResult::Completed : TalksResult::Cancelled,
                                      CatalogueIdOf(talks.Receiver().get())});
    }
    talksProgress_.Dispose();
}

void WorldDiplomacyReactivePresenter::WatchDeath(const std::shared_ptr<ISuperpower>& power) {
    // Called both for powers present at binding and for powers added later; the lookup keeps each
    // power to one subscription.
    if (!power || powerKillSubscriptions_.count(power.get())) {
        return;
    }
    // The callback hangs on the power's own property, so a strong pointer here would let the power
    // keep itself alive.
    std::weak_ptr<ISuperpower> weak = power;
    // Inserted first: a power already dead is reported while subscribing.
    auto& slot = powerKillSubscriptions_[power.get()];
    slot = power->GetProperty<bool>("IsAlive").Subscribe([this, weak](const bool& alive) {
        const auto held = weak.lock();
        if (alive || !held) {
            return;
        }
        if (services_.Window) {
            services_.Window->MarkPowerDead(*held);
        }
        UpdateSummary();
    });
}

// Rebuilds the whole summary from the model instead of adjusting it, so callers may run it after
// any change and in any number.
void WorldDiplomacyReactivePresenter::UpdateSummary() {
    auto* summary = services_.Summary ? services_.Summary() : nullptr;
    if (!summary || !model_) {
        return;
    }
    summaryColors_.clear();
    for (const auto& treaty : model_->Treaties()) {
        if (!treaty) {
            continue;
        }
        const glm::vec4 color = ColorOf(*treaty);
        // One colour entry per member: treaties of 2 and 3 powers give five entries, the first two
        // in one colour and the next three in the other.
        summaryColors_.insert(summaryColors_.end(), treaty->ParticipatingPowers().Count(), color);
    }
    int alive = 0;
    if (services_.Powers) {
        for (const auto& power : services_.Powers->Entities()) {
            // The conditional applies to the whole `&&` expression, so an empty entry adds 0.
            alive += power && power->IsAlive() ? 1 : 0;
        }
    }
    summary->UpdateWidget(summaryColors_, alive);
}

}  // namespace Quorvel::Diplomacy
