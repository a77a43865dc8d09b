#pragma once

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Cities {

// A city's marker on the globe: a sprite that shows the destroyed picture once the city falls.
class CityView final : public Engine::Component {
public:
    explicit CityView(std::shared_ptr<const Engine::Sprite> destroyedSprite)
        : destroyedSprite_(std::move(destroyedSprite)) {}

    void Init(Engine::SpriteRenderer& renderer) { renderer_ = &renderer; }
    void SetDestroyed() {
        if (renderer_) {
            renderer_->SetSprite(destroyedSprite_);
        }
    }
    Engine::SpriteRenderer* Renderer() const { return renderer_; }

private:
    Engine::SpriteRenderer* renderer_ = nullptr;
    std::shared_ptr<const Engine::Sprite> destroyedSprite_;
};

// The city markers of the loaded globe, by city id.
class ICityViewRepository {
public:
    virtual ~ICityViewRepository() = default;
    // Nullptr for a city without a marker.
    virtual std::shared_ptr<CityView> GetCityView(int cityId) const = 0;
};

}  // namespace Quorvel::Cities
