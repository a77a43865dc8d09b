#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rockets/WeaponType.h"

namespace Quorvel::Superweapons {

// One superpower's own superweapon.
struct SuperweaponBinding {
    // The superpower's catalogue name.
    std::string Superpower;
    Rockets::WeaponType Superweapon = Rockets::WeaponType::None;

    friend bool operator==(const SuperweaponBinding&, const SuperweaponBinding&) = default;
};

// The authored list of which superweapon belongs to which superpower, in authored order
// (Assets/Superweapons/SuperweaponBindings.json).
class SuperweaponsBindingsRepository {
public:
    explicit SuperweaponsBindingsRepository(std::vector<SuperweaponBinding> bindings)
        : bindings_(std::move(bindings)) {}

    // {"bindings": [{"superpower": ..., "superweapon": ...}]}; an entry that is not such a pair (or
    // names no weapon type) is logged and skipped, a text that is no such document binds nothing.
    static SuperweaponsBindingsRepository FromJson(std::string_view text);
    static SuperweaponsBindingsRepository Load(const std::filesystem::path& file);

    const std::vector<SuperweaponBinding>& Bindings() const { return bindings_; }

    // The superweapon of the first binding with exactly that name; None without one.
    Rockets::WeaponType GetSuperweaponForSuperpower(std::string_view superpowerName) const {
        for (const auto& binding : bindings_) {
            if (binding.Superpower == superpowerName) {
                return binding.Superweapon;
            }
        }
        return Rockets::WeaponType::None;
    }

private:
    std::vector<SuperweaponBinding> bindings_;
};

}  // namespace Quorvel::Superweapons
