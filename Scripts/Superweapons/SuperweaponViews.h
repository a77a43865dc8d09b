#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons {

// What a superweapon's pooled views are made with in a match: the game loop, frames, time,
// action callbacks, effects and the globe's radius, each as the match has it.
Rockets::View::RocketContent::Services SuperweaponViewServices(Quor::DI::Container& c);

// The object the weapon views stand under; none when the match shows no weapons.
std::weak_ptr<Engine::GameObject> WeaponViewsParent(Quor::DI::Container& c);

}  // namespace Quorvel::Superweapons
