/*
 * Declares the state of one superpower in a match and the services it is built with. Nations,
 * capital, the alive flag, silo capacity and rocket levels sit in reactive properties, so setting
 * them goes through the property that observers watch. The remaining state is in plain members,
 * whose setters simply replace the value. The constructor ties both groups to the saved entries,
 * and OnDisposing releases what should not outlast the model.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bots/Grudges/IGrudge.h"
#include "Nations/INation.h"
#include "Serialization/PropertySerializationFactory.h"
#include "Serialization/SerializationUtility.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/HitPointsBonusWatcher.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superpowers {

// Saved entries, in this order: "StaticData" (the catalogue id), "Nations" (no empty slot), "Capital",
// "IsAlive", "SiloCapacity", "CruiseLevel", "IRBMLevel", "ICBMLevel", "Grudges", "Abilities"
// (references as model ids), "Effects" (the blackboard's bytes) and "Superweapons" (two
// weapon types, 8 bytes). The last attack, the commands and the hit-points watcher are not
// saved.
class SuperpowerModel final
    : public Quor::MVRP::Serialization::SerializableModel<SuperpowerModel, ISuperpower> {
public:
    using NationReferences = Serialization::IPropertySerializationFactory<Nations::INation>;
    using GrudgeReferences = Serialization::IPropertySerializationFactory<Bots::Grudges::IGrudge>;
    using AbilitiesReferences = Serialization::IPropertySerializationFactory<Abilities::ISuperpowerAbilities>;
    using BlackboardMaker = std::function<std::shared_ptr<EffectsBlackboard>()>;

    // What a superpower of a match is made with. Without a blackboard maker it starts with
    // an empty blackboard; without the utility a saved catalogue id reads back as no entry;
    // without a reference factory that kind of reference is written but not read back.
    struct Services {
        // May be empty, and may return null; both lead to a new empty blackboard.
        BlackboardMaker blackboards;
        // Used to find the catalogue entry by its saved id. The model keeps only a weak reference,
        // so the owner must keep the utility alive until loading is done.
        std::shared_ptr<Serialization::SerializationUtility> utility;
        std::shared_ptr<NationReferences> nations;
        // When null, saved grudge ids are skipped with a warning and the list is left as it is.
        std::shared_ptr<GrudgeReferences> grudges;
        std::shared_ptr<AbilitiesReferences> abilities;
    };

    // All arguments have defaults, so a model can be made bare and filled from saved bytes. The
    // superweapons may have any length, since they are brought to two slots.
    explicit SuperpowerModel(int id = 0, std::shared_ptr<const ISuperpowerData> data = nullptr,
                             std::vector<Rockets::WeaponType> superweapons = {},
                             const Services& services = {});
    ~SuperpowerModel() override;

    // Null when no entry was given, or when loading found none for the saved id.
    const std::shared_ptr<const ISuperpowerData>& StaticData() const override { return staticData_; }
    NationList& Nations() override { return _nations.Collection(); }
    void SetNations(std::vector<std::shared_ptr<Nations::INation>> nations) override {
        _nations.Assign(std::move(nations));
    }
    std::shared_ptr<Nations::INation> Capital() const override { return _capital.Value(); }
    void SetCapital(std::shared_ptr<Nations::INation> value) override { _capital.SetValue(std::move(value)); }
    bool IsAlive() const override { return _isAlive.Value(); }
    void SetIsAlive(bool value) override { _isAlive.SetValue(value); }
    int SiloCapacity() const override { return _siloCapacity.Value(); }
    void SetSiloCapacity(int value) override { _siloCapacity.SetValue(value); }
    int CruiseLevel() const override { return _cruiseLevel.Value(); }
    void SetCruiseLevel(int value) override { _cruiseLevel.SetValue(value); }
    int IRBMLevel() const override { return _iRBMLevel.Value(); }
    void SetIRBMLevel(int value) override { _iRBMLevel.SetValue(value); }
    int ICBMLevel() const override { return _iCBMLevel.Value(); }
    void SetICBMLevel(int value) override { _iCBMLevel.SetValue(value); }
    const std::vector<Rockets::WeaponType>& Superweapons() const override { return superweapons_; }
    // The list is created in the constructor and the pointer is not replaced afterwards, so the
    // reference holds for the model's lifetime.
    GrudgeList& Grudges() override { return *grudges_; }
    // Null until a command is set, and null again after disposal; LeavePactCommand follows the
    // same rule.
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> NegotiateCommand() const override {
        return negotiate_;
    }
    void SetNegotiateCommand(std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> value) override {
        negotiate_ = std::move(value);
    }
    std::shared_ptr<Quor::MVRP::Command::ICommand> LeavePactCommand() const override { return leavePact_; }
    void SetLeavePactCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) override {
        leavePact_ = std::move(value);
    }
    // Relies on effects_ being non-null, which the constructor ensures and disposal does not
    // change.
    EffectsBlackboard& Effects() override { return *effects_; }
    std::shared_ptr<Abilities::ISuperpowerAbilities> Abilities() const override { return abilities_; }
    void SetAbilities(std::shared_ptr<Abilities::ISuperpowerAbilities> value) override {
        abilities_ = std::move(value);
    }
    // Starts as SuperpowerAttack::Empty() and is not restored from a save, so a loaded superpower
    // has it again until one is set.
    SuperpowerAttack LastAttack() const override { return lastAttack_; }
    void SetLastAttack(SuperpowerAttack value) override { lastAttack_ = value; }

    // "{name} ({nations}), IsAlive: {alive}".
    std::string ToString() const override;

    // These properties are public, and the constructor registers each of them by its exact member
    // name; renaming one means changing that string too.
    Quor::MVRP::Model::ModelCollectionProperty<Nations::INation> _nations;
    Quor::MVRP::Model::SingleModelProperty<Nations::INation> _capital;
    // False only until the constructor body runs, which sets it to true.
    Quor::MVRP::Model::SingleProperty<bool> _isAlive{false};
    Quor::MVRP::Model::SingleProperty<int> _siloCapacity{0};
    Quor::MVRP::Model::SingleProperty<int> _cruiseLevel{0};
    Quor::MVRP::Model::SingleProperty<int> _iRBMLevel{0};
    Quor::MVRP::Model::SingleProperty<int> _iCBMLevel{0};

private:
    void OnDisposing();

    // Points to const data: the model reads its catalogue entry but does not change it.
    std::shared_ptr<const ISuperpowerData> staticData_;
    // Holds exactly two elements after construction and after loading. Saving indexes both without
    // a check, so any new code that assigns it must keep that size.
    std::vector<Rockets::WeaponType> superweapons_;
    // Exists from construction to disposal. Loading the "Effects" entry calls it, so a save must
    // not be read into a disposed model.
    std::unique_ptr<HitPointsBonusWatcher> hpBonusWatcher_;
    // Shared so that the saved entry can refer to the list without owning the model.
    std::shared_ptr<GrudgeList> grudges_;
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> negotiate_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> leavePact_;
    std::shared_ptr<EffectsBlackboard> effects_;
    std::shared_ptr<Abilities::ISuperpowerAbilities> abilities_;
    SuperpowerAttack lastAttack_ = SuperpowerAttack::Empty();
    // Kept so that OnDisposing can remove the handler the constructor added.
    Quor::Reactive::HandlerId disposingHook_ = 0;
};

}  // namespace Quorvel::Superpowers
