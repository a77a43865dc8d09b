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

// The city markers of the loaded globe, by city id.
class ICityViewRepository {
public:
    virtual ~ICityViewRepository() = default;
    // Nullptr for a city without a marker.
    virtual std::shared_ptr<CityView> GetCityView(int cityId) const = 0;
};

}  // namespace Quorvel::Cities
