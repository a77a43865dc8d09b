#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include <glm/vec4.hpp>

#include "Easings/Easing.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "engine/Render/Material.h"

namespace Quorvel::Rockets::View {

// Hands out rocket views from the weapon view pools, set up with their model's id and path and
// tinted with their owner's colour; ready when the pools are.
class RocketsViewRepository {
public:
    explicit RocketsViewRepository(std::shared_ptr<WeaponViewRepository> views) : views_(std::move(views)) {}

    bool IsReady() const { return views_->IsReady(); }
    Quor::Reactive::Subscription Subscribe(std::function<void()> onReady) {
        return views_->Subscribe(std::move(onReady));
    }

    // Throws as WeaponViewRepository::Create does, and std::logic_error for a template whose root
    // has no RocketView.
    RocketView& Create(int id, const WeaponTypeLevel& typeLevel, const Easings::Easing& trajectory);
    // One material per owner colour (a lighter shade of it), shared by every view of that colour.
    const std::shared_ptr<Engine::Material>& TintFor(const glm::vec4& color);

    WeaponViewRepository& Views() { return *views_; }

    // The view a model is shown by now, or null.
    RocketView* ViewOf(int modelId) const;
    void Forget(int modelId, const RocketView* view);
    template <class F>
    void ForEachShown(F&& f) const {
        for (const auto& [id, handle] : shown_) {
            if (auto* view = ViewOf(id)) {
                f(*view);
            }
        }
    }

private:
    std::shared_ptr<WeaponViewRepository> views_;
    std::map<std::array<float, 4>, std::shared_ptr<Engine::Material>> tints_;
    std::unordered_map<int, std::weak_ptr<Engine::Component>> shown_;
};

}  // namespace Quorvel::Rockets::View
