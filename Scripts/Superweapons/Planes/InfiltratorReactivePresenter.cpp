/*
 * Shows a view for each infiltrator pod in the storage for as long as the pod stays there. The
 * Added handler takes a view from the factory and files it under the pod's id; the Removed handler
 * finds it by that id and disposes it. Dispose ends both handlers before it gives back the
 * remaining views.
 */
#include "Superweapons/Planes/InfiltratorReactivePresenter.h"

#include <utility>

#include <glm/geometric.hpp>

#include "reactive/Event.h"

namespace Quorvel::Superweapons::Planes {

InfiltratorReactivePresenter::InfiltratorReactivePresenter(const std::shared_ptr<PodStorage>& pods,
                                                           std::shared_ptr<IPodViewFactory> views)
    : factory_(std::move(views)) {
    if (!factory_) {
        return;
    }
    storage_ += pods->Added().Subscribe(
        [this](const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod) {
            if (!pod || pod->SpawnType() != SpatialTargetActions::SpawnType::InfiltratorPod) {
                return;
            }
            auto view = factory_->Create();
            // No entry is stored without a view, so the removal handler can use what it finds
            // directly.
            if (!view) {
                return;
            }
            // A pod at (0, 0, 5) gets the up axis (0, 0, 1). Near the centre there is no direction
            // to normalize, so a zero vector is passed.
            const glm::vec3 at = pod->Start();
            // Away from the globe's centre.
            view->Place(at, glm::length(at) > 0.00001f ? glm::normalize(at) : glm::vec3(0.0f));
            views_[pod->Id()] = std::move(view);
        });
    storage_ += pods->Removed().Subscribe(
        [this](const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod) {
            const auto it = views_.find(pod->Id());
            if (it == views_.end()) {
                return;
            }
            auto view = std::move(it->second);
            // Erased before the view is disposed, so the map never holds a disposed view.
            views_.erase(it);
            view->Dispose();
        });
}

void InfiltratorReactivePresenter::Dispose() {
    storage_.Dispose();
    auto views = std::move(views_);
    // A moved-from container is not guaranteed to be empty, so it is cleared; a second Dispose
    // then finds no views.
    views_.clear();
    for (auto& [id, view] : views) {
        view->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::Planes
