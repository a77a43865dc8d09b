#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rockets/View/IRangeDrawer.h"
#include "Superweapons/EmptyAction.h"
#include "Superweapons/SuperweaponController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "di/Container.h"

// Stand-ins of the superweapon frame for tests (link quorvel_superweapons).
namespace Quorvel::Testing {

// A weapon of a given type and effect range whose use is an empty action of the user; it keeps
// the scene object of every use and makes no slot machine.
class RecordingSuperweapon final : public Superweapons::SuperweaponController {
public:
    explicit RecordingSuperweapon(Rockets::WeaponType type, float effectRange = 0.0f)
        : type_(type), effectRange_(effectRange) {}
    float EffectRange() const override { return effectRange_; }
    Rockets::WeaponType Superweapon() const override { return type_; }
    std::shared_ptr<Ability::State::IAbilityStateMachine> MakeStateMachine(
        const std::shared_ptr<Superpowers::Abilities::IAbility>&, const std::string&) override {
        return nullptr;
    }
    std::vector<std::shared_ptr<Engine::GameObject>> targets;

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& power, const glm::vec3&,
        const std::shared_ptr<Engine::GameObject>& target) override {
        targets.push_back(target);
        return Superweapons::EmptyAction::Create(power->StaticData()->SuperpowerId());
    }

private:
    Rockets::WeaponType type_;
    float effectRange_;
};

// The match's provider over the controllers a test binds under ISuperweaponController, in
// binding order, in place of the match's own weapons.
inline void BindSuperweaponProvider(Quor::DI::Container& c) {
    c.Bind<Superweapons::SuperweaponControllerProvider>().AsSingle([](Quor::DI::Container& s) {
        return std::make_shared<Superweapons::SuperweaponControllerProvider>(
            s.ResolveAll<Superweapons::ISuperweaponController>());
    });
}

// The radii of the circles drawn now.
struct RecordingCircles final : Rockets::View::IRangeDrawer {
    void DrawRange(const glm::vec3&, float radiansRange) override { circles.push_back(radiansRange); }
    void DrawRanges(const glm::vec3&, const std::vector<float>& ranges) override {
        circles.insert(circles.end(), ranges.begin(), ranges.end());
    }
    void ClearRanges() override { circles.clear(); }
    std::vector<float> circles;
};

}  // namespace Quorvel::Testing
