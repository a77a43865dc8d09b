#pragma once

#include <memory>

#include "Game/State/GameSessionAttackState.h"
#include "GlobeInput/IGlobeInputData.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/ISuperweaponRangeDrawer.h"
#include "Superweapons/SuperweaponControllerProvider.h"

namespace Quorvel::Game::State {

// Aiming the match's selected superweapon with the press-and-hold gesture, own nations included;
// a completed hold fires it there (when its controller lets the local superpower use it) and the
// state ends in Idle.
class GameSessionSuperweaponUseState : public GameSessionAttackState {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    struct SuperweaponServices {
        std::shared_ptr<StateServices::HoldInput> SuperweaponInput;
        std::shared_ptr<StateServices::OptionInput> UIInput;
        std::shared_ptr<Superweapons::ISuperweaponRangeDrawer> RangeDrawer;
        std::shared_ptr<Superweapons::SuperweaponControllerProvider> SuperweaponProvider;
        std::shared_ptr<SuperpowerStorage> SuperpowersStorage;
    };

    GameSessionSuperweaponUseState(AttackStateServices base, SuperweaponServices services,
                                   const Quor::DataManagement::IDataRepositoryReader& data)
        : GameSessionAttackState(std::move(base), data), s_(std::move(services)) {}

    GameSessionStateType Type() const override { return GameSessionStateType::SuperweaponPending; }

protected:
    virtual bool AllowUsageOnOwnNations() const { return true; }
    virtual bool ValidateAttackInput(const Engine::GameObject& object) const {
        (void)object;
        return true;
    }
    // A hold began on a point the validation accepted.
    virtual void SuperweaponStart(const GlobeInput::InputSignal& signal) {
        PrepareSuperweapon(signal.Position);
    }

    // No re-selection and no defence by tapping while own nations are targets.
    void OnTapPassed(const GlobeInput::InputSignal& signal) override;
    void HideVisuals() override;
    void EnterImpl() override;
    void ExitImpl() override;

    // Shows the marker and the weapon's range at the point; the local superpower, or null.
    std::shared_ptr<Superpowers::ISuperpower> PrepareSuperweapon(const glm::vec3& point);
    std::shared_ptr<Superpowers::ISuperpower> LocalSuperpower() const;
    std::shared_ptr<Superweapons::ISuperweaponController> Controller() const;

private:
    void OnSuperweaponUsePassed(const GlobeInput::InputSignal& signal);
    void OnSuperweaponUseFailed();

    SuperweaponServices s_;
};

}  // namespace Quorvel::Game::State
