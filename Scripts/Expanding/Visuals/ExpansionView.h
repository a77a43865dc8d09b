#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "GameActions/IGameActionView.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/UI/RectTransform.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Expanding::Visuals {

// The arrow of an expansion, lying on the globe between the two countries.
class ExpansionView final : public Engine::Component,
                            public GameActions::IGameActionView,
                            public Quor::Reactive::IDisposable {
public:
    using Factory = Engine::Pooling::ComponentPool<ExpansionView>;

    // `length` is the arrow's rectangle; `layoutScale` the world size of one layout unit.
    ExpansionView(Engine::UI::RectTransform& length, float layoutScale)
        : length_(&length), layoutScale_(layoutScale) {}

    void Setup(const glm::vec3& origin, const glm::vec3& target);

    void OnStarted() override {}
    void OnProgress(float) override {}
    void OnCompleted() override { Return(); }
    void OnInterrupted() override { Return(); }
    // Goes back to its pool while it is spawned.
    void Dispose() override { Return(); }

    void Spawned(Factory* pool) {
        memoryPool_ = pool;
        isActive_ = true;
    }
    bool IsSpawned() const { return isActive_; }
    float Width() const { return length_->Size().x * layoutScale_; }

    // An arrow under `parent`: a picture `thickness` world units wide, coloured `color`.
    static ExpansionView& Build(Engine::GameObject& parent, std::shared_ptr<const Engine::Sprite> arrow,
                                const glm::vec4& color, float thickness);

private:
    void Return();

    Engine::UI::RectTransform* length_;
    float layoutScale_;
    Factory* memoryPool_ = nullptr;
    bool isActive_ = false;
};

}  // namespace Quorvel::Expanding::Visuals
