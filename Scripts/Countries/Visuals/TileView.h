#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "Countries/CountryState.h"
#include "Countries/Visuals/CountryMaterialsCollection.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Countries::Visuals {

// Draws one country tile: the owner's colours written into the tile mesh (day colour in the
// vertex colours, night colour in texture channel 1), the material of the country's state,
// the busy darkening, the selection, the border animation and the Dravel count.
class TileView final : public Engine::Component {
public:
    static constexpr const char* BORDER_VISIBLE = "IsVisible";
    static int BorderVisibleProperty();

    TileView(Engine::MeshFilter& countryMesh, Engine::MeshRenderer& countryRenderer,
             Engine::Animator& borderAnimator, Engine::MeshFilter* borderMesh)
        : countryMesh_(&countryMesh),
          countryRenderer_(&countryRenderer),
          borderAnimator_(&borderAnimator),
          borderMeshFilter_(borderMesh) {}

    // Injection, before the view wakes.
    void Init(std::shared_ptr<const CountryMaterialsCollection> materials);

    void SetColor(const glm::vec4& color) { SetColor(color, color); }
    // Nothing happens when the day colour is the one last written, whatever the night colour.
    void SetColor(const glm::vec4& color, const glm::vec4& nightColor);
    // A tile that already shows a nation takes the new identity's look at once: a loaded match
    // announces its countries, in their saved state, before their nations (neither busy nor
    // selected yet).
    void SetIdentity(const glm::vec4& superpowerColor, const glm::vec4& superpowerNightColor, bool isCapital);
    // Throws std::out_of_range("state") for a value outside the enumeration.
    void SetState(CountryState state);
    void SetSelected(bool isSelected);
    void SetBusy(bool isBusy);
    void ToggleBorder(bool isVisible);
    void SetDravelCount(int rocketCount);

    Engine::MeshRenderer& Renderer() const { return *countryRenderer_; }
    const glm::vec4& LastColor() const { return lastColor_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    const std::shared_ptr<Engine::Material>& NationMaterial() const;

    Engine::MeshFilter* countryMesh_;
    Engine::MeshRenderer* countryRenderer_;
    Engine::Animator* borderAnimator_;
    Engine::MeshFilter* borderMeshFilter_;
    std::shared_ptr<const CountryMaterialsCollection> materials_;
    std::shared_ptr<Engine::Mesh> mesh_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec4> nightColors_;
    std::shared_ptr<Engine::Mesh> borderMesh_;
    std::vector<glm::vec4> borderColors_;
    Engine::MaterialPropertyBlock propertyBlock_;
    glm::vec4 superpowerColor_{0.0f};
    glm::vec4 superpowerNightColor_{0.0f};
    glm::vec4 busyColor_{0.0f};
    bool isCapital_ = false;
    glm::vec4 lastColor_{0.0f, 0.0f, 0.0f, 1.0f};
    CountryState currentState_ = CountryState::Free;
};

}  // namespace Quorvel::Countries::Visuals
