/*
 * Draws a tile by writing colours into its mesh and swapping its renderer's shared material. Init
 * must come first, as it supplies the materials and sizes the buffers that SetColor fills.
 * SetIdentity stores the owner's day, night and busy colours, and SetState chooses colours and
 * material for the state. Selection and busy are looks laid over that state, and turning either
 * off goes back through SetState.
 */
#include "Countries/Visuals/TileView.h"

#include <stdexcept>

#include "VisualEffects/ShaderIDs.h"

namespace Quorvel::Countries::Visuals {

namespace {

const glm::vec4 Transparent(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

int TileView::BorderVisibleProperty() {
    // The name is hashed on the first call and the id reused by every tile.
    static const int id = Engine::Animator::StringToHash(BORDER_VISIBLE);
    return id;
}

void TileView::Init(std::shared_ptr<const CountryMaterialsCollection> materials) {
    materials_ = std::move(materials);
    mesh_ = countryMesh_->SharedMesh();
    // A missing mesh gives empty buffers, and SetColor then skips the upload.
    const std::size_t vertices = mesh_ ? mesh_->VertexCount() : 0u;
    colors_.assign(vertices, glm::vec4(0.0f));
    nightColors_.assign(vertices, glm::vec4(0.0f));
}

void TileView::Awake() {
    propertyBlock_ = Engine::MaterialPropertyBlock();
    // Opaque black differs from Transparent in alpha, so the next line really writes the mesh.
    // Starting from Transparent, SetColor would return early and leave the mesh's old colours in
    // place.
    lastColor_ = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    SetColor(Transparent, Transparent);
    if (materials_) {
        SetMaterial(materials_->CountryMaterial());
    }
    borderMesh_ = borderMeshFilter_ ? borderMeshFilter_->SharedMesh() : nullptr;
    borderColors_.assign(borderMesh_ ? borderMesh_->VertexCount() : 0u, glm::vec4(0.0f));
}

void TileView::OnDestroy() {
    SetColor(Transparent, Transparent);
}

void TileView::SetColor(const glm::vec4& color, const glm::vec4& nightColor) {
    const glm::vec4 d = color - lastColor_;
    // Compares the squared distance, so the limit is a distance of 0.00001: a change of 0.001 in
    // one channel gives 0.000001 and is written.
    if (d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f) {
        return;
    }
    lastColor_ = color;
    std::fill(colors_.begin(), colors_.end(), color);
    std::fill(nightColors_.begin(), nightColors_.end(), nightColor);
    if (mesh_) {
        mesh_->SetColors(colors_);
        mesh_->SetUv1(nightColors_);
    }
}

void TileView::SetIdentity(const glm::vec4& superpowerColor, const glm::vec4& superpowerNightColor,
                           bool isCapital) {
    SetColor(superpowerColor, superpowerNightColor);
    if (borderMesh_) {
        std::fill(borderColors_.begin(), borderColors_.end(), superpowerColor);
        borderMesh_->SetColors(borderColors_);
    }
    // A capital with a factor of 1.2 turns a channel of 0.5 into 0.6; other nations, or a view
    // without materials, keep their colours.
    const float l = isCapital && materials_ ? materials_->CapitalLighten() : 1.0f;
    superpowerNightColor_ = glm::vec4(superpowerNightColor.r * l, superpowerNightColor.g * l,
                                      superpowerNightColor.b * l, superpowerNightColor.a);
    superpowerColor_ =
        glm::vec4(superpowerColor.r * l, superpowerColor.g * l, superpowerColor.b * l, superpowerColor.a);
    isCapital_ = isCapital;
    const float darken = materials_ ? materials_->BusyDarken() : 1.0f;
    // Derived from the colour passed in, not the lightened one, so a busy capital is darkened from
    // its plain colour.
    busyColor_ = glm::vec4(superpowerColor.r * darken, superpowerColor.g * darken, superpowerColor.b * darken,
                           superpowerColor.a);
    // In other states the stored colours are picked up by the next SetState(Nation).
    if (currentState_ == CountryState::Nation) {
        SetState(currentState_);
    }
}

const std::shared_ptr<Engine::Material>& TileView::NationMaterial() const {
    return isCapital_ ? materials_->CapitalMaterial() : materials_->CountryMaterial();
}

void TileView::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    countryRenderer_->SetSharedMaterial(material);
}

void TileView::SetState(CountryState state) {
    // Checked before currentState_ changes, so a throw leaves the tile as it was.
    if (!Quor::QuorUtilities::DataUtilities::EnumUtils::IsDefined(state)) {
        throw std::out_of_range("state");
    }
    currentState_ = state;
    switch (state) {
        case CountryState::Free:
            SetColor(Transparent, Transparent);
            SetMaterial(materials_->CountryMaterial());
            break;
        case CountryState::Nation:
            SetColor(superpowerColor_, superpowerNightColor_);
            SetMaterial(NationMaterial());
            break;
        case CountryState::Destroyed:
            SetColor(Transparent);
            SetMaterial(materials_->DestroyedMaterial());
            break;
        case CountryState::DirtyBomb:
            SetColor(Transparent);
            SetMaterial(materials_->DirtyBombMaterial());
            break;
        case CountryState::Cobalt:
            SetColor(Transparent);
            SetMaterial(materials_->CobaltMaterial());
            break;
    }
}

void TileView::SetSelected(bool isSelected) {
    // Selecting swaps only the material; colours and currentState_ stay, which is what lets
    // deselecting restore the tile.
    if (isSelected) {
        SetMaterial(materials_->SelectedMaterial());
    } else {
        SetState(currentState_);
    }
}

void TileView::SetBusy(bool isBusy) {
    if (isBusy) {
        // The busy colour serves for both day and night.
        SetColor(busyColor_, busyColor_);
        SetMaterial(NationMaterial());
    } else {
        SetState(currentState_);
    }
}

void TileView::ToggleBorder(bool isVisible) {
    borderAnimator_->SetBool(BorderVisibleProperty(), isVisible);
}

void TileView::SetDravelCount(int rocketCount) {
    // Reads the renderer's block first, so that other values in it are kept when the whole block
    // is written back.
    countryRenderer_->GetPropertyBlock(propertyBlock_);
    propertyBlock_.SetFloat(VisualEffects::ShaderIDs::DRRocketCount(), static_cast<float>(rocketCount));
    countryRenderer_->SetPropertyBlock(propertyBlock_);
}

}  // namespace Quorvel::Countries::Visuals
