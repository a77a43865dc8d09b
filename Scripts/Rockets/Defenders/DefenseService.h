#pragma once

#include <memory>

#include "Rockets/Defenders/IDefender.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/Defenders/IDefensiveRocketsController.h"
#include "Rockets/IRocketsRepository.h"
#include "Superpowers/ISuperpower.h"
#include "Tutorial/ITutorialTrigger.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Rockets::Defenders {

// The defence's decisions over the match's storages; it keeps no state of its own. Listing a
// target needs it strictly inside the range, deciding to fire allows the range's end. Whether a
// rocket is targeted is asked last, of a rocket that would otherwise be chosen or listed.
class DefenseService final : public IDefenseService {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

    struct Services {
        std::shared_ptr<Storage<Offenders::IOffender>> offenders;
        std::shared_ptr<Storage<IDefender>> defenders;
        std::shared_ptr<Storage<Superpowers::ISuperpower>> superpowers;
        std::shared_ptr<IDefensiveRocketsController> controller;
        std::shared_ptr<const IDefendersRepository> rows;
        // Null where no tutorial runs (a headless match).
        std::shared_ptr<Tutorial::ITutorialTrigger> tutorial;
    };

    explicit DefenseService(Services services);

    // The rocket's path at its flight's progress plus `seconds` of flight; past the end of the
    // flight, the path's end.
    static glm::vec3 SampleTrajectoryAfterSeconds(const Offenders::IOffender& rocket, float seconds);
    // From the nation's country to where the rocket is now.
    static float GetSqrDistanceToRocket(const Nations::INation& nation, const Offenders::IOffender& rocket);

    const DefenderData* TryGetDefender(const Nations::INation& nation) const override;
    void GetPossibleTargetsNonAlloc(const Nations::INation& nation, OffenderList& targets) const override;
    bool CanDefend(const Nations::INation& nation, DefenseInfo& info) override;
    bool CanDefend(const Nations::INation& nation, const std::shared_ptr<Offenders::IOffender>& rocket,
                   DefenseInfo& info) override;
    void Defend(const std::shared_ptr<Nations::INation>& nation, const DefenseInfo& info) override;
    void Defend(int superpowerId, const glm::vec3& origin, const DefenseInfo& info) override;
    glm::vec3 CalculateInterceptionPoint(int superpowerId, const DefenseInfo& info) const override;
    bool IsRocketAlreadyTargeted(const Offenders::IOffender& rocket) const override;

private:
    Services s_;
};

}  // namespace Quorvel::Rockets::Defenders
