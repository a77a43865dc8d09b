#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "UITools/CommandSelectable.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/MenuWindows/ISuperweaponSelectionWindow.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Toggle.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation {

// The authored look of one superweapon: its terms and its icon, available or locked.
struct SuperweaponUiData {
    Rockets::WeaponType Weapon = Rockets::WeaponType::None;
    std::string Name;
    std::string Description;
    glm::vec4 Icon{1.0f};
    glm::vec4 IconLocked{0.5f};
};

class SuperweaponUiDataRepository {
public:
    explicit SuperweaponUiDataRepository(std::vector<SuperweaponUiData> entries)
        : entries_(std::move(entries)) {}
    std::size_t SuperweaponsCount() const { return entries_.size(); }
    const std::vector<SuperweaponUiData>& Entries() const { return entries_; }
    // The first entry of that weapon, or null.
    const SuperweaponUiData* GetSuperweaponUiData(Rockets::WeaponType weapon) const;

private:
    std::vector<SuperweaponUiData> entries_;
};

// One superweapon's item: a toggle whose click picks or drops the weapon; a locked weapon shows
// its locked icon, faded, and takes no clicks.
class SuperweaponUiItem {
public:
    SuperweaponUiItem(Rockets::WeaponType weapon, Engine::GameObject& object, Engine::GameObject* icon,
                      float disabledAlpha);
    Rockets::WeaponType Weapon() const { return weapon_; }
    Engine::UI::Toggle& Toggle() const { return *toggle_; }
    Engine::UI::CanvasGroup& Group() const { return *group_; }
    Engine::GameObject& Object() const { return *object_; }
    void Init(std::function<void(Rockets::WeaponType)> clicked,
              std::function<bool(Rockets::WeaponType)> usable, const SuperweaponUiDataRepository& repository);
    void UpdateAvailability();

private:
    Rockets::WeaponType weapon_;
    Engine::GameObject* object_;
    Engine::GameObject* icon_;
    Engine::UI::Toggle* toggle_;
    Engine::UI::CanvasGroup* group_;
    float disabledAlpha_;
    const SuperweaponUiData* data_ = nullptr;
    std::function<void(Rockets::WeaponType)> clicked_;
    std::function<bool(Rockets::WeaponType)> usable_;
    Quor::Reactive::Subscription changed_;
};

// The superweapon selection ("SuperweaponSelectionWindow"): one item per superweapon and the two
// slots of the chosen pair with icon, name and description. Proceed starts the match; closing
// the window (its back button) clears the choice. The match configuration's presenter and
// controller drive it.
class SuperweaponSelectionWindow final : public UiSystem::WindowControllerBase,
                                         public UiSystem::MenuWindows::ISuperweaponSelectionWindow,
                                         public IScreenOperations {
public:
    struct Settings {
        float DisabledAlpha = 0.35f;
        glm::vec4 EmptySlotColor{1.0f, 1.0f, 1.0f, 0.25f};
    };

    SuperweaponSelectionWindow(Settings settings,
                               std::shared_ptr<const SuperweaponUiDataRepository> repository,
                               std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : settings_(settings), repository_(std::move(repository)), localization_(std::move(localization)) {}

    // Finds "Weapon_<name>" (with "Weapon_<name>_Icon") for every repository entry and the slots
    // graphics tinted together ("Slot<i>Frame"), "Slot<i>Name", "Slot<i>Description", "Slot<i>Icon".
    void BindNodes(Engine::GameObject& root);

    // Also the confirm button's: it can be pressed only while the command can execute.
    void SetProceedCommand(CommandPointer command) override;
    void SetClearSuperweaponsCommand(CommandPointer command) override { clear_ = std::move(command); }
    void SetWatchAdsCommand(CommandPointer command) override;
    void InitWeaponsSelection(std::shared_ptr<Quor::MVRP::Command::ICommandOf<Rockets::WeaponType>> select,
                              std::function<bool(Rockets::WeaponType)> usable) override;
    void LoadSuperweaponUi(int slot, Rockets::WeaponType weapon) override;
    void ClearSuperweaponSlot(int slot) override;
    void UpdateToggles(Rockets::WeaponType first, Rockets::WeaponType second) override;

    void OnOkPressed();
    // Closes as any window does, then clears the choice.
    void Close() override;

    const std::vector<std::unique_ptr<SuperweaponUiItem>>& Items() const { return items_; }

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void OnHierarchyChanged() override;

private:
    struct Slot {
        Engine::GameObject* Panel = nullptr;
        Engine::GameObject* Name = nullptr;
        Engine::GameObject* Description = nullptr;
        Engine::GameObject* Icon = nullptr;
    };

    Settings settings_;
    std::shared_ptr<const SuperweaponUiDataRepository> repository_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::vector<std::unique_ptr<SuperweaponUiItem>> items_;
    Slot slots_[2];
    std::weak_ptr<UITools::CommandButton> ads_;
    std::weak_ptr<UITools::CommandButton> proceedButton_;
    CommandPointer proceed_;
    CommandPointer clear_;
    bool initialised_ = false;
};

}  // namespace Quorvel::UiImplementation
