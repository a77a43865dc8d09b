/*
 * Draws the parts of the diplomacy display: a button per superpower, the arcs of pacts, the
 * progress bar of talks and the HUD's row of dots. The widgets make no decisions about pacts:
 * callers pass in colours, distances and progress, while names and emblems are looked up by
 * superpower id through the reader. Init comes first, as it supplies the reader and the lookups
 * and, for the power button, records the indicator look that SetTreaty works from. In the summary
 * row, Setup builds the dots and dashes that UpdateWidget then colours.
 */
#include "UiImplementation/Widgets/DiplomacyWidgets.h"

#include <glm/gtc/quaternion.hpp>

#include "UITools/LocalizedText.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::UiImplementation {

namespace {

// Accepts null, so callers can pass the result of an expired lock directly.
void ShowPart(Engine::Component* part, bool show) {
    if (part && part->HasGameObject()) {
        part->GetGameObject().SetActive(show);
    }
}

// Compares the squared distance over all four channels, which allows for rounding but little more:
// a difference of 0.001 in one channel gives 0.000001, far above the limit, and counts as another
// colour.
bool SameColor(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec4 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}

}  // namespace

void DiplomacyPowerButton::Init(std::shared_ptr<const Superpowers::ISuperpowersReader> reader,
                                std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
                                std::shared_ptr<Engine::Localization::LocalizationManager> localization,
                                EmblemLookup emblems) {
    reader_ = std::move(reader);
    palette_ = std::move(palette);
    localization_ = std::move(localization);
    // -1 stands for no superpower yet; the language handler below skips the name until SetUp gives
    // an id.
    superpowerId_ = -1;
    // Records the indicator's colour and width as the look to return to, so Init has to run before
    // SetTreaty changes them.
    if (auto indicator = parts_.TreatyIndicator.lock()) {
        originalColor_ = indicator->Color();
        const auto* rect = indicator->HasGameObject()
                               ? indicator->GetGameObject().GetComponent<Engine::UI::RectTransform>()
                               : nullptr;
        originalSize_ = rect ? rect->Size().x : 0.0f;
    }
    // An empty lookup does not replace one given by an earlier Init.
    if (emblems) {
        emblems_ = std::move(emblems);
    }
    languageChanged_.Dispose();
    if (localization_) {
        languageChanged_ = localization_->LanguageChanged().Subscribe([this] {
            if (superpowerId_ >= 0) {
                ShowName();
            }
        });
    }
}

// Leaves the label as it is when the superpower or the label is not found. Without a localization
// the term itself is shown.
void DiplomacyPowerButton::ShowName() {
    const auto data = reader_ ? reader_->GetById(superpowerId_) : nullptr;
    auto name = parts_.PowerName.lock();
    if (!data || !name) {
        return;
    }
    const auto term = UITools::Localized(data->Name());
    name->SetText(localization_ ? localization_->GetTranslation(term) : term);
}

void DiplomacyPowerButton::SetUp(int superpowerId,
                                 std::function<void(int, const std::string&)> clickCallback) {
    superpowerId_ = superpowerId;
    const auto data = reader_ ? reader_->GetById(superpowerId) : nullptr;
    if (auto icon = parts_.PowerIcon.lock(); icon && data && emblems_) {
        icon->SetSprite(emblems_(data->Icon()));
    }
    // Comes before the button check, so the name is filled in even when there is no button to
    // click.
    ShowName();
    auto button = parts_.PowerButton.lock();
    if (!button) {
        return;
    }
    button->SetInteractable(true);
    // Ends the earlier click handler, so a second SetUp does not leave the button reporting two
    // superpowers.
    clicked_.Dispose();
    // The callback gets the name as the superpower's data holds it, not the translated label text,
    // so it does not depend on the language.
    const std::string name = data ? data->Name() : std::string();
    clicked_ = button->Clicked().Subscribe([superpowerId, name, callback = std::move(clickCallback)] {
        if (callback) {
            callback(superpowerId, name);
        }
    });
}

void DiplomacyPowerButton::SetTreaty(const Diplomacy::ITreaty* treaty, float laneDistance,
                                     const glm::vec4& color) {
    auto indicator = parts_.TreatyIndicator.lock();
    if (!indicator) {
        return;
    }
    indicator->SetColor(treaty ? color : originalColor_);
    if (auto* rect = indicator->HasGameObject()
                         ? indicator->GetGameObject().GetComponent<Engine::UI::RectTransform>()
                         : nullptr) {
        // Half the lane distance is added to the recorded width, not the current one, so repeated
        // calls do not add up: a width of 40 with distance 10 gives 45, and distance 0 brings back
        // 40.
        rect->SetSize({originalSize_ + laneDistance * 0.5f, rect->Size().y});
    }
}

void DiplomacyPowerButton::SetHighlighted(bool highlighted) {
    if (auto icon = parts_.PowerIcon.lock(); icon && palette_) {
        icon->SetColor(palette_->GetColor(highlighted ? parts_.FocusedColorId : parts_.ActiveColorId));
    }
}

void DiplomacyPowerButton::Kill() {
    // Zero distance and no treaty bring the indicator back to its recorded colour and width.
    SetTreaty(nullptr, 0.0f, glm::vec4(0.0f));
    if (auto icon = parts_.PowerIcon.lock()) {
        icon->SetSprite(parts_.DeadPowerSprite);
        if (palette_) {
            // Takes away the focus colour if the power was highlighted when it fell.
            icon->SetColor(palette_->GetColor(parts_.ActiveColorId));
        }
    }
    if (auto button = parts_.PowerButton.lock()) {
        // A later SetUp makes the button clickable again.
        button->SetInteractable(false);
    }
}

void TreatyMarker::Enable(float angle, float fill, const glm::vec4& color) {
    auto image = image_.lock();
    if (!image) {
        return;
    }
    ShowPart(image.get(), true);
    if (image->HasGameObject()) {
        // The angle comes in degrees and turns the image about the z axis, so 90 is a quarter
        // turn; it replaces the earlier rotation instead of adding to it.
        image->GetGameObject().GetTransform().SetRotation(
            glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(angle))));
    }
    image->SetFillAmount(fill);
    image->SetColor(color);
}

void TreatyMarker::SetSizeByLaneDistance(float laneDistance) {
    if (auto image = image_.lock(); image && image->HasGameObject()) {
        if (auto* rect = image->GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
            // The distance comes off both the current width and height: 200 by 200 with a distance
            // of 20 becomes 180 by 180.
            rect->SetSize(rect->Size() - glm::vec2(laneDistance));
        }
    }
    laneDistance_ = laneDistance;
}

void TreatyMarker::Disable() {
    // The temporary pointer from lock lives until the call returns, so the raw pointer stays valid
    // inside ShowPart.
    ShowPart(image_.lock().get(), false);
}

void NegotiationsWidget::Init(std::shared_ptr<const Superpowers::ISuperpowersReader> reader,
                              EmblemLookup emblems) {
    reader_ = std::move(reader);
    emblems_ = std::move(emblems);
    // The widget stays hidden until Show is called.
    Hide();
}

void NegotiationsWidget::Show(int ownSuperpowerId, int theirSuperpowerId) {
    // Gives null when the reader, the superpower or the lookup is missing; the null is still set
    // on the icon, so an emblem from earlier talks does not remain.
    const auto emblem = [this](int id) -> std::shared_ptr<const Engine::Sprite> {
        const auto data = reader_ ? reader_->GetById(id) : nullptr;
        return data && emblems_ ? emblems_(data->Icon()) : nullptr;
    };
    if (auto icon = ownPowerIcon_.lock()) {
        icon->SetSprite(emblem(ownSuperpowerId));
    }
    if (auto icon = targetPowerIcon_.lock()) {
        icon->SetSprite(emblem(theirSuperpowerId));
    }
    ShowPart(this, true);
}

void NegotiationsWidget::Progress(float progress) {
    if (auto bar = progress_.lock()) {
        bar->SetFillAmount(progress);
    }
}

void NegotiationsWidget::Hide() {
    ShowPart(this, false);
}

// The colours take effect at the next UpdateWidget; dots already drawn are not repainted here.
void DiplomacySummaryWidget::Init(const glm::vec4& noTreatyColor, const glm::vec4& deadColor) {
    defaultColor_ = noTreatyColor;
    deadColor_ = deadColor;
}

void DiplomacySummaryWidget::Setup(int superpowerCount) {
    Clear();
    if (!HasGameObject()) {
        return;
    }
    // Centres the row on x = 0. With the default shapes a step is 14 + 12 = 26, so three
    // superpowers put the dots at -26, 0 and 26 and the dashes at -13 and 13.
    const float step = shapes_.DotSize.x + shapes_.DashSize.x;
    const float first = -0.5f * step * static_cast<float>(superpowerCount > 0 ? superpowerCount - 1 : 0);
    const auto spawn = [this](const std::string& name, glm::vec2 size, float x) {
        auto object = GetGameObject().CreateChild(name);
        object->AddComponent<Engine::UI::RectTransform>(glm::vec2(x, 0.0f), size);
        auto* image = &object->AddComponent<Engine::UI::Image>();
        // Keeps the dots and dashes from catching pointer input meant for other elements.
        image->SetRaycastTarget(false);
        spawned_.push_back(std::move(object));
        return image;
    };
    for (int i = 0; i < superpowerCount; ++i) {
        const float x = first + step * static_cast<float>(i);
        if (i > 0) {
            // A dash goes in before each dot but the first, so dashes_[i - 1] joins dots i - 1 and
            // i, which UpdateWidget relies on. It stays transparent until coloured there.
            auto* dash = spawn("Dash", shapes_.DashSize, x - 0.5f * step);
            dash->SetColor(glm::vec4(0.0f));
            dashes_.push_back(dash);
        }
        dots_.push_back(spawn("Dot", shapes_.DotSize, x));
    }
}

// dots_ and dashes_ hold raw pointers to images owned by the spawned objects, so all three lists
// must be emptied together.
void DiplomacySummaryWidget::Clear() {
    for (const auto& object : spawned_) {
        object->Destroy();
    }
    spawned_.clear();
    dots_.clear();
    dashes_.clear();
}

void DiplomacySummaryWidget::UpdateWidget(const std::vector<glm::vec4>& colors, int aliveCount) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i]->SetColor(i < colors.size() ? colors[i] : defaultColor_);
    }
    // Dashes lit by an earlier update are cleared first, since that pact may have ended.
    for (auto* dash : dashes_) {
        dash->SetColor(glm::vec4(0.0f));
    }
    // Neighbours are joined by equal colours alone: red, red, blue lights the first dash red and
    // leaves the second transparent. Colours beyond the row are ignored.
    for (std::size_t i = 1; i < colors.size() && i - 1 < dashes_.size(); ++i) {
        if (SameColor(colors[i], colors[i - 1])) {
            dashes_[i - 1]->SetColor(colors[i]);
        }
    }
    // Runs last to overrule the colours above, and counts the fallen from the end of the row, so
    // the living must come first in `colors`. With 5 dots and 3 alive, dots 4 and 3 get the dead
    // colour. The signed index lets an empty row start at -1 and skip the loop.
    for (int i = static_cast<int>(dots_.size()) - 1; i >= aliveCount && i >= 0; --i) {
        dots_[static_cast<std::size_t>(i)]->SetColor(deadColor_);
    }
}

}  // namespace Quorvel::UiImplementation
