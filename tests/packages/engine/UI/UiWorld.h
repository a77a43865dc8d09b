#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiFrame.h"

namespace Quorvel::Testing {

// A loaded scene on an 800 x 600 screen to build UI trees in, with an event system to point at
// them: screen pixels from the lower-left corner, the screen's centre at (400, 300).
struct UiWorld {
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    UiWorld() {
        Engine::Screen::SetSize(Width, Height);
        registry->Register("Ui", [](Engine::Scene&, const nlohmann::json&) {});
        scenes = std::make_unique<Engine::SceneManager>(frames, registry);
        scene = scenes->LoadFirstScene("Ui");
    }

    // A screen-space canvas with a node that is the canvas's rectangle.
    Engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto object = scene->CreateObject(name);
        object->AddComponent<Engine::UI::RectTransform>();
        object->AddComponent<Engine::UI::Canvas>().SetSortingOrder(sortingOrder);
        return *object;
    }
    // A node of `size` with its centre at `centre` from its parent's centre.
    static Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, glm::vec2 centre,
                                    glm::vec2 size) {
        auto child = parent.CreateChild(name);
        child->AddComponent<Engine::UI::RectTransform>(centre, size);
        return *child;
    }
    static Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& name, glm::vec2 centre,
                                     glm::vec2 size) {
        auto& node = Node(parent, name, centre, size);
        node.AddComponent<Engine::UI::Image>();
        return node;
    }

    // One frame of the pointer at a screen point.
    void Point(glm::vec2 at, bool down = false, bool up = false, float scroll = 0.0f,
               std::string_view text = {}, std::initializer_list<Engine::KeyCode> keys = {}) {
        held = (held || down) && !up;
        Engine::UI::EventSystem::PointerState state;
        state.Position = at;
        state.Down = down;
        state.Up = up;
        state.Held = held;
        state.Scroll = scroll;
        state.Text = text;
        state.Keys = keys.begin();
        state.KeyCount = static_cast<int>(keys.size());
        events.Process(state, Width, Height);
    }
    void Click(glm::vec2 at) {
        Point(at);
        Point(at, true);
        Point(at, false, true);
    }
    // What a frame draws now.
    const Engine::UI::UiDrawList& DrawList() {
        drawn.Build(Width, Height);
        return drawn.DrawList();
    }
    Engine::GameObject* HitAt(glm::vec2 at) {
        Point(at);
        return events.RaycastAt(at);
    }

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    std::unique_ptr<Engine::SceneManager> scenes;
    std::shared_ptr<Engine::Scene> scene;
    Engine::UI::EventSystem events;
    Engine::UI::UiFrame drawn;
    bool held = false;
};

}  // namespace Quorvel::Testing
