#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "GameActions/IActionCallbacksInput.h"
#include "Rockets/Effects/EffectsListener.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "VisualEffects/VFX/IVFXFactory.h"
#include "VisualEffects/VFX/VFXRepository.h"
#include "VisualEffects/VisualUtilities.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/ITimeManager.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Rockets::View {

// The game's own look of its weapons and their effects (no art is shipped): procedural bodies
// tinted by the owner's colour, smoke and trails behind them, stages that fall away, and the
// launch, interception and explosion effects, with their effect ids.
class RocketContent {
public:
    // The effect ids the rocket views post.
    static constexpr const char* Launch = "Launch";
    static constexpr const char* Interception = "Interception";
    static constexpr const char* Explosion = "Explosion";
    static constexpr const char* SmallExplosion = "SmallExplosion";
    static constexpr const char* LargeExplosion = "LargeExplosion";

    // What the templates' parts are given when an instance is made.
    struct Services {
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Updates;
        std::shared_ptr<Engine::FrameLoop> Frames;
        std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> Time;
        std::shared_ptr<GameActions::IActionCallbacksInput> Callbacks;
        std::shared_ptr<VisualEffects::IMaterialReplacer> Replacer;
        std::shared_ptr<VisualEffects::IVFXFactory> Effects;
        float GlobeRadius = 5.0f;
        // The physics layer a tap on a flying weapon finds it on; below 0, weapons cannot be tapped.
        int TapLayer = -1;
        // Where the sounds of a weapon's flight join its view: called with the view's "Effects"
        // object and the listener lists of its offender and defender triggers, before the triggers
        // are set up. None yet, so the weapons fly silently.
        std::function<void(WeaponType, Engine::GameObject& effects,
                           std::vector<Effects::EffectsListener*>& offence,
                           std::vector<Effects::EffectsListener*>& defence)>
            AddSoundListeners;
    };

    // A view template for every level of every offender and defender row of the weapon tables.
    static std::vector<WeaponVisualData> WeaponVisuals(const IOffendersRepository& offenders,
                                                       const IDefendersRepository* defenders,
                                                       const Services& services);
    // The view template of one weapon type at one level index.
    static std::shared_ptr<Engine::ObjectTemplate> WeaponView(WeaponType type, int level,
                                                              const Services& services);
    // An infiltrator pod standing on the globe (a PodView with its pool item).
    static std::shared_ptr<Engine::ObjectTemplate> PodTemplate(const Services& services);
    // The fire over a burning nation (a FireView with its pool item).
    static std::shared_ptr<Engine::ObjectTemplate> FireTemplate(const Services& services);
    // The solar laser's satellite with its beam (a SatelliteView with its pool item).
    static std::shared_ptr<Engine::ObjectTemplate> SatelliteTemplate(const Services& services);
    // The Trident's carrier with its missiles and exhaust (a TridentView with its pool item).
    static std::shared_ptr<Engine::ObjectTemplate> TridentTemplate(const Services& services);
    // A storm's dome, one unit across at its rest scale (a KaliStormView with its pool item).
    static std::shared_ptr<Engine::ObjectTemplate> KaliStormTemplate(const Services& services);
    // The Semey launcher on its carrier, forward +Z and up +Y: a rack that rises to fire, a barrel
    // of six missiles that turns a step at each shot (a SemeyView, a SemeyMissileView and the
    // rig their animator plays, with its pool item and its superweapon effects).
    static std::shared_ptr<Engine::ObjectTemplate> SemeyLauncherTemplate(const Services& services);
    // The missiles the launcher's barrel holds.
    static constexpr int SEMEY_MISSILES = 6;
    // The pooled effects of the rockets, with how many of each are made up front.
    static std::vector<VisualEffects::VFXEntry> Effects(
        std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time);
    // The target marker (a ring closing on the point), made under `parent`, inactive.
    static Engine::GameObject& AttackMarker(Engine::GameObject& parent, const std::string& name,
                                            const glm::vec4& color,
                                            std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime);
    // A pooled line of the range circles and path previews.
    static Engine::LineRenderer& RangeLine(Engine::GameObject& parent, const glm::vec4& color);
    static std::shared_ptr<Engine::Material> ParticleMaterial();
    static std::shared_ptr<Engine::Material> LineMaterial();
};

}  // namespace Quorvel::Rockets::View
