#pragma once

#include <memory>
#include <vector>

#include "Easings/Easing.h"
#include "Game/State/GameSessionAttackState.h"
#include "GlobeInput/IGlobeInputData.h"
#include "GlobeInput/IRadialMenu.h"
#include "Rockets/Defenders/IManualDefendMarker.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/View/IRocketRangeDrawer.h"
#include "Superpowers/ISuperpower.h"
#include "Trajectories/ITrajectorizationStrategy.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Game::State {

// What aiming an attack needs beside the targeting base.
struct SingleAttackServices {
    std::shared_ptr<StateServices::HoldInput> AttackInput;
    // Shown where a hold begins out of range; it hides itself when its time is up.
    std::shared_ptr<Rockets::View::IAttackIndicator> OutOfRangeIndicator;
    std::shared_ptr<Rockets::View::IRocketRangeDrawer> RangeDrawer;
    std::shared_ptr<Rockets::Defenders::IManualDefendMarker> DefendMarker;
    std::shared_ptr<const Trajectories::ITrajectorizationStrategy> TrajectorizationStrategy;
    std::shared_ptr<const Rockets::IOffendersRepository> OffendersRepository;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>> OffendersStorage;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> SuperpowersStorage;
    std::shared_ptr<GlobeInput::IRadialMenu> RadialMenu;
};

// AttackPending: the selected nations attack a held point of the globe; a tapped rocket in
// flight gets a manual interceptor from each of them.
class GameSessionSingleAttackState final : public GameSessionAttackState {
public:
    GameSessionSingleAttackState(AttackStateServices services,
                                 const Quor::DataManagement::IDataRepositoryReader& data,
                                 SingleAttackServices attack);

    GameSessionStateType Type() const override { return GameSessionStateType::AttackPending; }

protected:
    void OnTapPassed(const GlobeInput::InputSignal& signal) override;
    void EnterImpl() override;
    void ExitImpl() override;

private:
    // A hold began on a point that is no own nation: preview the paths of the nations in range.
    void AttackStart(const GlobeInput::InputSignal& signal);
    void OnAttackPassed(const GlobeInput::InputSignal& signal);
    void OnAttackFailed();
    // Within the envelope of the nation's ready rocket types (ends included).
    bool IsPointInRange(const Nations::INation& origin, const glm::vec3& point) const;
    void DefendAgainst(Nations::INation& nation, int rocketModelId) const;
    void OnNationDisposed(const Nations::INation& nation);

    SingleAttackServices attack_;
    std::vector<std::shared_ptr<Nations::INation>> selectedNations_;
    Easings::Easing easing_ = Easings::Easing::CreateEmpty();
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    bool hasValidTarget_ = false;
    Quor::Reactive::KeyedSubscriptions<const Nations::INation*> nationWatches_;
};

}  // namespace Quorvel::Game::State
