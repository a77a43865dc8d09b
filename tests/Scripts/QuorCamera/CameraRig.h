/*
 * Builds the small scene that the camera tests share and owns the services that drive it.
 * Construction registers a scene under a name and loads it at once, so the objects and the camera
 * data exist when the constructor returns. A test can pass a callback to add components during
 * that load, then advance time with Step.
 */
#pragma once

#include <memory>

#include "QuorCamera/CameraData.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/LateUpdateManager.h"

// A camera rig (rig, camera at depth -distance, shake transform) in a loaded scene, with the
// frame loop, the late-update loop and the routine dispatcher of a run.
struct CameraRig {
    using Build = std::function<void(Quorvel::Engine::Scene&, CameraRig&)>;

    // The registered callback captures this, so a rig must stay at the address where it was
    // constructed while its registry can still build the scene.
    explicit CameraRig(Build extra = nullptr, float distance = 15.0f) {
        registry->Register("Rig",
                           [this, extra, distance](Quorvel::Engine::Scene& scene, const nlohmann::json&) {
                               auto rig = scene.CreateObject("Rig");
                               auto camera = rig->CreateChild("Camera");
                               // The camera looks from the negative side, so a distance of 15 is
                               // stored as z = -15.
                               camera->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -distance));
                               auto shake = camera->CreateChild("Shake");
                               data = std::make_shared<Quorvel::QuorCamera::CameraData>(
                                   rig->GetTransform(), camera->GetTransform(), shake->GetTransform());
                               rig->AddComponent(data);
                               // Set before the extra callback runs, because callbacks attach
                               // their components through rigObject and also read data.
                               rigObject = rig;
                               if (extra) {
                                   extra(scene, *this);
                               }
                           });
        // Has to follow the registration, since the scene is looked up by that name.
        scenes.LoadFirstScene("Rig");
    }

    // Runs frames of `dt` seconds.
    void Step(int count = 1, float dt = 1.0f / 60.0f) { frames->StepFrames(count, dt); }

    // Declared first because the input, the late-update loop, the routine dispatcher and the scene
    // manager below all take it when they are initialised.
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<Quorvel::Engine::Input> input = std::make_shared<Quorvel::Engine::Input>(*frames);
    // Shared with the late-update loop; tests set its time scale to 0 to imitate a pause.
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::LateUpdateManager> late =
        std::make_shared<Quor::QuorTime::Update::LateUpdateManager>(time, frames);
    std::shared_ptr<Quor::QuorTime::Coroutines::CoroutineDispatcher> routines =
        std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    std::shared_ptr<Quorvel::Engine::SceneRegistry> registry =
        std::make_shared<Quorvel::Engine::SceneRegistry>();
    Quorvel::Engine::SceneManager scenes{frames, registry};
    // This and rigObject are null until the scene callback fills them.
    std::shared_ptr<Quorvel::QuorCamera::CameraData> data;
    std::shared_ptr<Quorvel::Engine::GameObject> rigObject;
};
