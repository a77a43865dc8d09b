#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Countries/ICountry.h"
#include "DrivenMatch.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"

namespace Quorvel::Bench {

// A busy seeded match of 12 superpowers on the shipped globe, played for two minutes and then
// left to itself for `RestSeconds` (the driver keeps every nation busy; resting, some finish their
// work). Made once per program and rest.
template <int RestSeconds>
Testing::DrivenMatch& BusyMatch() {
    static Testing::DrivenMatch* match = [] {
        auto* m = new Testing::DrivenMatch(3, 11);
        for (int frame = 0; frame < 120 * 60; ++frame) {
            m->Drive();
            m->world.Step(Testing::DrivenMatch::Frame);
        }
        for (int frame = 0; frame < RestSeconds * 60; ++frame) {
            m->world.Step(Testing::DrivenMatch::Frame);
        }
        return m;
    }();
    return *match;
}

template <class T, int RestSeconds = 0>
std::shared_ptr<T> FromBusyMatch() {
    return BusyMatch<RestSeconds>().world.scene->template Resolve<T>();
}

// What every tile's perception reads of its place, gathered once, in flat arrays.
struct TileFacts {
    std::vector<int> owner;           // of the first nation on the tile, -1 for a country
    std::vector<int> adjacencyStart;  // one more than the tiles: where each tile's neighbours start
    std::vector<int> adjacency;
    std::vector<float> hitPoints;
    std::vector<float> chile;
    std::vector<int> enRoute;
};

template <int RestSeconds = 0>
TileFacts GatherTiles() {
    const auto globe = FromBusyMatch<Globe::IGlobeInfo, RestSeconds>();
    const auto watcher = FromBusyMatch<Rockets::Offenders::IAttacksEnRouteWatcher, RestSeconds>();
    const std::size_t tiles = globe->Tiles().size();
    TileFacts f;
    f.owner.assign(tiles, -1);
    f.hitPoints.assign(tiles, 0.0f);
    f.chile.assign(tiles, 0.0f);
    f.enRoute.assign(tiles, 0);
    for (std::size_t t = 0; t < tiles; ++t) {
        f.adjacencyStart.push_back(static_cast<int>(f.adjacency.size()));
        for (const int n : globe->Graph()[static_cast<int>(t)]) {
            f.adjacency.push_back(n);
        }
        f.chile[t] = globe->Tiles()[t]->ChileFactor();
        f.enRoute[t] = watcher->GetNumberOfAttacksOnCountry(static_cast<int>(t));
    }
    f.adjacencyStart.push_back(static_cast<int>(f.adjacency.size()));
    for (const auto& country :
         FromBusyMatch<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>, RestSeconds>()
             ->Entities()) {
        f.hitPoints[static_cast<std::size_t>(country->GraphId())] = country->HitPoints();
    }
    const auto& nations =
        FromBusyMatch<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>, RestSeconds>()->Entities();
    for (auto it = nations.rbegin(); it != nations.rend(); ++it) {
        f.owner[static_cast<std::size_t>((*it)->GraphId())] = (*it)->Owner();
    }
    return f;
}

}  // namespace Quorvel::Bench
