/*
 * Builds a match with its weapon views attached to a small scene of its own, then lets tests step
 * it frame by frame and look at what is shown. The constructor gives the world an installer that
 * creates the scene and its root object and then binds the views to that root, and it steps the
 * world until the game data is set up. Tests act on the models through the world's container and
 * read the views back from under root, which both ViewOf and Shown search. Frames pass through
 * world.Step, so a test decides which frame it looks at.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/RocketViewsInstaller.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superpowers/ISuperpower.h"
#include "VisualEffects/VFX/VFXRepository.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace Quorvel::Testing {

namespace ShownMatchNames {
using Rockets::WeaponType;
using Rockets::View::RocketView;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
}  // namespace ShownMatchNames
using namespace ShownMatchNames;

constexpr int TapLayer = 10;

// A whole match on the shipped globe and data with its weapons shown under an object of a scene
// of their own (the game scene's object in the game).
struct ShownMatch {
    explicit ShownMatch(std::shared_ptr<Game::Session::IGameSessionDescription> description)
        : world(std::move(description), Install()) {
        // The count stays at the number of steps taken if set-up finishes, since the left side is
        // tested first. Running out of steps ends the loop quietly, with the count at 201.
        while (!world.scene->Resolve<Game::GameDataSetup>()->IsFinished() && setUpFrames++ < 200) {
            world.Step();
        }
    }

    // The returned function and the scene builder inside it keep a pointer to this match, so the
    // match has to stay where it was constructed.
    std::function<void(Quor::DI::Container&)> Install() {
        return [this](Quor::DI::Container& c) {
            registry->Register("Views", [this](Engine::Scene& scene, const nlohmann::json&) {
                root = scene.CreateObject("Match views");
            });
            // Loading the scene is what fills root, so it has to come before the installer below,
            // which takes root as the parent of the views.
            scenes = std::make_shared<Engine::SceneManager>(c.Resolve<Engine::FrameLoop>(), registry);
            scenes->LoadFirstScene("Views");
            c.Install(Rockets::View::RocketViewsInstaller(root, TapLayer));
        };
    }

    std::shared_ptr<Superpowers::ISuperpower> Power(int player) {
        return world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->Players()[static_cast<std::size_t>(player)]
            ->Superpower();
    }
    // One rocket of `type` from player 0's capital at player 1's.
    std::shared_ptr<Rockets::Offenders::IOffender> Launch(WeaponType type) {
        const auto power = Power(0);
        const auto target = Power(1)->Capital()->Country()->Position();
        world.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
            power, power->Capital(), target,
            world.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(type));
        // Takes the newest entity as the rocket just launched, which relies on the controller
        // adding it at the end of the storage before Launch returns.
        return Offenders()->Entities().back();
    }
    std::shared_ptr<Storage<Rockets::Offenders::IOffender>> Offenders() {
        return world.scene->Resolve<Storage<Rockets::Offenders::IOffender>>();
    }
    // The shown view of a model, or null.
    RocketView* ViewOf(int id) {
        std::vector<RocketView*> views;
        root->GetComponentsInChildren<RocketView>(views);
        for (auto* view : views) {
            if (view->ModelId() == id) {
                return view;
            }
        }
        return nullptr;
    }
    const Rockets::View::WeaponMemoryPool& Pool(WeaponType type, int level = 0) {
        return *world.scene->Resolve<Rockets::View::WeaponViewRepository>()->PoolOf({type, level});
    }
    std::size_t FreeEffects(const std::string& id) {
        return world.scene->Resolve<VisualEffects::VFXRepository>()->PoolOf(id)->FreeCount();
    }
    // Tests the condition before each step, so one that already holds costs no frame. Reaching the
    // limit is not reported: callers have to check the result themselves.
    void StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) {
            world.Step();
        }
    }

    // These three stay above world: members are constructed in declaration order, and the
    // installer handed to world uses them.
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    std::shared_ptr<Engine::SceneManager> scenes;
    std::shared_ptr<Engine::GameObject> root;
    GameSceneWorld world;
    int setUpFrames = 0;
};

// The views of kind T the match shows now (their objects active).
template <class T>
std::vector<T*> Shown(ShownMatch& match) {
    // The pointers are borrowed from the scene, and hidden views are filtered out, so an empty
    // result means none is visible and not that none exists.
    std::vector<T*> found;
    match.root->GetComponentsInChildren<T>(found);
    std::vector<T*> active;
    for (auto* item : found) {
        if (item->GetGameObject().ActiveInHierarchy()) {
            active.push_back(item);
        }
    }
    return active;
}

}  // namespace Quorvel::Testing
