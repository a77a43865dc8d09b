#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Ability/DravelCommand.h"
#include "Ability/DravelLoadProgressStorage.h"
#include "Ability/ScanCommand.h"
#include "Ability/State/DefaultAbilityStateMachine.h"
#include "Ability/State/DravelAbilityStateMachine.h"
#include "Ability/SuperweaponAbility.h"
#include "Cooldowns/FixedTimeCooldownFactory.h"
#include "Game/Session/ISession.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability {

// Builds the four abilities of every abilities container that enters its storage, in a new
// match and in a continued one: the Dravel ability always new, the scan and the two
// superweapon slots taken from the container when it already holds them. The commands of
// every superpower but the local one are wrapped so that executing them does nothing.
class AbilitiesController final : public Quor::Reactive::IDisposable {
public:
    static constexpr const char* COOLDOWN_KEY = "14_cooldown";

    using ContainerStorage =
        Quor::MVRP::Storage::IEntitiesStorage<Superpowers::Abilities::ISuperpowerAbilities>;
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using AbilityStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::Abilities::IAbility>;
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>;
    using AbilityFactory = Quor::MVRP::Model::IModelFactory<Superpowers::Abilities::IAbility, int>;

    struct Factories {
        // Saved abilities (the scan and the superweapon slots), added to their storage.
        std::shared_ptr<AbilityFactory> ability;
        // The Dravel ability, which is not saved: a continued match makes a new one.
        std::function<std::shared_ptr<Superpowers::Abilities::IAbility>(int owner)> dravelAbility;
        std::shared_ptr<DravelCommand::Factory> dravelCommand;
        std::shared_ptr<ScanCommand::Factory> scanCommand;
        std::shared_ptr<SuperweaponAbility::Factory> superweaponCommand;
        std::shared_ptr<State::DefaultAbilityStateMachine::Factory> defaultMachine;
        std::shared_ptr<State::DravelAbilityStateMachine::Factory> dravelMachine;
        std::shared_ptr<Cooldowns::FixedTimeCooldownFactory::Provider> fixedTimeCooldown;
        std::shared_ptr<DravelLoadProgressStorage::Provider> dravelLoadProgress;
    };

    // Without a superweapon controller provider (no superweapons in the match) the
    // superweapon slots get their commands but no machine.
    AbilitiesController(std::shared_ptr<ContainerStorage> containers,
                        std::shared_ptr<SuperpowerStorage> superpowers,
                        std::shared_ptr<AbilityStorage> abilities, std::shared_ptr<SessionStorage> session,
                        Factories factories,
                        std::shared_ptr<Superweapons::SuperweaponControllerProvider> superweapons,
                        float scanCooldown);
    ~AbilitiesController() override { Dispose(); }

    // Also disposes the Dravel abilities it made, which no storage holds.
    void Dispose() override;

private:
    void OnSuperpowerAdded(const std::shared_ptr<Superpowers::Abilities::ISuperpowerAbilities>& container);
    std::shared_ptr<Superpowers::Abilities::IAbility> SuperweaponSlot(
        std::shared_ptr<Superpowers::Abilities::IAbility> ability,
        const std::shared_ptr<Superpowers::ISuperpower>& power, std::size_t slot, bool local);

    std::shared_ptr<ContainerStorage> containers_;
    std::shared_ptr<SuperpowerStorage> superpowers_;
    std::shared_ptr<AbilityStorage> abilities_;
    std::shared_ptr<SessionStorage> session_;
    Factories factories_;
    std::shared_ptr<Superweapons::SuperweaponControllerProvider> superweapons_;
    float scanCooldown_;
    Quor::Reactive::Subscription added_;
    // The Dravel ability of each container, disposed with the container.
    struct DravelSlot {
        std::shared_ptr<Superpowers::Abilities::IAbility> ability;
        Quor::Reactive::Subscription containerDisposing;
    };
    std::vector<DravelSlot> dravels_;
};

}  // namespace Quorvel::Ability
