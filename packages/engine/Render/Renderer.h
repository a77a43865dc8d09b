#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Bounds.h"
#include "engine/Render/LiveList.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Engine {

// The base of everything drawn: shared materials (one per sub-mesh), a per-renderer
// property block and a sorting order among transparent renderers. A renderer that is
// enabled on an active object of a loaded scene is in ActiveRenderers, in the order it
// became live. Main thread only.
class Renderer : public Component {
public:
    enum class Kind { Mesh, Line, Sprite, Particles, Trail };

    virtual Kind GetKind() const = 0;
    // The bounds in world space.
    virtual Bounds WorldBounds() const = 0;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    std::shared_ptr<Material> SharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    // Replaces the first material (adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    static const std::vector<Renderer*>& ActiveRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    MaterialPropertyBlock block_;
    int sortingOrder_ = 0;
    LiveList<Renderer>::Membership live_;
};

}  // namespace Quorvel::Engine
