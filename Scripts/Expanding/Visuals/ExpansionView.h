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
class ExpansionView final : public Engine::Component, public GameActions::IGameActionView, public Quor::Reactive::IDisposable {
public:
    using Factory = Engine::Pooling::ComponentPool<ExpansionView>;

    // `length` is the arrow's rectangle; `layoutScale` the world size of one layout unit.
    ExpansionView(Engine::UI::RectTransform& length, float layoutScale) : _length(&length), _layoutScale(layoutScale) {}

    void Setup(const glm::vec3& origin, const glm::vec3& target);

    void OnStarted() override {}
    void OnProgress(float) override {}
    void OnCompleted() override { Return(); }
    void OnInterrupted() override { Return(); }
    // Goes back to its pool while it is spawned.
    void Dispose() override { Return(); }

    void Spawned(Factory* pool) {
        _memoryPool = pool;
        _isActive = true;
    }
    bool IsSpawned() const { return _isActive; }
    float Width() const { return _length->Size().x * _layoutScale; }

    // An arrow under `parent`: a picture `thickness` world units wide, coloured `color`.
    static ExpansionView& Build(Engine::GameObject& parent, std::shared_ptr<const Engine::Sprite> arrow, const glm::vec4& color,
                                float thickness);

private:
    void Return();

    Engine::UI::RectTransform* _length;
    float _layoutScale;
    Factory* _memoryPool = nullptr;
    bool _isActive = false;
};

}  // namespace Quorvel::Expanding::Visuals
