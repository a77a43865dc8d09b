#pragma once

#include <memory>

#include "Countries/ICountryController.h"
#include "Expanding/ExpandCandidateWatch.h"
#include "Expanding/ExpansionController.h"
#include "Expanding/IExpansion.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/IExpandCommand.h"
#include "Nations/INation.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Expanding {

// Expands an idle nation into a neighbouring country. It tracks the neighbours no nation
// stands on and no expansion aims at (a superset of the real targets: whether one can be
// taken is always decided by the controller) and says that its executability may have
// changed when that set gains its first or loses its last member, and when a candidate
// country changes its state.
class ExpandCommand final : public Quor::MVRP::Command::CommandOf<int, IExpandCommand> {
public:
    using Factory = Quor::DI::IFactory<ExpandCommand, std::shared_ptr<Nations::INation>>;

    ExpandCommand(std::shared_ptr<Countries::ICountryController> countries,
                  std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations,
                  std::shared_ptr<ExpandCandidateWatch> watch, std::shared_ptr<const Globe::IGlobeInfo> globe,
                  std::shared_ptr<IExpansionController> controller,
                  const std::shared_ptr<Nations::INation>& nation);
    ~ExpandCommand() override { Dispose(); }

    bool IsAvailable() override;
    using CommandOf::CanExecute;
    bool CanExecute() override;
    void Dispose() override;

    // The candidate graph ids, ascending.
    std::vector<int> Candidates() const;

protected:
    void ExecuteImpl() override;

private:
    // Nations and expansions next to this nation come and go through the watch.
    friend class ExpandCandidateWatch;

    void AddCandidate(int graphId);
    void RemoveCandidate(int graphId);

    std::shared_ptr<Countries::ICountryController> countries_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations_;
    std::shared_ptr<ExpandCandidateWatch> watch_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::shared_ptr<IExpansionController> controller_;
    std::weak_ptr<Nations::INation> nation_;
    // Read while nation_ has not expired: the checks run every frame and need no lock.
    Nations::INation* nationRead_;
    int graphId_;
    Quor::Reactive::KeyedSubscriptions<int> candidates_;
    bool watched_ = false;
};

}  // namespace Quorvel::Expanding
