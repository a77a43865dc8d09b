#include "Countries/Visuals/TileView.h"

#include <stdexcept>

#include "VisualEffects/ShaderIDs.h"

namespace Quorvel::Countries::Visuals {

namespace {

const glm::vec4 Transparent(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

int TileView::BorderVisibleProperty() {
    static const int id = Engine::Animator::StringToHash(BORDER_VISIBLE);
    return id;
}

void TileView::Init(std::shared_ptr<const CountryMaterialsCollection> materials) {
    _materials = std::move(materials);
    _mesh = _countryMesh->SharedMesh();
    const std::size_t vertices = _mesh ? _mesh->VertexCount() : 0u;
    _colors.assign(vertices, glm::vec4(0.0f));
    _nightColors.assign(vertices, glm::vec4(0.0f));
}

void TileView::Awake() {
    _propertyBlock = Engine::MaterialPropertyBlock();
    _lastColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    SetColor(Transparent, Transparent);
    if (_materials) {
        SetMaterial(_materials->CountryMaterial());
    }
    _borderMesh = _borderMeshFilter ? _borderMeshFilter->SharedMesh() : nullptr;
    _borderColors.assign(_borderMesh ? _borderMesh->VertexCount() : 0u, glm::vec4(0.0f));
}

void TileView::OnDestroy() { SetColor(Transparent, Transparent); }

void TileView::SetColor(const glm::vec4& color, const glm::vec4& nightColor) {
    const glm::vec4 d = color - _lastColor;
    if (d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f) {
        return;
    }
    _lastColor = color;
    std::fill(_colors.begin(), _colors.end(), color);
    std::fill(_nightColors.begin(), _nightColors.end(), nightColor);
    if (_mesh) {
        _mesh->SetColors(_colors);
        _mesh->SetUv1(_nightColors);
    }
}

void TileView::SetIdentity(const glm::vec4& superpowerColor, const glm::vec4& superpowerNightColor, bool isCapital) {
    SetColor(superpowerColor, superpowerNightColor);
    if (_borderMesh) {
        std::fill(_borderColors.begin(), _borderColors.end(), superpowerColor);
        _borderMesh->SetColors(_borderColors);
    }
    const float l = isCapital && _materials ? _materials->CapitalLighten() : 1.0f;
    _superpowerNightColor =
        glm::vec4(superpowerNightColor.r * l, superpowerNightColor.g * l, superpowerNightColor.b * l, superpowerNightColor.a);
    _superpowerColor = glm::vec4(superpowerColor.r * l, superpowerColor.g * l, superpowerColor.b * l, superpowerColor.a);
    _isCapital = isCapital;
    const float darken = _materials ? _materials->BusyDarken() : 1.0f;
    _busyColor = glm::vec4(superpowerColor.r * darken, superpowerColor.g * darken, superpowerColor.b * darken,
                           superpowerColor.a);
}

const std::shared_ptr<Engine::Material>& TileView::NationMaterial() const {
    return _isCapital ? _materials->CapitalMaterial() : _materials->CountryMaterial();
}

void TileView::SetMaterial(const std::shared_ptr<Engine::Material>& material) { _countryRenderer->SetSharedMaterial(material); }

void TileView::SetState(CountryState state) {
    if (!Quor::QuorUtilities::DataUtilities::EnumUtils::IsDefined(state)) {
        throw std::out_of_range("state");
    }
    _currentState = state;
    switch (state) {
        case CountryState::Free:
            SetColor(Transparent, Transparent);
            SetMaterial(_materials->CountryMaterial());
            break;
        case CountryState::Nation:
            SetColor(_superpowerColor, _superpowerNightColor);
            SetMaterial(NationMaterial());
            break;
        case CountryState::Destroyed:
            SetColor(Transparent);
            SetMaterial(_materials->DestroyedMaterial());
            break;
        case CountryState::DirtyBomb:
            SetColor(Transparent);
            SetMaterial(_materials->DirtyBombMaterial());
            break;
        case CountryState::Cobalt:
            SetColor(Transparent);
            SetMaterial(_materials->CobaltMaterial());
            break;
    }
}

void TileView::SetSelected(bool isSelected) {
    if (isSelected) {
        SetMaterial(_materials->SelectedMaterial());
    } else {
        SetState(_currentState);
    }
}

void TileView::SetBusy(bool isBusy) {
    if (isBusy) {
        SetColor(_busyColor, _busyColor);
        SetMaterial(NationMaterial());
    } else {
        SetState(_currentState);
    }
}

void TileView::ToggleBorder(bool isVisible) { _borderAnimator->SetBool(BorderVisibleProperty(), isVisible); }

void TileView::SetDravelCount(int rocketCount) {
    _countryRenderer->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetFloat(VisualEffects::ShaderIDs::DRRocketCount(), static_cast<float>(rocketCount));
    _countryRenderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace Quorvel::Countries::Visuals
