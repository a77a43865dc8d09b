/*
 * Turns a newly stored abilities container into a working set of abilities. Data flows one way:
 * the container's id finds the superpower, the superpower decides weapons and ownership, the
 * factories supply commands and state machines, and the finished abilities go back through
 * Initialize. Dravel abilities are also kept in dravels_, because they must be released either
 * when their container goes or when the controller is disposed, whichever comes first.
 */
#include "Ability/AbilitiesController.h"

#include <array>
#include <utility>
#include <vector>

#include "GameActions/EmptyExecuteGlobeActionCommandDecorator.h"
#include "logging/QuorLog.h"

namespace Quorvel::Ability {

namespace {

using Superpowers::Abilities::IAbility;

// The blackboard keys research sets for the two superweapon slots.
constexpr std::array<const char*, 2> SlotVariables{"Superweapon_1", "Superweapon_2"};

// Returns the same command object for the local superpower and a wrapper around it for another, so
// callers that need the real command must keep their own pointer to it.
std::shared_ptr<GameActions::IGlobeActionCommand> ForOwner(
    std::shared_ptr<GameActions::IGlobeActionCommand> command, bool local) {
    if (local) {
        return command;
    }
    return std::make_shared<GameActions::EmptyExecuteGlobeActionCommandDecorator>(std::move(command));
}

}  // namespace

AbilitiesController::AbilitiesController(
    std::shared_ptr<ContainerStorage> containers, std::shared_ptr<SuperpowerStorage> superpowers,
    std::shared_ptr<AbilityStorage> abilities, std::shared_ptr<SessionStorage> session, Factories factories,
    std::shared_ptr<Superweapons::SuperweaponControllerProvider> superweapons, float scanCooldown)
    : containers_(std::move(containers)),
      superpowers_(std::move(superpowers)),
      abilities_(std::move(abilities)),
      session_(std::move(session)),
      factories_(std::move(factories)),
      superweapons_(std::move(superweapons)),
      scanCooldown_(scanCooldown) {
    // The handler captures a raw this, so added_ must end before the controller does; the
    // destructor's Dispose call sees to that.
    added_ = containers_->Added().Subscribe(
        [this](const std::shared_ptr<Superpowers::Abilities::ISuperpowerAbilities>& container) {
            OnSuperpowerAdded(container);
        });
}

void AbilitiesController::OnSuperpowerAdded(
    const std::shared_ptr<Superpowers::Abilities::ISuperpowerAbilities>& container) {
    const int id = container->SuperpowerId();
    std::shared_ptr<Superpowers::ISuperpower> power;
    for (const auto& candidate : superpowers_->Entities()) {
        // Entries without static data are skipped, so a superpower found here has it, which
        // SuperweaponSlot relies on.
        if (candidate->StaticData() && candidate->StaticData()->SuperpowerId() == id) {
            power = candidate;
            break;
        }
    }
    // Without a superpower the container is logged and left uninitialized; no ability is made for
    // it.
    if (!power) {
        Utilities::Logging::QuorLog::Error("No superpower " + std::to_string(id) + " for " +
                                           container->ToString());
        return;
    }
    const auto sessionModel = session_ ? session_->Value() : nullptr;
    const auto& description = sessionModel ? sessionModel->GameSessionDescription() : nullptr;
    // With no session or no description nobody counts as local, so the commands are all wrapped.
    const bool local = description && description->SelectedSuperpower() == id;

    auto dravel = factories_.dravelAbility(id);
    // Kept unwrapped because BindAbilityState below needs the real command, even where the ability
    // receives the wrapper.
    auto dravelCommand = factories_.dravelCommand->Create();
    dravel->SetAbilityCommand(ForOwner(dravelCommand, local));
    dravel->SetStateMachine(
        factories_.dravelMachine->Create(dravel, factories_.dravelLoadProgress->Create(id)));

    // A scan already in the container is reused, but its command and machine are made anew in both
    // cases.
    auto scan = container->Scan() ? container->Scan() : factories_.ability->Create(id);
    scan->SetAbilityCommand(ForOwner(factories_.scanCommand->Create(power), local));
    scan->SetStateMachine(factories_.defaultMachine->Create(
        COOLDOWN_KEY, scan, factories_.fixedTimeCooldown->Create(id, scanCooldown_)));

    dravelCommand->BindAbilityState(dravel);
    // The handler keeps a plain address, used just for comparison, so it does not prolong the
    // ability's life.
    dravels_.push_back({dravel, container->SubscribeDisposing([this, held = dravel.get()](auto&) {
                            for (auto it = dravels_.begin(); it != dravels_.end(); ++it) {
                                if (it->ability.get() == held) {
                                    // Moved out before the erase so the ability survives it, and
                                    // so the list is already consistent while Dispose runs.
                                    auto slot = std::move(*it);
                                    dravels_.erase(it);
                                    slot.ability->Dispose();
                                    return;
                                }
                            }
                        })});

    auto weapon1 = SuperweaponSlot(container->Superweapon1(), power, 0, local);
    auto weapon2 = SuperweaponSlot(container->Superweapon2(), power, 1, local);
    container->Initialize(dravel, scan, weapon1, weapon2);
}

void AbilitiesController::Dispose() {
    added_.Dispose();
    // Emptying the member first means a handler that runs meanwhile finds nothing to release, and
    // the destructor's second call has no slots left.
    auto dravels = std::move(dravels_);
    dravels_.clear();
    for (auto& slot : dravels) {
        slot.containerDisposing.Dispose();
        slot.ability->Dispose();
    }
}

// The slot must be 0 or 1, since it indexes SlotVariables unchecked.
std::shared_ptr<IAbility> AbilitiesController::SuperweaponSlot(
    std::shared_ptr<IAbility> ability, const std::shared_ptr<Superpowers::ISuperpower>& power,
    std::size_t slot, bool local) {
    const int id = power->StaticData()->SuperpowerId();
    if (!ability) {
        ability = factories_.ability->Create(id);
    }
    const auto& weapons = power->Superweapons();
    // A superpower with one superweapon gives slot 0 that weapon; for slot 1 the test 1 < 1 fails,
    // so it gets None.
    const auto weapon = slot < weapons.size() ? weapons[slot] : Rockets::WeaponType::None;
    ability->SetAbilityCommand(
        ForOwner(factories_.superweaponCommand->Create(weapon, power, SlotVariables[slot]), local));
    // A provider that gives no controller for this weapon type also leaves the slot without a new
    // machine.
    if (const auto controller = superweapons_ ? superweapons_->Get(weapon) : nullptr) {
        ability->SetStateMachine(controller->MakeStateMachine(ability, SlotVariables[slot]));
    }
    return ability;
}

}  // namespace Quorvel::Ability
