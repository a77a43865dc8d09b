#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rockets/WeaponType.h"

namespace Quorvel::Superweapons {

// The two icons of one superweapon, as icon ids of the UI's icon library.
struct SuperweaponIconData {
    Rockets::WeaponType Weapon = Rockets::WeaponType::None;
    // Shown while the weapon can be built.
    std::string PlusIcon;
    // Shown when it is ready.
    std::string ReadyIcon;
};

// The authored superweapon icons (Assets/Superweapons/SuperweaponIcons.json).
class SuperweaponIconsRepository {
public:
    SuperweaponIconsRepository(std::string emptyIcon, std::vector<SuperweaponIconData> data)
        : emptyIcon_(std::move(emptyIcon)), data_(std::move(data)) {}

    // {"emptyIcon": ..., "icons": [{"weapon": ..., "plusIcon": ..., "readyIcon": ...}]}; an entry
    // that is not such a record is logged and skipped, a text that is no such document holds none.
    static SuperweaponIconsRepository FromJson(std::string_view text);
    static SuperweaponIconsRepository Load(const std::filesystem::path& file);

    // The icon of an empty slot.
    const std::string& EmptyIcon() const { return emptyIcon_; }
    // The icons of the first entry of that weapon; none without one.
    std::optional<std::string> GetPlusIcon(Rockets::WeaponType weapon) const;
    std::optional<std::string> GetReadyIcon(Rockets::WeaponType weapon) const;

private:
    const SuperweaponIconData* Find(Rockets::WeaponType weapon) const;

    std::string emptyIcon_;
    std::vector<SuperweaponIconData> data_;
};

}  // namespace Quorvel::Superweapons
