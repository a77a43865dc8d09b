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

    TileView(Engine::MeshFilter& countryMesh, Engine::MeshRenderer& countryRenderer, Engine::Animator& borderAnimator,
             Engine::MeshFilter* borderMesh)
        : _countryMesh(&countryMesh), _countryRenderer(&countryRenderer), _borderAnimator(&borderAnimator),
          _borderMeshFilter(borderMesh) {}

    // Injection, before the view wakes.
    void Init(std::shared_ptr<const CountryMaterialsCollection> materials);

    void SetColor(const glm::vec4& color) { SetColor(color, color); }
    // Nothing happens when the day colour is the one last written, whatever the night colour.
    void SetColor(const glm::vec4& color, const glm::vec4& nightColor);
    void SetIdentity(const glm::vec4& superpowerColor, const glm::vec4& superpowerNightColor, bool isCapital);
    // Throws std::out_of_range("state") for a value outside the enumeration.
    void SetState(CountryState state);
    void SetSelected(bool isSelected);
    void SetBusy(bool isBusy);
    void ToggleBorder(bool isVisible);
    void SetDravelCount(int rocketCount);

    Engine::MeshRenderer& Renderer() const { return *_countryRenderer; }
    const glm::vec4& LastColor() const { return _lastColor; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    const std::shared_ptr<Engine::Material>& NationMaterial() const;

    Engine::MeshFilter* _countryMesh;
    Engine::MeshRenderer* _countryRenderer;
    Engine::Animator* _borderAnimator;
    Engine::MeshFilter* _borderMeshFilter;
    std::shared_ptr<const CountryMaterialsCollection> _materials;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::vector<glm::vec4> _colors;
    std::vector<glm::vec4> _nightColors;
    std::shared_ptr<Engine::Mesh> _borderMesh;
    std::vector<glm::vec4> _borderColors;
    Engine::MaterialPropertyBlock _propertyBlock;
    glm::vec4 _superpowerColor{0.0f};
    glm::vec4 _superpowerNightColor{0.0f};
    glm::vec4 _busyColor{0.0f};
    bool _isCapital = false;
    glm::vec4 _lastColor{0.0f, 0.0f, 0.0f, 1.0f};
    CountryState _currentState = CountryState::Free;
};

}  // namespace Quorvel::Countries::Visuals
