#pragma once

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Cities {

// A city's marker on the globe: a sprite that shows the destroyed picture once the city falls.
class CityView final : public Engine::Component {
public:
    explicit CityView(std::shared_ptr<const Engine::Sprite> destroyedSprite) : _destroyedSprite(std::move(destroyedSprite)) {}

    void Init(Engine::SpriteRenderer& renderer) { _renderer = &renderer; }
    void SetDestroyed() {
        if (_renderer) {
            _renderer->SetSprite(_destroyedSprite);
        }
    }
    Engine::SpriteRenderer* Renderer() const { return _renderer; }

private:
    Engine::SpriteRenderer* _renderer = nullptr;
    std::shared_ptr<const Engine::Sprite> _destroyedSprite;
};

}  // namespace Quorvel::Cities
