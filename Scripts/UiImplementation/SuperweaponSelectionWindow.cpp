/*
 * Shows a pair of superweapons being picked and keeps the items and slots in step with a choice
 * that is held elsewhere. BindNodes has to run first, because it creates the items that
 * InitWeaponsSelection then wires up. A click leaves through the select command, and the resulting
 * choice comes back through LoadSuperweaponUi, ClearSuperweaponSlot and UpdateToggles. The items
 * point into the repository's entries, which the window's shared pointer keeps alive.
 */
#include "UiImplementation/SuperweaponSelectionWindow.h"

#include "UiImplementation/ScreenNodes.h"
#include "engine/UI/Image.h"

namespace Quorvel::UiImplementation {

using Rockets::WeaponType;

const SuperweaponUiData* SuperweaponUiDataRepository::GetSuperweaponUiData(WeaponType weapon) const {
    for (const auto& entry : entries_) {
        if (entry.Weapon == weapon) {
            return &entry;
        }
    }
    return nullptr;
}

// After construction the toggle and the group are both set, since a missing toggle throws and a
// missing group is added. Toggle() and Group() rely on this when they dereference without a check.
SuperweaponUiItem::SuperweaponUiItem(WeaponType weapon, Engine::GameObject& object, Engine::GameObject* icon,
                                     float disabledAlpha)
    : weapon_(weapon), object_(&object), icon_(icon), disabledAlpha_(disabledAlpha) {
    toggle_ = object.GetComponent<Engine::UI::Toggle>();
    if (!toggle_) {
        throw ScreenNodeMissing("its item " + object.Name() + " is not a toggle");
    }
    group_ = object.GetComponent<Engine::UI::CanvasGroup>();
    if (!group_) {
        group_ = &object.AddComponent<Engine::UI::CanvasGroup>();
    }
}

void SuperweaponUiItem::Init(std::function<void(WeaponType)> clicked, std::function<bool(WeaponType)> usable,
                             const SuperweaponUiDataRepository& repository) {
    clicked_ = std::move(clicked);
    usable_ = std::move(usable);
    // This points into the repository's own vector, so the repository must outlive the item. It
    // stays null for a weapon without an entry, and the icon then keeps its tint.
    data_ = repository.GetSuperweaponUiData(weapon_);
    // The player's click flips the toggle; the screen sets it without a notification.
    changed_ = toggle_->ValueChanged().Subscribe([this](bool) {
        if (clicked_) {
            clicked_(weapon_);
        }
    });
    UpdateAvailability();
}

void SuperweaponUiItem::UpdateAvailability() {
    // Until Init supplies the predicate, the weapon counts as locked.
    const bool available = usable_ && usable_(weapon_);
    if (data_) {
        Tint(icon_, available ? data_->Icon : data_->IconLocked);
    }
    group_->SetAlpha(available ? 1.0f : disabledAlpha_);
    // Locking works through raycasts, while UpdateToggles works through the interactable flag, so
    // neither undoes the other's setting.
    group_->SetBlocksRaycasts(available);
}

void SuperweaponSelectionWindow::BindNodes(Engine::GameObject& root) {
    if (!repository_) {
        return;
    }
    for (const auto& entry : repository_->Entries()) {
        const std::string name =
            "Weapon_" +
            std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(entry.Weapon));
        auto& object = RequiredNode(root, name);
        items_.push_back(std::make_unique<SuperweaponUiItem>(
            entry.Weapon, object, root.FindChild(name + "_Icon"), settings_.DisabledAlpha));
    }
    for (int i = 0; i < 2; ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        slots_[i] = {&RequiredNode(root, slot + "Frame"), &RequiredNode(root, slot + "Name"),
                     &RequiredNode(root, slot + "Description"), &RequiredNode(root, slot + "Icon")};
    }
    ads_ = WeakComponent(RequiredNode(root, "Ads").AddComponent<UITools::CommandButton>());
    proceedButton_ = WeakComponent(RequiredNode(root, "Proceed").AddComponent<UITools::CommandButton>());
}

void SuperweaponSelectionWindow::SetProceedCommand(CommandPointer command) {
    // Copied here because the button's Init below takes the command by move; OnOkPressed runs this
    // copy without needing the button.
    proceed_ = command;
    if (auto button = proceedButton_.lock()) {
        button->Init(std::move(command));
    }
}

void SuperweaponSelectionWindow::SetWatchAdsCommand(CommandPointer command) {
    if (auto button = ads_.lock()) {
        button->Init(std::move(command));
    }
}

void SuperweaponSelectionWindow::InitWeaponsSelection(
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<WeaponType>> select,
    std::function<bool(WeaponType)> usable) {
    for (auto& item : items_) {
        // Items exist only if BindNodes had a repository, so the dereference holds inside this
        // loop.
        item->Init([select](WeaponType weapon) { select->Execute(weapon); }, usable, *repository_);
    }
    initialised_ = true;
}

void SuperweaponSelectionWindow::OnHierarchyChanged() {
    UiSystem::WindowControllerBase::OnHierarchyChanged();
    // Before InitWeaponsSelection the items have no predicate, and a refresh would show them all
    // as locked.
    if (initialised_) {
        for (auto& item : items_) {
            item->UpdateAvailability();
        }
    }
}

void SuperweaponSelectionWindow::LoadSuperweaponUi(int slot, WeaponType weapon) {
    if (slot < 0 || slot > 1) {
        return;
    }
    const auto* data = repository_ ? repository_->GetSuperweaponUiData(weapon) : nullptr;
    if (!data) {
        // A weapon without an entry empties the slot, so the previous weapon's text and icon do
        // not linger.
        ClearSuperweaponSlot(slot);
        return;
    }
    auto& shown = slots_[slot];
    Tint(shown.Icon, data->Icon);
    Tint(shown.Panel, glm::vec4(1.0f));
    ShowTerm(shown.Name, data->Name, localization_);
    ShowTerm(shown.Description, data->Description, localization_);
}

void SuperweaponSelectionWindow::ClearSuperweaponSlot(int slot) {
    if (slot < 0 || slot > 1) {
        return;
    }
    auto& shown = slots_[slot];
    // Zero alpha hides the icon without switching its node off, so LoadSuperweaponUi only has to
    // tint it again.
    Tint(shown.Icon, glm::vec4(0.0f));
    Tint(shown.Panel, settings_.EmptySlotColor);
    ShowTerm(shown.Name, "", localization_);
    ShowTerm(shown.Description, "", localization_);
}

// With both picks set, say A and B out of five items, only A and B stay interactable, so one must
// be dropped before a third can be chosen. With a single pick every item is interactable and the
// toggles keep the state the click gave them. With none, all are switched off. Setting them
// without a notification keeps these updates from running the select command again.
void SuperweaponSelectionWindow::UpdateToggles(WeaponType first, WeaponType second) {
    const bool firstSet = first != WeaponType::None;
    const bool secondSet = second != WeaponType::None;
    for (auto& item : items_) {
        if (firstSet && secondSet) {
            const bool chosen = item->Weapon() == first || item->Weapon() == second;
            item->Toggle().SetIsOnWithoutNotify(chosen);
            item->Group().SetInteractable(chosen);
        } else {
            item->Group().SetInteractable(true);
            if (!firstSet && !secondSet) {
                item->Toggle().SetIsOnWithoutNotify(false);
            }
        }
    }
}

void SuperweaponSelectionWindow::OnOkPressed() {
    if (proceed_) {
        proceed_->Execute();
    }
}

void SuperweaponSelectionWindow::Close() {
    UiSystem::WindowControllerBase::Close();
    if (clear_) {
        clear_->Execute();
    }
}

bool SuperweaponSelectionWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation == "Proceed") {
        OnOkPressed();
        return true;
    }
    return InvokeWindowOperation(*this, operation, argument);
}

}  // namespace Quorvel::UiImplementation
