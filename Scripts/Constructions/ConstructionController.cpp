/*
 * Starts rocket building and dismantling, and settles the silo counts when the timed action ends.
 * A start method creates the action, reserves rockets in the silo and then creates a record. The
 * storage announces added records to ConstructionAdded, which subscribes to the action's
 * completion and cancellation. Settlement therefore depends on the record alone and not on the
 * call that started the work.
 */
#include "Constructions/ConstructionController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Constructions {

using GameActions::GameActionExtensions;
using GameActions::GameActionState;
using GameActions::GameActionType;
using GameActions::IGameAction;
using Quorvel::Utilities::Logging::QuorLog;
using Rockets::WeaponType;

ConstructionController::ConstructionController(
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IConstructionAction>> records,
    std::shared_ptr<RecordFactory> recordFactory,
    std::shared_ptr<GameActions::GameActionFactory> actionFactory,
    std::shared_ptr<const Rockets::IRocketsRepository> rockets,
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar,
    std::shared_ptr<const Data::StaticData> staticData)
    : records_(std::move(records)),
      recordFactory_(std::move(recordFactory)),
      actionFactory_(std::move(actionFactory)),
      rockets_(std::move(rockets)),
      stateOfWar_(std::move(stateOfWar)),
      staticData_(std::move(staticData)) {
    // The handler captures this, so the subscription must end before the controller does.
    added_ = records_->Added().Subscribe(
        [this](const std::shared_ptr<IConstructionAction>& r) { ConstructionAdded(r); });
}

ConstructionController::~ConstructionController() {
    Dispose();
}

// Stops new records first, so that none can add a watch after the existing ones are cleared.
void ConstructionController::Dispose() {
    added_.Dispose();
    watches_.Clear();
}

std::shared_ptr<IGameAction> ConstructionController::StartConstruction(
    Superpowers::ISuperpower& power, const std::shared_ptr<Nations::INation>& nation, WeaponType weapon) {
    QuorLog::Debug(fmt::format("Construction {0} started on tile {1}",
                               Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(weapon),
                               nation->GraphId()));
    // The war state is optional. Starting any construction rules out peace, which also stops later
    // dismantling from setting the demilitarization flag.
    if (auto war = stateOfWar_ ? stateOfWar_->Value() : nullptr) {
        war->SetIsPeacePossible(false);
    }
    const auto& buildTimes = rockets_->GetByType(weapon).BuildTime();
    float buildTime = 0.0f;
    // A weapon without build times is logged and built with a duration of zero. The test also
    // keeps size() - 1 below from wrapping around.
    if (buildTimes.empty()) {
        QuorLog::Error(fmt::format("Weapon {0} has no build time",
                                   Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(weapon)));
    } else {
        const auto level =
            static_cast<std::size_t>(Superpowers::SuperpowerExtensions::GetRocketLevelIndex(power, weapon));
        // Levels past the end of the table use its last entry: with times 10, 8, 6 and level index
        // 4, min(4, 2) picks 6.
        buildTime = buildTimes[std::min(level, buildTimes.size() - 1)];
    }
    // The reduction is a fraction of the build time: 0.25 on a time of 8 gives 6.
    const float duration = (1.0f - power.Effects().Get<float>("CooldownReduction")) * buildTime;
    const int owner = power.StaticData() ? power.StaticData()->SuperpowerId() : nation->Owner();
    auto action = actionFactory_->Create(owner, duration, GameActionType::Construct, false);

    // A silo can hold more than its capacity allows once that has been lowered. Capacity 3 with a
    // count of 5 gives 0 here, not -2.
    const int freeSpace = std::max(0, nation->SiloCapacity() - nation->Silos()->Count());
    // A batch is cut to the space left: an increment of 3 with 2 free places builds 2.
    const int amount =
        std::min(Superpowers::SuperpowerExtensions::GetRocketCountIncrement(power, weapon), freeSpace);
    // The silo and the record must get the same amount, because completion and cancellation later
    // settle the silo by the record's amount.
    nation->Silos()->GetRockets(weapon).StartConstruction(amount);
    recordFactory_->Create(weapon, nation, amount, action);
    return action;
}

std::shared_ptr<IGameAction> ConstructionController::StartDeconstruction(
    const std::shared_ptr<Nations::INation>& nation) {
    const WeaponType weapon = nation->Silos()->First();
    // Leaves before the war state, the silo or the records are touched, so a refused request
    // changes nothing.
    if (weapon == WeaponType::None) {
        QuorLog::Warning(fmt::format("Tile {0} has no ready rocket to dismantle", nation->GraphId()));
        return nullptr;
    }
    QuorLog::Debug(fmt::format("Deconstruction started on tile {0}", nation->GraphId()));
    // Dismantling counts as demilitarization only while peace is still possible.
    if (auto war = stateOfWar_ ? stateOfWar_->Value() : nullptr; war && war->IsPeacePossible()) {
        war->SetIsDemilitarization(true);
    }
    auto action = actionFactory_->Create(nation->Owner(), staticData_->DeconstructionTime(),
                                         GameActionType::Deconstruct, false);
    // One rocket is reserved, matching the 1 stored in the record and the 1 that the completion
    // handler ends.
    nation->Silos()->GetRockets(weapon).StartDeconstruction(1);
    recordFactory_->Create(weapon, nation, 1, action);
    return action;
}

// Finds the silo a record refers to, or null when the nation, its silos or a buildable weapon type
// is missing. The pointer is not owning; the handlers use it at once and do not keep it.
Rockets::Silo* ConstructionController::SiloOf(const IConstructionAction& record) {
    const auto nation = record.Nation();
    const WeaponType weapon = record.Weapon();
    if (!nation || !nation->Silos()) {
        return nullptr;
    }
    // The weapon can come from a saved record, so it is checked before it is used to pick a silo.
    if (weapon != WeaponType::Cruise && weapon != WeaponType::IRBM && weapon != WeaponType::ICBM) {
        QuorLog::Error(fmt::format("A construction names weapon {0}, which no silo holds",
                                   static_cast<std::int32_t>(weapon)));
        return nullptr;
    }
    return &nation->Silos()->GetRockets(weapon);
}

// Connects a record's action to its silo. Construct and deconstruct actions get separate handlers,
// each with one path for completion and one for cancellation.
void ConstructionController::ConstructionAdded(const std::shared_ptr<IConstructionAction>& record) {
    const auto action = record ? record->Action() : nullptr;
    if (!action) {
        return;
    }
    const int id = record->Id();
    // Watches are keyed by record id, the same key the disposing handler below uses to end them.
    auto& watch = watches_.Renew(id);
    // The handlers hold the record weakly, so their subscriptions do not keep it alive. If it is
    // gone when one fires, nothing is settled.
    std::weak_ptr<IConstructionAction> weak = record;
    if (auto construct = action->WhenType(GameActionType::Construct)) {
        watch.Add(GameActionExtensions::SubscribeToStateCompleted(*construct, [weak](IGameAction&) {
            auto r = weak.lock();
            if (Rockets::Silo* silo = r ? SiloOf(*r) : nullptr) {
                // Skips formatting the message when nobody listens to the log.
                if (QuorLog::Listened()) {
                    QuorLog::Debug(
                        fmt::format("Construction {0} finished on tile {1}",
                                    Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(r->Weapon()),
                                    r->Nation()->GraphId()));
                }
                silo->EndConstruction(r->Amount());
            }
        }));
        watch.Add(GameActionExtensions::SubscribeToState(
            *construct, GameActionState::Cancelled, [weak](IGameAction&) {
                auto r = weak.lock();
                if (Rockets::Silo* silo = r ? SiloOf(*r) : nullptr) {
                    // Takes back the whole reservation: a cancelled batch of 3 changes the count
                    // by -3, and no rocket becomes ready.
                    silo->ModifyConstructionCount(-r->Amount());
                }
            }));
    }
    if (auto deconstruct = action->WhenType(GameActionType::Deconstruct)) {
        watch.Add(GameActionExtensions::SubscribeToStateCompleted(*deconstruct, [weak](IGameAction&) {
            auto r = weak.lock();
            if (Rockets::Silo* silo = r ? SiloOf(*r) : nullptr) {
                if (QuorLog::Listened()) {
                    QuorLog::Debug(
                        fmt::format("Deconstruction finished on tile {0}", r->Nation()->GraphId()));
                }
                silo->EndDeconstruction(1);
            }
        }));
        watch.Add(GameActionExtensions::SubscribeToState(
            *deconstruct, GameActionState::Cancelled, [weak](IGameAction&) {
                auto r = weak.lock();
                if (Rockets::Silo* silo = r ? SiloOf(*r) : nullptr) {
                    // A lowered capacity may have removed the rocket meanwhile: give back only
                    // what is still being dismantled.
                    const int reserved = std::min(1, silo->UnderDeconstruction());
                    // With one rocket still being dismantled, it moves back to ready. With none
                    // left, reserved is 0 and both calls change nothing.
                    silo->ModifyDeconstructionCount(-reserved);
                    silo->ModifyReadyCount(reserved);
                }
            }));
    }
    // Drops the handlers together with the record. This one captures this, which is why Dispose
    // clears the watches.
    watch.Add(record->SubscribeDisposing([this, id](Quor::MVRP::Model::IModel&) { watches_.End(id); }));
}

}  // namespace Quorvel::Constructions
