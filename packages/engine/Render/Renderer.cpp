/*
 * Keeps the shared live list in step with each renderer, joining it on enable and leaving it on
 * disable.
 */
#include "engine/Render/Renderer.h"

namespace Quorvel::Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        // Only the first slot changes; the materials of further sub-meshes stay.
        materials_.front() = std::move(material);
    }
}

const std::vector<Renderer*>& Renderer::ActiveRenderers() {
    return LiveList<Renderer>::Items();
}

void Renderer::OnEnable() {
    live_.Join(this);
}

void Renderer::OnDisable() {
    live_.Leave();
}

}  // namespace Quorvel::Engine
