#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "Superpowers/ISuperpowersReader.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "reactive/Subscription.h"

namespace Quorvel::Diplomacy {
class ITreaty;
}

namespace Quorvel::UiImplementation {

// Finds a superpower's emblem by its sprite name (null when there is none).
using EmblemLookup = std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)>;

// A superpower's button on the diplomacy circle: its emblem and name, a pact indicator whose
// colour and width show the pact it is in.
class DiplomacyPowerButton final : public Engine::Component {
public:
    struct Parts {
        std::weak_ptr<Engine::UI::Button> PowerButton;
        std::weak_ptr<Engine::UI::Image> PowerIcon;
        std::weak_ptr<Engine::UI::Label> PowerName;
        std::weak_ptr<Engine::UI::Image> TreatyIndicator;
        float Angle = 0.0f;
        std::string ActiveColorId;
        std::string FocusedColorId;
        std::shared_ptr<const Engine::Sprite> DeadPowerSprite;
    };
    explicit DiplomacyPowerButton(Parts parts) : parts_(std::move(parts)) {}

    void Init(std::shared_ptr<const Superpowers::ISuperpowersReader> reader,
              std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
              std::shared_ptr<Engine::Localization::LocalizationManager> localization,
              EmblemLookup emblems = {});
    void SetUp(int superpowerId, std::function<void(int, const std::string&)> clickCallback);
    // No treaty: the indicator's own colour, whatever colour is passed.
    void SetTreaty(const Diplomacy::ITreaty* treaty, float laneDistance, const glm::vec4& color);
    void SetHighlighted(bool highlighted);
    void Kill();
    float Angle() const { return parts_.Angle; }
    int SuperpowerId() const { return superpowerId_; }

protected:
    void OnDestroy() override { languageChanged_.Dispose(); }

private:
    void ShowName();

    Parts parts_;
    int superpowerId_ = -1;
    std::shared_ptr<const Superpowers::ISuperpowersReader> reader_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    EmblemLookup emblems_;
    glm::vec4 originalColor_{1.0f};
    float originalSize_ = 0.0f;
    Quor::Reactive::Subscription languageChanged_;
    Quor::Reactive::Subscription clicked_;
};

// An arc marker drawing a pact's lane between its members.
class TreatyMarker final : public Engine::Component {
public:
    explicit TreatyMarker(std::weak_ptr<Engine::UI::Image> image) : image_(std::move(image)) {}
    void Enable(float angle, float fill, const glm::vec4& color);
    void SetSizeByLaneDistance(float laneDistance);
    void Disable();
    float LaneDistance() const { return laneDistance_; }

private:
    std::weak_ptr<Engine::UI::Image> image_;
    float laneDistance_ = 0.0f;
};

// The progress bar of talks under way, with the two sides' emblems.
class NegotiationsWidget final : public Engine::Component {
public:
    NegotiationsWidget(std::weak_ptr<Engine::UI::Image> ownPowerIcon,
                       std::weak_ptr<Engine::UI::Image> targetPowerIcon,
                       std::weak_ptr<Engine::UI::Image> progress)
        : ownPowerIcon_(std::move(ownPowerIcon)),
          targetPowerIcon_(std::move(targetPowerIcon)),
          progress_(std::move(progress)) {}
    void Init(std::shared_ptr<const Superpowers::ISuperpowersReader> reader, EmblemLookup emblems = {});
    void Show(int ownSuperpowerId, int theirSuperpowerId);
    void Progress(float progress);
    void Hide();

private:
    std::weak_ptr<Engine::UI::Image> ownPowerIcon_;
    std::weak_ptr<Engine::UI::Image> targetPowerIcon_;
    std::weak_ptr<Engine::UI::Image> progress_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> reader_;
    EmblemLookup emblems_;
};

// The HUD's row of dots (one per superpower) and dashes between them: a dash takes the pact
// colour of two neighbours in the same pact; fallen superpowers' dots show the dead colour.
class DiplomacySummaryWidget final : public Engine::Component {
public:
    struct Shapes {
        glm::vec2 DotSize{14.0f, 14.0f};
        glm::vec2 DashSize{12.0f, 4.0f};
    };
    DiplomacySummaryWidget() = default;
    explicit DiplomacySummaryWidget(Shapes shapes) : shapes_(shapes) {}

    // The colours of no pact and of a fallen superpower.
    void Init(const glm::vec4& noTreatyColor, const glm::vec4& deadColor);
    void Setup(int superpowerCount);
    void Clear();
    void UpdateWidget(const std::vector<glm::vec4>& colors, int aliveCount);

    const std::vector<Engine::UI::Image*>& Dots() const { return dots_; }
    const std::vector<Engine::UI::Image*>& Dashes() const { return dashes_; }

private:
    Shapes shapes_;
    glm::vec4 defaultColor_{1.0f};
    glm::vec4 deadColor_{0.3f, 0.3f, 0.3f, 1.0f};
    std::vector<Engine::UI::Image*> dots_;
    std::vector<Engine::UI::Image*> dashes_;
    std::vector<std::shared_ptr<Engine::GameObject>> spawned_;
};

}  // namespace Quorvel::UiImplementation
