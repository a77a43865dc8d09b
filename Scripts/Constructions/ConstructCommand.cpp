/*
 * Two commands that guard and start silo work on one nation. Each holds the nation weakly, asks
 * the controller to start the work and stores the returned action as the nation's activity, which
 * then blocks both commands until it is cleared. The construct command also announces when its
 * answer may have changed, after a research level or the silo capacity moves.
 */
#include "Constructions/ConstructCommand.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Constructions {

using Rockets::WeaponType;

ConstructCommand::ConstructCommand(
    std::shared_ptr<IConstructionController> controller, const std::shared_ptr<Nations::INation>& nation,
    const Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>& superpowers)
    : controller_(std::move(controller)),
      nation_(nation),
      nationRead_(nation.get()),
      superpower_(Superpowers::SuperpowerExtensions::Find(superpowers, nation->Owner())) {
    // Levels of zero or below unlock nothing, so they raise no notification.
    const auto notifyWhenUnlocked = [this](const int& level) {
        if (level > 0) {
            NotifyCanExecuteChanged();
        }
    };
    if (superpower_) {
        subscriptions_.Add(superpower_->GetProperty<int>("IRBMLevel").Subscribe(notifyWhenUnlocked));
        subscriptions_.Add(superpower_->GetProperty<int>("ICBMLevel").Subscribe(notifyWhenUnlocked));
    }
    subscriptions_.Add(nation->GetProperty<int>("SiloCapacity").Subscribe([this](const int&) {
        NotifyCanExecuteChanged();
    }));
}

std::string_view ConstructCommand::RocketTypeToKey(WeaponType type) {
    switch (type) {
        case WeaponType::Cruise:
            return "Cruise";
        case WeaponType::IRBM:
            return "IRBM";
        case WeaponType::ICBM:
            return "ICBM";
        default:
            throw std::out_of_range("type: no rocket key for weapon " +
                                    std::to_string(static_cast<std::int32_t>(type)));
    }
}

bool ConstructCommand::IsAvailable() {
    // nationRead_ is a raw pointer, so the expiry test must come before it is dereferenced.
    if (nation_.expired()) {
        return false;
    }
    const Nations::INation& nation = *nationRead_;
    // Counts against capacity strictly: with capacity 5, a count of 4 allows a build and 5 does
    // not.
    return !nation.IsDisposing() && !nation.Activity() && nation.Silos()->Count() < nation.SiloCapacity();
}

bool ConstructCommand::CanExecute() {
    // Only the three silo types can be built; anything else is never executable.
    if (Value != WeaponType::Cruise && Value != WeaponType::IRBM && Value != WeaponType::ICBM) {
        return false;
    }
    // The type check above must stay first, since RocketTypeToKey throws for other weapons.
    return superpower_ && IsAvailable() &&
           superpower_->Effects().Get<std::int32_t>(RocketTypeToKey(Value)) > 0;
}

void ConstructCommand::ExecuteImpl() {
    if (auto nation = nation_.lock()) {
        // Dereferences superpower_ without testing it, so it relies on CanExecute having passed.
        nation->SetActivity(controller_->StartConstruction(*superpower_, nation, Value));
    }
}

bool DeconstructCommand::CanExecute() {
    auto nation = nation_.lock();
    return nation && !nation->IsDisposing() && !nation->Activity() && nation->Silos()->Ready() > 0;
}

void DeconstructCommand::ExecuteImpl() {
    if (auto nation = nation_.lock()) {
        nation->SetActivity(controller_->StartDeconstruction(nation));
    }
}

}  // namespace Quorvel::Constructions
