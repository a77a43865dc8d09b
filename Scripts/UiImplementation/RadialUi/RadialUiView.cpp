/*
 * Opens, refreshes and closes the ring of option buttons, and animates the rings drawn behind it.
 * Build assembles the scene objects and hands them to Init, which must run before a button can be
 * spawned because it creates the pool. UpdateAvailableActions only stores the options;
 * SetVisibility and Refresh turn them into pooled buttons held in usedButtons_. A closing button
 * moves from usedButtons_ to closing_ and reaches the pool once its animation ends. While the menu
 * is open, the loop calls OnUpdate to scale it by camera distance, and the ring lines take their
 * width from that scale.
 */
#include "UiImplementation/RadialUi/RadialUiView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "Countries/ICountry.h"
#include "Nations/INation.h"
#include "UITools/LocalizedText.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation::RadialUi {

using Utilities::Logging::QuorLog;

namespace {

RadialUiButton& BuildButton(Engine::GameObject& parent, const RadialMenuSettings& settings,
                            const RadialUiView::Services& services, const RadialUiView::Colors& colors) {
    using namespace Engine::UI;
    auto object = parent.CreateChild("RadialButton");
    RadialUiButton::Parts parts;
    parts.Rect = &object->AddComponent<RectTransform>(glm::vec2(0.0f), settings.ButtonSize);
    parts.Circle = &object->AddComponent<Image>();
    parts.Circle->SetColor(colors.Disc);
    parts.Button = &object->AddComponent<Button>();
    parts.Button->SetTargetGraphic(parts.Circle);
    parts.Button->SetColors(colors.Button);

    auto icon = object->CreateChild("Icon");
    icon->AddComponent<RectTransform>(glm::vec2(0.0f, settings.ButtonSize.y * 0.12f), settings.ButtonSize);
    parts.Icon = &icon->AddComponent<Label>();
    parts.Icon->SetFont(services.IconFont);
    parts.Icon->SetFontSize(settings.IconSize);
    parts.Icon->SetColor(colors.Icon);

    auto text = object->CreateChild("Label");
    text->AddComponent<RectTransform>(glm::vec2(0.0f, -settings.ButtonSize.y * 0.26f),
                                      glm::vec2(settings.ButtonSize.x * 2.2f, settings.LabelSize * 1.4f));
    auto& label = text->AddComponent<Label>();
    label.SetFontFamily(services.Font);
    label.SetFontSize(settings.LabelSize);
    label.SetColor(colors.Text);
    // Given its option's term when it opens; until then the first button's.
    parts.Text = &text->AddComponent<UITools::LocalizedText>(settings.Buttons.empty()
                                                                 ? std::string("Tabellenblatt1/Radial_Attack")
                                                                 : settings.Buttons.front().ActionName,
                                                             services.Localization);
    // Switched off before the button component is added, so a fresh button stays hidden until it
    // is opened.
    object->SetActive(false);
    return object->AddComponent<RadialUiButton>(parts, settings.ButtonScale);
}

}  // namespace

// The positioner and the animation data read settings_, not the parameter, which has been moved
// from by then. settings_ must therefore stay declared before them in the class.
RadialUiView::RadialUiView(RadialMenuSettings settings)
    : settings_(std::move(settings)),
      positioner_(settings_.FirstOptionAngle, settings_.MenuRadius, settings_.GlobeOffset),
      animation_(std::make_shared<const RadialButtonAnimationData>(settings_.Animation)) {}

// The loop holds a reference to this view and the ring coroutine runs on its members, so both must
// let go before the members are destroyed.
RadialUiView::~RadialUiView() {
    if (services_.Loop) {
        services_.Loop->Detach(*this);
    }
    if (services_.Routines && ringsAnimationId_ != 0) {
        services_.Routines->Stop(ringsAnimationId_);
    }
}

RadialUiView& RadialUiView::Build(Engine::GameObject& parent, RadialMenuSettings settings, Services services,
                                  Colors colors) {
    auto object = parent.CreateChild("RadialMenu");
    // With a radius of 100 and buttons 40 wide the canvas is 280 across, one button width beyond
    // the radius on each side.
    const float size = settings.MenuRadius * 2.0f + settings.ButtonSize.x * 2.0f;
    object->AddComponent<Engine::UI::Canvas>(Engine::UI::Canvas::RenderMode::WorldSpace).SetSortingOrder(50);
    object->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f), glm::vec2(size));
    auto rings = object->CreateChild("Rings");
    // One material serves all the rings; each ring's own colour and width are set on its renderer.
    auto material = std::make_shared<Engine::Material>("RadialRing", "Line");
    material->SetColor(glm::vec4(1.0f));
    material->SetRenderQueue(Engine::Material::TransparentQueue);
    for (std::size_t i = 0; i < settings.Rings.size(); ++i) {
        const auto& ring = settings.Rings[i];
        auto line = rings->CreateChild("Ring " + std::to_string(i));
        auto& renderer = line->AddComponent<Engine::LineRenderer>();
        renderer.SetSharedMaterial(material);
        renderer.SetUseWorldSpace(false);
        renderer.SetColors(colors.Ring, colors.Ring);
        renderer.SetWidth(ring.Width);
        // Drawn once: the last two points repeat the first two, so the ribbon closes.
        const int count = ring.Resolution + 2;
        if (count > 0 && ring.Resolution > 0) {
            renderer.SetPositionCount(count);
            for (int p = 0; p < count; ++p) {
                // With a resolution of 4, the six points lie at 0, 90, 180, 270, 360 and 450
                // degrees.
                const float a = static_cast<float>(p) * 2.0f * std::numbers::pi_v<float> /
                                static_cast<float>(ring.Resolution);
                renderer.SetPosition(p,
                                     glm::vec3(std::cos(a) * ring.Radius, std::sin(a) * ring.Radius, 0.0f));
            }
        }
        // The behaviour gets the menu's root object, because that is the one OnUpdate scales; the
        // "Rings" child carries only the opening and closing scale.
        line->AddComponent<CircleWidthBehaviour>(ring.Width, services.Loop, object.get());
    }
    // Settings are moved only here, and services in Init below, because the ring loop above still
    // reads both.
    auto& view = object->AddComponent<RadialUiView>(std::move(settings));
    view.colors_ = colors;
    view.Init(std::move(services), *rings);
    return view;
}

// Starts the rings at scale zero, so nothing shows before the first opening. The pool's factory
// captures this view and reads settings_, services_ and colors_ whenever it makes a button, so
// these must be in place before the first spawn.
void RadialUiView::Init(Services services, Engine::GameObject& rings) {
    services_ = std::move(services);
    if (!services_.Sounds) {
        services_.Sounds = std::make_shared<SilentRadialUiSounds>();
    }
    rings_ = &rings;
    positioner_.Init(settings_.ButtonSize.x, settings_.ButtonScale);
    SetRingsScale(0.0f);
    auto self = GetGameObject().shared_from_this();
    pool_ = std::make_unique<Pool>(
        self,
        [this](Engine::GameObject& parent) -> RadialUiButton& {
            auto& button = BuildButton(parent, settings_, services_, colors_);
            button.Init(RadialUiButton::Services{services_.Routines, services_.Frames, animation_,
                                                 services_.Hotkeys, services_.Input});
            return button;
        },
        static_cast<int>(settings_.Buttons.size()));
}

// A finished animation leaves its id in place, so a nonzero id alone doesn't mean that the rings
// are moving; the dispatcher has to be asked too.
bool RadialUiView::RingsAnimating() const {
    return ringsAnimationId_ != 0 && services_.Routines && !services_.Routines->IsDone(ringsAnimationId_);
}

float RadialUiView::RingsScale() const {
    return rings_ ? rings_->GetTransform().LocalScale().x : 0.0f;
}

void RadialUiView::SetRingsScale(float scale) {
    if (rings_) {
        rings_->GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

// When several entries share an action, the first in the settings wins. The pointer leads into
// settings_.Buttons and holds only while that list is unchanged; null means that no button is
// configured for the action.
const RadialUiButtonData* RadialUiView::FirstEntry(const std::string& action) const {
    for (const auto& entry : settings_.Buttons) {
        if (entry.Action == action) {
            return &entry;
        }
    }
    return nullptr;
}

int RadialUiView::IndexOfAvailable(const std::string& action) const {
    const auto it = std::find(availableActions_.begin(), availableActions_.end(), action);
    return it == availableActions_.end() ? -1 : static_cast<int>(it - availableActions_.begin());
}

// Changes nothing on screen by itself: the list takes effect at the next opening or Refresh, so it
// must be set before either.
void RadialUiView::UpdateAvailableActions(const std::vector<std::string>& availableActions) {
    availableActions_ = availableActions;
}

RadialUiButton& RadialUiView::SpawnButton(const glm::vec3& position, const RadialUiButtonData& data,
                                          int delay) {
    RadialUiButton* button = pool_->Spawn();
    usedButtons_.push_back(button);
    button->Open(position, data, delay);
    return *button;
}

// The caller takes the button out of usedButtons_; from here closing_ tracks it until its
// animation ends. The subscription is stored before Close is called, so a finish raised during
// that very call still finds its entry and returns the button to the pool.
void RadialUiView::CloseButton(RadialUiButton& button) {
    auto* closing = &button;
    closing_.emplace_back(closing, button.NotifyAnimationFinished().Subscribe([this](RadialUiButton& done) {
        auto it =
            std::find_if(closing_.begin(), closing_.end(), [&](const auto& c) { return c.first == &done; });
        if (it != closing_.end()) {
            // Dropped after this raise: the handler is running.
            auto held = std::move(it->second);
            closing_.erase(it);
            pool_->Despawn(&done);
            held.Release();
        }
    }));
    button.Close();
}

// Opening again while the menu is open, or while its rings still move, first clears the old state
// without animation, so buttons aren't spawned twice and two ring animations don't compete.
// Closing a menu that isn't open does nothing, not even play the sound.
void RadialUiView::SetVisibility(bool isVisible, const Nations::INation* shownNation) {
    if (isVisible) {
        if (isVisible_ || RingsAnimating()) {
            CloseWithoutAnimation();
        }
        isVisible_ = true;
        // Each opening clears the lock, so BlockClosingRings has to be called after the opening
        // and before the close it is meant for.
        lockRings_ = false;
        if (services_.Loop) {
            services_.Loop->Subscribe(*this);
        }
        const auto country = shownNation ? shownNation->Country() : nullptr;
        positioner_.PositionUi(GetGameObject().GetTransform(),
                               country ? country->Position() : glm::vec3(0.0f));
        currentOptions_.clear();
        // Options without a configured button are logged and left out before the positions are
        // calculated, so they leave no gap and positions[i] belongs to currentOptions_[i].
        for (const auto& action : availableActions_) {
            if (const auto* entry = FirstEntry(action)) {
                currentOptions_.push_back(*entry);
            } else {
                QuorLog::Error("The radial menu has no button for the option " + action);
            }
        }
        const auto positions = positioner_.CalculateOptionsPosition(currentOptions_);
        usedButtons_.clear();
        for (std::size_t i = 0; i < currentOptions_.size(); ++i) {
            // The index serves as the delay, so the third button gets a delay of 2 and the buttons
            // start in turn.
            SpawnButton(positions[i], currentOptions_[i], static_cast<int>(i));
        }
        // Sets the size for the present camera distance at once instead of leaving the old scale
        // until the loop's next update.
        OnUpdate(0.0f);
        AnimateRings(0.0f, 1.0f);
        PlaySound(RadialUiSound::Open);
        return;
    }
    if (!isVisible_) {
        return;
    }
    // Cleared before the buttons close, so a nested call to hide the menu returns early.
    isVisible_ = false;
    if (services_.Loop) {
        services_.Loop->Unsubscribe(*this);
    }
    for (auto* button : std::vector<RadialUiButton*>(usedButtons_)) {
        CloseButton(*button);
    }
    usedButtons_.clear();
    currentOptions_.clear();
    if (services_.Routines && ringsAnimationId_ != 0) {
        services_.Routines->Stop(ringsAnimationId_);
        ringsAnimationId_ = 0;
    }
    // Locked rings keep the scale they had when their animation was stopped above, until HideRings
    // shrinks them or a new opening restarts them.
    if (!lockRings_) {
        AnimateRings(1.0f, 0.0f);
    }
    PlaySound(RadialUiSound::Close);
}

// Leaves isVisible_ alone and plays no sound, since the opening that calls it sets both right
// afterwards. Buttons already in closing_ are left to finish on their own.
void RadialUiView::CloseWithoutAnimation() {
    if (services_.Loop) {
        services_.Loop->Unsubscribe(*this);
    }
    for (auto* button : usedButtons_) {
        // The pool hands this object out again, so its running animation and its hotkey must be
        // gone before it is returned.
        button->StopAnimation();
        button->UnregisterHotkey();
        pool_->Despawn(button);
    }
    usedButtons_.clear();
    currentOptions_.clear();
    if (services_.Routines && ringsAnimationId_ != 0) {
        services_.Routines->Stop(ringsAnimationId_);
    }
    ringsAnimationId_ = 0;
    SetRingsScale(0.0f);
}

// Brings an open menu in line with the stored options: buttons whose action remains are moved,
// those whose action has gone fly back, and new ones are added. The old actions are noted first,
// because currentOptions_ is rebuilt below and the comparison needs both lists.
void RadialUiView::Refresh() {
    oldActions_.clear();
    for (const auto& option : currentOptions_) {
        oldActions_.push_back(option.Action);
    }
    currentOptions_.clear();
    // Walks the settings rather than the available actions, so the options come out in configured
    // order, and an action configured twice is taken once.
    for (const auto& entry : settings_.Buttons) {
        if (IndexOfAvailable(entry.Action) >= 0 &&
            std::none_of(currentOptions_.begin(), currentOptions_.end(),
                         [&](const RadialUiButtonData& o) { return o.Action == entry.Action; })) {
            currentOptions_.push_back(entry);
        }
    }
    const auto& positions = positioner_.CalculateOptionsPosition(currentOptions_);
    const auto at = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < positions.size()
                   ? positions[static_cast<std::size_t>(index)]
                   : glm::vec3(0.0f);
    };
    for (const auto& old : oldActions_) {
        auto it = std::find_if(usedButtons_.begin(), usedButtons_.end(),
                               [&](RadialUiButton* b) { return b->HeldAction() == old; });
        if (it == usedButtons_.end()) {
            continue;
        }
        const int index = IndexOfAvailable(old);
        if (index >= 0) {
            (*it)->Reposition(at(index));
        } else {
            // Taken out of usedButtons_ before it closes, so a later Refresh or close can't close
            // the same button a second time.
            RadialUiButton* button = *it;
            usedButtons_.erase(it);
            CloseButton(*button);
        }
    }
    for (std::size_t i = 0; i < availableActions_.size(); ++i) {
        const auto& action = availableActions_[i];
        if (std::find(oldActions_.begin(), oldActions_.end(), action) != oldActions_.end()) {
            continue;
        }
        if (const auto* entry = FirstEntry(action)) {
            // Added without delay: a single new option has no others to wait for, unlike the
            // staggered opening.
            SpawnButton(at(static_cast<int>(i)), *entry, 0);
        }
    }
}

// Shrinks rings that a locked close left standing. The animation starts from full scale whatever
// the present scale is.
void RadialUiView::HideRings() {
    if (services_.Routines && ringsAnimationId_ != 0) {
        services_.Routines->Stop(ringsAnimationId_);
    }
    ringsAnimationId_ = 0;
    AnimateRings(1.0f, 0.0f);
}

// Overwrites the stored id, so callers stop a running animation first; otherwise it would keep
// writing the scale and could no longer be stopped. Without a dispatcher the rings jump to their
// final size.
void RadialUiView::AnimateRings(float from, float to) {
    if (!services_.Routines) {
        SetRingsScale(to);
        return;
    }
    ringsAnimationId_ = services_.Routines->Run(RingsAnimation(from, to));
}

// Opening and closing both take OpenTime. Closing from 1 to 0 with a factor of 0.25 gives a scale
// of 0.75. A duration of zero skips the loop, and without a frame source one step uses up the
// whole duration; the last line sets the exact end scale in each case.
Engine::Routine RadialUiView::RingsAnimation(float from, float to) {
    const float duration = animation_->OpenTime;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        SetRingsScale(from + (to - from) * animation_->Factor(elapsed / duration));
        co_yield nullptr;
        elapsed += services_.Frames ? services_.Frames->DeltaTime() : duration;
    }
    SetRingsScale(to);
}

// Maps the camera's distance from the world's origin linearly onto SizeRange, clamped at both
// ends. With distances 8 to 25 and sizes 1 to 3, a distance of 16.5 gives t = 0.5 and a scale of
// 2. An empty or reversed distance range gives t = 0, which avoids dividing by zero and yields
// SizeRange.x.
void RadialUiView::OnUpdate(float) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const float distance = glm::length(camera->GetGameObject().GetTransform().Position());
    const auto range = services_.CameraDistanceRange;
    const float span = range.y - range.x;
    const float t = span > 0.0f ? std::clamp((distance - range.x) / span, 0.0f, 1.0f) : 0.0f;
    const float scale = settings_.SizeRange.x + t * (settings_.SizeRange.y - settings_.SizeRange.x);
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

void RadialUiView::PlaySound(RadialUiSound sound) {
    if (services_.Sounds) {
        services_.Sounds->Play(sound);
    }
}

// OnDestroy detaches as well, so the loop keeps no reference whichever of the two comes first.
CircleWidthBehaviour::~CircleWidthBehaviour() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void CircleWidthBehaviour::OnEnable() {
    if (loop_) {
        loop_->Subscribe(*this);
    }
}

void CircleWidthBehaviour::OnDisable() {
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
}

void CircleWidthBehaviour::OnDestroy() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void CircleWidthBehaviour::OnUpdate(float) {
    if (!radialMenu_ || !HasGameObject()) {
        return;
    }
    if (auto* line = GetGameObject().GetComponent<Engine::LineRenderer>()) {
        line->SetWidth(width_ * radialMenu_->GetTransform().LocalScale().x);
    }
}

}  // namespace Quorvel::UiImplementation::RadialUi
