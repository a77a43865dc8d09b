#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/GameActionFactory.h"
#include "Rockets/AreaOfEffect/ZoneHandlers.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "SuperweaponWorld.h"

// The worlds of the superweapons that open zones on the globe (the iron dome, the Kali storm).
namespace Quorvel::Testing {

// A view factory keeping every view it makes, each a `TView` that records what it is asked.
template <class TFactory, class TView>
struct RecordingViews final : TFactory {
    decltype(std::declval<TFactory&>().Create()) Create() override {
        made.push_back(std::make_shared<TView>());
        return made.back();
    }
    std::vector<std::shared_ptr<TView>> made;
};

// Power 1 on nations 10 and 11, carrying `weapon` and the Tsar, and power 2 on nations 40 and 41;
// the views are the test's `TViewFactory` when it hands one in.
template <class TViewFactory>
struct ZoneWorld : SuperweaponWorld {
    ZoneWorld(const SuperweaponTables& tables, Rockets::WeaponType weapon,
              std::shared_ptr<TViewFactory> views)
        : SuperweaponWorld(tables, [views](Quor::DI::Container& c) {
              if (views) {
                  c.Bind<TViewFactory>().FromInstance(views);
              }
          }) {
        owner = Join(1, {10, 11}, {weapon, Rockets::WeaponType::Tsar});
        enemy = Join(2, {40, 41});
    }

    // A zone of power 1 opened by hand, `radius` degrees about `center`, whose Spawn action lasts
    // `duration` seconds.
    std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> Zone(Rockets::AreaOfEffect::AreaOfEffectType type,
                                                               const glm::vec3& center, float radius,
                                                               float duration) {
        const auto action = scene->Resolve<GameActions::GameActionFactory>()->Create(
            1, duration, GameActions::GameActionType::Spawn, false);
        return scene->Resolve<Rockets::AreaOfEffect::ZoneFactory>()->Create(1, type, center, radius, action);
    }

    // A Tsar-row rocket of `by` from `start` to `destination`, its attack lasting `seconds`.
    std::shared_ptr<Rockets::Offenders::IOffender> FlyTsar(
        int by, const glm::vec3& start, const glm::vec3& destination, float seconds,
        GameActions::GameActionState crash = GameActions::GameActionState::Completed) {
        Rockets::Offenders::LaunchData launch;
        launch.Start = start;
        launch.Destination = destination;
        launch.SuperpowerId = by;
        launch.OffenderData =
            &scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::Tsar);
        launch.CrashState = crash;
        launch.Actions = {{by, seconds, GameActions::GameActionType::Attack}};
        return scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->Launch(launch);
    }

    std::shared_ptr<Superpowers::ISuperpower> owner;
    std::shared_ptr<Superpowers::ISuperpower> enemy;
};

}  // namespace Quorvel::Testing
