/*
 * Gives UI tests a scene and the loops that drive it, all built in the constructor. The scene
 * manager, update loop and coroutine dispatcher share one FrameLoop, so stepping frames advances
 * them together. Tests place components with Add, then step.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Testing {

// A loaded scene, with the frame loop, the real-time update loop and the routine dispatcher
// the screens run on; frames are stepped by the test.
struct UiTestScene {
    UiTestScene() {
        // The builder creates nothing, so the scene starts empty. It has to be registered before
        // the scene is loaded by that name.
        registry->Register("Ui", [](Engine::Scene&, const nlohmann::json&) {});
        scene = manager.LoadFirstScene("Ui");
    }
    template <class T, class... Args>
    std::shared_ptr<T> Add(const std::string& objectName, Args&&... args) {
        auto object = scene->CreateObject(objectName);
        auto& component = object->AddComponent<T>(std::forward<Args>(args)...);
        return std::static_pointer_cast<T>(component.shared_from_this());
    }

    // Declaration order matters here: the members below take frames, registry and time in their
    // initialisers.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    Engine::SceneManager manager{frames, registry};
    std::shared_ptr<Engine::Scene> scene;
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    std::shared_ptr<Quor::QuorTime::Coroutines::CoroutineDispatcher> dispatcher =
        std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
};

}  // namespace Quorvel::Testing
