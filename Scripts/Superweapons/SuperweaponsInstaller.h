#pragma once

#include "Data/ScriptableData/AnimationCurve.h"
#include "di/IInstaller.h"

namespace Quorvel::Superweapons {

// The superweapons of a match, in this order: the controller provider over every controller
// bound under ISuperweaponController, and the controllers: Tsar, dirty bomb, cobalt bomb, stealth bomber,
// hypersonic missile, Damascus, infiltrators (the first serves weapon types without a
// controller of their own); then the bomber's stealth presenter factory and the pods'
// presenter. Every controller is made with the scope, before a saved match is rebuilt, so its
// storage watches also see what the load brings back. Damascus sets nations on fire through the
// scope's INationsFireController (NationFire::NationFireInstaller, installed after this one);
// without one its children burn nothing.
class SuperweaponsInstaller final : public Quor::DI::IInstaller {
public:
    // `dirtyBombScale` sizes the dirty bomb's warheads.
    explicit SuperweaponsInstaller(Data::ScriptableData::AnimationCurve dirtyBombScale);
    SuperweaponsInstaller();

    void InstallBindings(Quor::DI::Container& container) override;

private:
    Data::ScriptableData::AnimationCurve dirtyBombScale_;
};

}  // namespace Quorvel::Superweapons
