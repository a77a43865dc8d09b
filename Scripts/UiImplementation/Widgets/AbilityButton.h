#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "Ability/State/AbilityState.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Rockets/WeaponType.h"
#include "Superpowers/Abilities/IAbility.h"
#include "UITools/LocalizedText.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::UiImplementation {

// The authored superweapon icons: the one shown while a weapon is ready, the one shown while it
// can be built (researched or building), and the icon of a slot that cannot be used.
class SuperweaponIconsRepository {
public:
    struct Icons {
        std::shared_ptr<const Engine::Sprite> Ready;
        std::shared_ptr<const Engine::Sprite> Plus;
    };
    SuperweaponIconsRepository() = default;
    SuperweaponIconsRepository(std::map<Rockets::WeaponType, Icons> icons,
                               std::shared_ptr<const Engine::Sprite> emptyIcon)
        : icons_(std::move(icons)), emptyIcon_(std::move(emptyIcon)) {}

    // Null for a weapon that is not listed.
    std::shared_ptr<const Engine::Sprite> GetReadyIcon(Rockets::WeaponType weapon) const;
    std::shared_ptr<const Engine::Sprite> GetPlusIcon(Rockets::WeaponType weapon) const;
    const std::shared_ptr<const Engine::Sprite>& EmptyIcon() const { return emptyIcon_; }

private:
    std::map<Rockets::WeaponType, Icons> icons_;
    std::shared_ptr<const Engine::Sprite> emptyIcon_;
};

// One ability button of the HUD, bound to an ability slot: a click uses the ability, the button
// is clickable while the ability's command is available and no cooldown holds it back, the
// fill bar shows the running cooldown's progress and the description the state's text. Lives
// on the button's object; the parts are nodes of the same screen.
class AbilityButton : public Engine::Component {
public:
    AbilityButton(std::weak_ptr<Engine::UI::Button> button, std::weak_ptr<Engine::UI::Image> progressBar,
                  std::weak_ptr<UITools::LocalizedText> description)
        : button_(std::move(button)),
          progressBar_(std::move(progressBar)),
          description_(std::move(description)) {}
    ~AbilityButton() override;

    // Follows `ability` from now on (a later call replaces the earlier ability).
    void Init(std::shared_ptr<Superpowers::Abilities::IAbility> ability);
    void SetInteractable(bool interactable);
    // Ends every subscription to the ability.
    virtual void Dispose();

    const std::shared_ptr<Superpowers::Abilities::IAbility>& Ability() const { return ability_; }

protected:
    virtual void UpdateAvailabilityImpl(bool /*isAvailable*/) {}
    virtual void OnStateChanged(Ability::State::AbilityState /*state*/) {}
    virtual void InitImpl() {}
    void BindCooldown();
    void OnDestroy() override { Dispose(); }

    Quor::Reactive::CompositeDisposable subscriptions_;

private:
    void UpdateAvailability();
    void RefreshDescription();
    void ShowProgressBar(bool show);

    std::weak_ptr<Engine::UI::Button> button_;
    std::weak_ptr<Engine::UI::Image> progressBar_;
    std::weak_ptr<UITools::LocalizedText> description_;
    std::shared_ptr<Superpowers::Abilities::IAbility> ability_;
    Quor::Reactive::CompositeDisposable cooldownSubscription_;
    Quor::Reactive::Subscription clicked_;
    Quor::Reactive::HandlerId commandChanged_ = 0;
};

// The Dravel strike's button: a lock icon while a cooldown of positive duration runs, else the
// ability's icon, tinted disabled during a cooldown and active when ready.
class DravelButton final : public AbilityButton {
public:
    DravelButton(std::weak_ptr<Engine::UI::Button> button, std::weak_ptr<Engine::UI::Image> progressBar,
                 std::weak_ptr<UITools::LocalizedText> description, std::weak_ptr<Engine::UI::Image> lockIcon,
                 std::weak_ptr<Engine::UI::Image> abilityIcon, std::string activeColorId,
                 std::string disabledColorId)
        : AbilityButton(std::move(button), std::move(progressBar), std::move(description)),
          lockIcon_(std::move(lockIcon)),
          abilityIcon_(std::move(abilityIcon)),
          activeColorId_(std::move(activeColorId)),
          disabledColorId_(std::move(disabledColorId)) {}

    void Init(const ColorPalette::ColorPalettePreset& palette);
    using AbilityButton::Init;

protected:
    void InitImpl() override;
    void OnStateChanged(Ability::State::AbilityState state) override;
    void UpdateAvailabilityImpl(bool isAvailable) override;

private:
    std::weak_ptr<Engine::UI::Image> lockIcon_;
    std::weak_ptr<Engine::UI::Image> abilityIcon_;
    std::string activeColorId_;
    std::string disabledColorId_;
    glm::vec4 active_{1.0f};
    glm::vec4 disabled_{0.5f, 0.5f, 0.5f, 1.0f};
};

// A superweapon slot's button: its status icon follows the weapon's state (plus while it can be
// built, the weapon's own icon when ready); an unavailable slot shows the lock and the empty icon.
class SuperweaponButton final : public AbilityButton {
public:
    SuperweaponButton(std::weak_ptr<Engine::UI::Button> button, std::weak_ptr<Engine::UI::Image> progressBar,
                      std::weak_ptr<UITools::LocalizedText> description,
                      std::weak_ptr<Engine::UI::Image> lockIcon, std::weak_ptr<Engine::UI::Image> statusIcon,
                      std::string activeColorId, std::string inactiveColorId)
        : AbilityButton(std::move(button), std::move(progressBar), std::move(description)),
          lockIcon_(std::move(lockIcon)),
          statusIcon_(std::move(statusIcon)),
          activeColorId_(std::move(activeColorId)),
          inactiveColorId_(std::move(inactiveColorId)) {}

    void Init(std::shared_ptr<const SuperweaponIconsRepository> iconsRepository,
              const ColorPalette::ColorPalettePreset& palette);
    using AbilityButton::Init;

    // The slot's weapon, read from the ability's command (None while unbound).
    Rockets::WeaponType WeaponType() const;

protected:
    void OnStateChanged(Ability::State::AbilityState state) override;
    void UpdateAvailabilityImpl(bool isAvailable) override;

private:
    std::weak_ptr<Engine::UI::Image> lockIcon_;
    std::weak_ptr<Engine::UI::Image> statusIcon_;
    std::string activeColorId_;
    std::string inactiveColorId_;
    std::shared_ptr<const SuperweaponIconsRepository> iconsRepository_;
    glm::vec4 activeColor_{1.0f};
    glm::vec4 inactiveColor_{0.4f, 0.4f, 0.4f, 1.0f};
};

}  // namespace Quorvel::UiImplementation
