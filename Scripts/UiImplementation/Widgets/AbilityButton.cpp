/*
 * Ties a HUD button to an ability and picks the icons and tints of the two special buttons. Init
 * subscribes to the click, the command's availability and the ability's state; a state change goes
 * to the subclass through OnStateChanged and then to BindCooldown, which follows the cooldown's
 * progress. Availability changes pass through UpdateAvailability to UpdateAvailabilityImpl. The
 * subclasses' own Init overloads supply colours and icons and belong before the ability is bound,
 * since binding a superweapon slot already paints with them. Screen parts are weak pointers, so a
 * part that is gone is skipped.
 */
#include "UiImplementation/Widgets/AbilityButton.h"

#include "Ability/SuperweaponAbility.h"
#include "GameActions/GameActionState.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::UiImplementation {

using Ability::State::AbilityState;
using GameActions::GameActionState;

namespace {

template <class T>
void ShowObject(const std::weak_ptr<T>& part, bool show) {
    if (auto live = part.lock(); live && live->HasGameObject()) {
        live->GetGameObject().SetActive(show);
    }
}

// An expired part counts as hidden, so DravelButton shows the ability icon when it has no lock
// image.
template <class T>
bool IsShown(const std::weak_ptr<T>& part) {
    auto live = part.lock();
    return live && live->HasGameObject() && live->GetGameObject().ActiveSelf();
}

void Tint(const std::weak_ptr<Engine::UI::Image>& image, const glm::vec4& color) {
    if (auto live = image.lock()) {
        live->SetColor(color);
    }
}

void SetSprite(const std::weak_ptr<Engine::UI::Image>& image, std::shared_ptr<const Engine::Sprite> sprite) {
    if (auto live = image.lock()) {
        live->SetSprite(std::move(sprite));
    }
}

}  // namespace

std::shared_ptr<const Engine::Sprite> SuperweaponIconsRepository::GetReadyIcon(
    Rockets::WeaponType weapon) const {
    const auto found = icons_.find(weapon);
    return found == icons_.end() ? nullptr : found->second.Ready;
}

std::shared_ptr<const Engine::Sprite> SuperweaponIconsRepository::GetPlusIcon(
    Rockets::WeaponType weapon) const {
    const auto found = icons_.find(weapon);
    return found == icons_.end() ? nullptr : found->second.Plus;
}

// The handlers capture this, so they must end here even if OnDestroy never ran. A virtual call
// from a destructor reaches this class's Dispose, not an override further down.
AbilityButton::~AbilityButton() {
    Dispose();
}

// Can run more than once, for example from OnDestroy and then the destructor. ability_ is kept, so
// Ability() still returns the last one bound.
void AbilityButton::Dispose() {
    cooldownSubscription_.Clear();
    subscriptions_.Clear();
    clicked_.Dispose();
    // This subscription is a plain id, with 0 for none, so it has to be handed back to the command
    // by hand.
    if (ability_ && commandChanged_ != 0) {
        if (auto command = ability_->AbilityCommand()) {
            command->UnsubscribeCanExecuteChanged(commandChanged_);
        }
    }
    commandChanged_ = 0;
}

void AbilityButton::Init(std::shared_ptr<Superpowers::Abilities::IAbility> ability) {
    // Must come before ability_ is replaced, since Dispose finds the old command through it.
    Dispose();
    ability_ = std::move(ability);
    if (!ability_) {
        SetInteractable(false);
        ShowProgressBar(false);
        return;
    }
    if (auto button = button_.lock()) {
        // The click handler holds the ability weakly, so the subscription does not keep it alive.
        std::weak_ptr<Superpowers::Abilities::IAbility> weak = ability_;
        clicked_ = button->Clicked().Subscribe([weak] {
            if (auto held = weak.lock()) {
                held->Use();
            }
        });
    }
    if (auto command = ability_->AbilityCommand()) {
        commandChanged_ = command->SubscribeCanExecuteChanged([this](auto&) { UpdateAvailability(); });
    }
    subscriptions_ +=
        ability_->GetProperty<AbilityState>("State").Subscribe([this](const AbilityState& state) {
            // The order matters: OnStateChanged may switch the button on, and BindCooldown then
            // switches it off again if the ability has a cooldown.
            OnStateChanged(state);
            BindCooldown();
        });
    // What InitImpl adds to subscriptions_ ends with the next Dispose. The update after it brings
    // the button to the current availability without waiting for a change.
    InitImpl();
    UpdateAvailability();
}

void AbilityButton::SetInteractable(bool interactable) {
    if (auto button = button_.lock()) {
        button->SetInteractable(interactable);
    }
}

void AbilityButton::UpdateAvailability() {
    if (!ability_) {
        return;
    }
    const auto command = ability_->AbilityCommand();
    const bool available = command && command->IsAvailable();
    // Set before UpdateAvailabilityImpl, which may overrule it: a superweapon in Building ends up
    // not clickable even when its command is available.
    SetInteractable(available);
    RefreshDescription();
    UpdateAvailabilityImpl(available);
}

void AbilityButton::RefreshDescription() {
    auto description = description_.lock();
    const auto machine = ability_ ? ability_->StateMachine() : nullptr;
    if (description && machine) {
        description->SetTerm(UITools::Localized(machine->Description()));
    }
}

void AbilityButton::ShowProgressBar(bool show) {
    ShowObject(progressBar_, show);
}

// Drops the handlers of the cooldown followed before, so a repeated call does not stack them.
// Without a cooldown it hides the bar and leaves the button's clickability as it was.
void AbilityButton::BindCooldown() {
    cooldownSubscription_.Clear();
    const auto cooldown = ability_ ? ability_->Cooldown() : nullptr;
    ShowProgressBar(cooldown && cooldown->Progress() < 1.0f);
    RefreshDescription();
    if (!cooldown) {
        return;
    }
    SetInteractable(false);
    // At progress 0.25 the bar is shown with a fill of 0.25; at 1.0 it is hidden.
    cooldownSubscription_ +=
        cooldown->GetProperty<float>("Progress").Subscribe([this](const float& progress) {
            ShowProgressBar(progress < 1.0f);
            if (auto bar = progressBar_.lock()) {
                bar->SetFillAmount(progress);
            }
            RefreshDescription();
        });
    // The button was switched off above; reaching Completed switches it on again.
    cooldownSubscription_ +=
        cooldown->GetProperty<GameActionState>("State").Subscribe([this](const GameActionState& state) {
            if (state == GameActionState::Completed) {
                SetInteractable(true);
            }
        });
}

void DravelButton::Init(const ColorPalette::ColorPalettePreset& palette) {
    active_ = palette.GetColor(activeColorId_);
    disabled_ = palette.GetColor(disabledColorId_);
}

void DravelButton::InitImpl() {
    // The Dravel cooldown is its load progress, which lasts for the whole match.
    const auto cooldown = Ability() ? Ability()->Cooldown() : nullptr;
    if (!cooldown) {
        return;
    }
    // The state can stay Cooldown while the progress moves, so the look is worked out again on
    // progress, which also picks up a changed Duration.
    subscriptions_ += cooldown->GetProperty<float>("Progress").Subscribe([this](const float&) {
        if (Ability()) {
            OnStateChanged(Ability()->State());
        }
    });
}

void DravelButton::OnStateChanged(AbilityState state) {
    if (state == AbilityState::Cooldown) {
        const auto cooldown = Ability() ? Ability()->Cooldown() : nullptr;
        // A cooldown of duration 0 shows no lock: the ability icon stays visible in the disabled
        // tint.
        const bool locked = cooldown && cooldown->Duration() > 0.0f;
        ShowObject(lockIcon_, locked);
        ShowObject(abilityIcon_, !IsShown(lockIcon_));
        Tint(abilityIcon_, disabled_);
    } else if (state == AbilityState::Ready) {
        ShowObject(lockIcon_, false);
        ShowObject(abilityIcon_, true);
        Tint(abilityIcon_, active_);
    }
}

// UpdateAvailability has just set the clickability from the command alone; binding the cooldown
// again switches the button off if there is one.
void DravelButton::UpdateAvailabilityImpl(bool) {
    BindCooldown();
}

void SuperweaponButton::Init(std::shared_ptr<const SuperweaponIconsRepository> iconsRepository,
                             const ColorPalette::ColorPalettePreset& palette) {
    iconsRepository_ = std::move(iconsRepository);
    activeColor_ = palette.GetColor(activeColorId_);
    inactiveColor_ = palette.GetColor(inactiveColorId_);
}

// Also None when the command is not a SuperweaponAbility. The cast pointer is valid only while
// `command` holds the object, so the weapon is returned by value.
Rockets::WeaponType SuperweaponButton::WeaponType() const {
    const auto command = Ability() ? Ability()->AbilityCommand() : nullptr;
    const auto* slot = dynamic_cast<const Quorvel::Ability::SuperweaponAbility*>(command.get());
    return slot ? slot->Superweapon() : Rockets::WeaponType::None;
}

void SuperweaponButton::UpdateAvailabilityImpl(bool isAvailable) {
    ShowObject(lockIcon_, !isAvailable);
    // The unavailable branch below replaces the icon and its tint, so the current state is applied
    // again once the slot is available.
    if (isAvailable) {
        if (Ability()) {
            OnStateChanged(Ability()->State());
        }
        return;
    }
    SetSprite(statusIcon_, iconsRepository_ ? iconsRepository_->EmptyIcon() : nullptr);
    Tint(statusIcon_, inactiveColor_);
}

void SuperweaponButton::OnStateChanged(AbilityState state) {
    switch (state) {
        case AbilityState::Researched:
            SetInteractable(true);
            SetSprite(statusIcon_, iconsRepository_ ? iconsRepository_->GetPlusIcon(WeaponType()) : nullptr);
            Tint(statusIcon_, activeColor_);
            break;
        // Shows the same plus icon as Researched, but takes no clicks and leaves the tint as it
        // was.
        case AbilityState::Building:
            SetInteractable(false);
            SetSprite(statusIcon_, iconsRepository_ ? iconsRepository_->GetPlusIcon(WeaponType()) : nullptr);
            break;
        case AbilityState::Ready:
            SetInteractable(true);
            SetSprite(statusIcon_, iconsRepository_ ? iconsRepository_->GetReadyIcon(WeaponType()) : nullptr);
            Tint(statusIcon_, activeColor_);
            break;
        // The icon and tint of the state before stay on show.
        case AbilityState::Active:
            SetInteractable(false);
            break;
        // Other states, such as Cooldown, change nothing here; the cooldown's effect on the button
        // comes from BindCooldown.
        default:
            break;
    }
}

}  // namespace Quorvel::UiImplementation
