#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Expanding/IExpansion.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/ListWalk.h"

namespace Quorvel::Expanding {

class ExpandCommand;

// Tells the expand commands of the nations and expansions that come and go, each command only
// of those on the countries next to its nation. One watch on the two storages in place of four
// per command: a new nation then reaches its few neighbours' commands instead of every
// command of the match, and making or ending a command touches no storage's handler list.
//
// The commands next to one country are told in the order they joined; the watch takes the
// storages' events from the first join on, at the place the first command's own handlers
// would have had. A command that joins while the watch tells others is not told of that
// change; one that leaves meanwhile is told nothing more.
class ExpandCandidateWatch final : public Quor::Reactive::IDisposable {
public:
    ExpandCandidateWatch(std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations,
                         std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IExpansion>> expansions,
                         std::shared_ptr<const Globe::IGlobeInfo> globe);
    ~ExpandCandidateWatch() override;
    ExpandCandidateWatch(const ExpandCandidateWatch&) = delete;
    ExpandCandidateWatch& operator=(const ExpandCandidateWatch&) = delete;

    // `command` hears of the countries next to `graphId` until it leaves.
    void Join(ExpandCommand& command, int graphId);
    void Leave(const ExpandCommand& command, int graphId);

    void Dispose() override;

private:
    struct Listener {
        ExpandCommand* command;  // null once it left while the list was walked
    };
    using Listeners = std::vector<Listener>;

    // A nation or an expansion now stands on `graphId`, or stands there no more.
    void OnTaken(int graphId);
    void OnFreed(int graphId);
    template <class Tell>
    void TellNeighbours(int graphId, Tell tell);
    Listeners* ListenersOf(int graphId);
    // After the last walk: closes up the lists that lost a listener while walked.
    void DropLeft();
    friend class Quor::Reactive::detail::ListWalk<ExpandCandidateWatch>;

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IExpansion>> expansions_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::vector<Listeners> byCountry_;  // by graph id
    int walks = 0;                      // walks under way (ListWalk counts them)
    std::vector<int> holed_;            // lists that lost a listener while walked
    bool watching_ = false;
    bool disposed_ = false;
    Quor::Reactive::CompositeDisposable storageEvents_;
};

}  // namespace Quorvel::Expanding
