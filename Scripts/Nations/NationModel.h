/*
 * Holds one nation: a country, silos and an owner id given at construction, three observable
 * properties, and six command slots filled in later. The command setters are plain assignments
 * that notify nobody, while activity, capacity and the stunned action go through property objects.
 * Maximum capacity and capital status are derived on each call from the owner superpower, reached
 * through a weak reference to the storage.
 */
#pragma once

#include <memory>
#include <string>

#include "Countries/ICountry.h"
#include "Data/StaticData.h"
#include "Nations/INation.h"
#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Nations {

// Saved entries, in this order: "Country" (the country's id; required), "Silos" (36 bytes: Cruise,
// IRBM, ICBM x ready, under construction, under deconstruction), "Owner", "SiloCapacity"
// (stored as is), "Activity" (the action's id), "StunSlowed" (the id of the action the running
// stun slowed down, or -1).
class NationModel final : public Quor::MVRP::Serialization::SerializableModel<NationModel, INation> {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using CountryReferences = Serialization::IPropertySerializationFactory<Countries::ICountry>;
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // Without a superpower storage the nation has no owner superpower (no capacity, not a
    // capital); without reference factories its references cannot be read back.
    explicit NationModel(int id = 0, std::shared_ptr<Countries::ICountry> country = nullptr,
                         std::shared_ptr<NationSilos> silos = nullptr, int owner = 0,
                         std::shared_ptr<SuperpowerStorage> superpowers = nullptr,
                         std::shared_ptr<const Data::StaticData> staticData = nullptr,
                         std::shared_ptr<CountryReferences> countryReferences = nullptr,
                         std::shared_ptr<ActionReferences> actionReferences = nullptr);

    const std::shared_ptr<Countries::ICountry>& Country() const override { return country_; }
    // This refers to the member itself, which loading a save points at a new object. Copy the
    // shared pointer to keep hold of the current silos.
    const std::shared_ptr<NationSilos>& Silos() const override { return silos_; }
    int Owner() const override { return owner_; }
    const std::shared_ptr<GameActions::IGameAction>& Activity() const override { return _activity.Value(); }
    void SetActivity(std::shared_ptr<GameActions::IGameAction> value) override {
        _activity.SetValue(std::move(value));
    }

    const std::shared_ptr<Expanding::IExpandCommand>& ExpandCommand() const override { return expand_; }
    // Only stores the pointer: the command it replaces is not disposed here, and disposing the
    // model reaches just the one stored at that time.
    void SetExpandCommand(std::shared_ptr<Expanding::IExpandCommand> value) override {
        expand_ = std::move(value);
    }
    const std::shared_ptr<Rockets::IAttackCommand>& AttackCommand() const override { return attack_; }
    void SetAttackCommand(std::shared_ptr<Rockets::IAttackCommand> value) override {
        attack_ = std::move(value);
    }
    const std::shared_ptr<Constructions::IBuildCommand>& BuildCommand() const override { return build_; }
    void SetBuildCommand(std::shared_ptr<Constructions::IBuildCommand> value) override {
        build_ = std::move(value);
    }
    std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> QuickDefendCommand() const override {
        return quickDefend_;
    }
    void SetQuickDefendCommand(std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> value) override {
        quickDefend_ = std::move(value);
    }
    std::shared_ptr<Rockets::IManualDefendCommand> ManualDefendCommand() const override {
        return manualDefend_;
    }
    void SetManualDefendCommand(std::shared_ptr<Rockets::IManualDefendCommand> value) override {
        manualDefend_ = std::move(value);
    }
    std::shared_ptr<Quor::MVRP::Command::ICommand> DeconstructCommand() const override {
        return deconstruct_;
    }
    void SetDeconstructCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) override {
        deconstruct_ = std::move(value);
    }

    // The 0 doubles as "no country", so IsCapital checks the country itself and a capital id of 0
    // cannot match a nation without one.
    int GraphId() const override { return country_ ? country_->GraphId() : 0; }
    int SiloCapacity() const override { return _siloCapacity.Value(); }
    // The limit is applied at the time of the call; when the owner's capacity drops later, the
    // stored value stays until the setter runs again.
    void SetSiloCapacity(int value) override;
    int GetMaxSiloCapacity() const override;
    bool IsCapital() const override;
    std::shared_ptr<GameActions::IGameAction> StunSlowed() const override { return _stunSlowed.Value(); }
    void SetStunSlowed(std::shared_ptr<GameActions::IGameAction> value) override {
        _stunSlowed.SetValue(std::move(value));
    }

    // The first superpower whose catalogue id is Owner(), or null.
    std::shared_ptr<Superpowers::ISuperpower> OwnerSuperpower() const;

    std::string ToString() const override;

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _activity;
    // Writing this directly skips the upper limit and the rocket clamping of SetSiloCapacity.
    Quor::MVRP::Model::SingleProperty<int> _siloCapacity{0};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _stunSlowed;

private:
    void OnDisposing();

    std::shared_ptr<Countries::ICountry> country_;
    // Never null: the constructor replaces a missing one with a new NationSilos, and loading
    // assigns a newly made object.
    std::shared_ptr<NationSilos> silos_;
    // Kept as an id, not a pointer; OwnerSuperpower() searches the storage for it on every call.
    int owner_;
    // Weak: the storage's list holds superpowers whose nation lists hold this nation.
    std::weak_ptr<SuperpowerStorage> superpowers_;
    // Copied from the static data at construction. It is 0 without static data, which keeps
    // GetMaxSiloCapacity() from rising above 0.
    int maxSiloCapacity_ = 0;
    // OnDisposing disposes this, the attack and the build command; the other three are only
    // released.
    std::shared_ptr<Expanding::IExpandCommand> expand_;
    std::shared_ptr<Rockets::IAttackCommand> attack_;
    std::shared_ptr<Constructions::IBuildCommand> build_;
    std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> quickDefend_;
    std::shared_ptr<Rockets::IManualDefendCommand> manualDefend_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> deconstruct_;
    // Kept so that OnDisposing can remove its own handler.
    Quor::Reactive::HandlerId disposingHook_ = 0;
};

}  // namespace Quorvel::Nations
