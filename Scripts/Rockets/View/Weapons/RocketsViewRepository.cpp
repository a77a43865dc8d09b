#include "Rockets/View/Weapons/RocketsViewRepository.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

RocketView& RocketsViewRepository::Create(int id, const WeaponTypeLevel& typeLevel, const Easings::Easing& trajectory) {
    auto& item = views_->Create(typeLevel);
    auto* view = item.GetGameObject().GetComponent<RocketView>();
    if (!view) {
        item.Dispose();
        throw std::logic_error("A weapon view template has no rocket view on its root");
    }
    view->SetModelId(id);
    view->SetTrajectory(trajectory);
    return *view;
}

const std::shared_ptr<Engine::Material>& RocketsViewRepository::TintFor(const glm::vec4& color) {
    auto& material = tints_[{color.r, color.g, color.b, color.a}];
    if (!material) {
        material = std::make_shared<Engine::Material>("Weapon", "Unit");
        material->SetColor(color);
    }
    return material;
}

}  // namespace Quorvel::Rockets::View
