#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "UiImplementation/RadialUi/IRadialUiSounds.h"
#include "UiImplementation/RadialUi/RadialUiButton.h"
#include "UiImplementation/RadialUi/RadialUiData.h"
#include "UiImplementation/RadialUi/RadialUiPositioner.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ColorBlock.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Engine {
class Camera;
class LineRenderer;
}  // namespace Quorvel::Engine
namespace Quorvel::Engine::Localization {
class LocalizationManager;
}
namespace Quorvel::Engine::UI {
class Font;
class FontFamily;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::UiImplementation::RadialUi {

// The ring of option buttons over the selected nation, on a world-space canvas that floats
// above the country and faces out from the globe. Buttons come from a pool, fly out one
// after the other when it opens and back in when it closes; the rings behind them grow and
// shrink (or stay, locked, while an attack or an expansion is aimed); its size follows the
// camera's distance. Everything runs in real time.
class RadialUiView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    using Pool = Engine::Pooling::ComponentPool<RadialUiButton>;
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
        std::shared_ptr<Engine::FrameLoop> Frames;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<IRadialUiSounds> Sounds;
        std::shared_ptr<Hotkeys::IHotkeyMonitor> Hotkeys;
        std::shared_ptr<GlobeInput::UIInput> Input;
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        std::shared_ptr<const Engine::UI::FontFamily> Font;
        std::shared_ptr<const Engine::UI::Font> IconFont;
        // The main camera's distance from the globe's centre at the closest and the farthest zoom.
        glm::vec2 CameraDistanceRange{8.0f, 25.0f};
    };

    // The look, from the palette.
    struct Colors {
        glm::vec4 Disc{1.0f};
        glm::vec4 Icon{1.0f};
        glm::vec4 Text{1.0f};
        glm::vec4 Ring{1.0f, 1.0f, 1.0f, 0.6f};
        Engine::UI::ColorBlock Button;
    };

    explicit RadialUiView(RadialMenuSettings settings);
    ~RadialUiView() override;

    // Makes the menu's object (canvas, rings) under `parent`, hidden, and initializes it.
    static RadialUiView& Build(Engine::GameObject& parent, RadialMenuSettings settings, Services services,
                               Colors colors);

    void SetVisibility(bool isVisible, const Nations::INation* shownNation);
    void UpdateAvailableActions(const std::vector<std::string>& availableActions);
    void Refresh();
    void HideRings();
    void BlockClosingRings() { lockRings_ = true; }

    bool IsVisible() const { return isVisible_; }
    bool RingsAnimating() const;
    float RingsScale() const;
    const std::vector<RadialUiButton*>& UsedButtons() const { return usedButtons_; }
    const std::vector<RadialUiButtonData>& CurrentOptions() const { return currentOptions_; }
    const RadialUiPositioner& Positioner() const { return positioner_; }
    std::size_t PooledButtons() const { return pool_ ? pool_->FreeCount() : 0; }
    // Buttons still flying in after a close, before they go back to the pool.
    std::size_t ClosingButtons() const { return closing_.size(); }

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 10; }

private:
    void Init(Services services, Engine::GameObject& rings);
    RadialUiButton& SpawnButton(const glm::vec3& position, const RadialUiButtonData& data, int delay);
    void CloseButton(RadialUiButton& button);
    void CloseWithoutAnimation();
    void AnimateRings(float from, float to);
    Engine::Routine RingsAnimation(float from, float to);
    void SetRingsScale(float scale);
    const RadialUiButtonData* FirstEntry(const std::string& action) const;
    int IndexOfAvailable(const std::string& action) const;
    void PlaySound(RadialUiSound sound);

    RadialMenuSettings settings_;
    RadialUiPositioner positioner_;
    std::shared_ptr<const RadialButtonAnimationData> animation_;
    Services services_;
    Colors colors_;
    std::unique_ptr<Pool> pool_;
    Engine::GameObject* rings_ = nullptr;
    bool isVisible_ = false;
    bool lockRings_ = false;
    bool subscribed_ = false;
    std::int64_t ringsAnimationId_ = 0;
    std::vector<RadialUiButton*> usedButtons_;
    std::vector<std::pair<RadialUiButton*, Quor::Reactive::Subscription>> closing_;
    std::vector<std::string> oldActions_;
    std::vector<RadialUiButtonData> currentOptions_;
    std::vector<std::string> availableActions_;
};

// Keeps a ring's line as thick, relative to the menu, as the menu is large.
class CircleWidthBehaviour final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    CircleWidthBehaviour(float width, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                         const Engine::GameObject* radialMenu)
        : width_(width), loop_(std::move(loop)), radialMenu_(radialMenu) {}
    ~CircleWidthBehaviour() override;
    void OnUpdate(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float width_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    const Engine::GameObject* radialMenu_;
};

}  // namespace Quorvel::UiImplementation::RadialUi
