/*
 * Flattens several icon resources into one lookup table, while a separate list remembers the order
 * in which names first appeared.
 */
#include "UITools/IconLibrary.h"

#include "logging/QuorLog.h"

namespace Quorvel::UITools {

IconLibrary::IconLibrary(const std::vector<IconsResource>& icons) {
    for (const auto& resource : icons) {
        for (const auto& entry : resource.Icons()) {
            // The flag is true only for a new key, so a repeated name swaps its sprite but keeps
            // its first place.
            if (icons_.insert_or_assign(entry.Name, entry.Sprite).second) {
                order_.push_back(entry.Name);
            }
        }
    }
}

std::shared_ptr<const Engine::Sprite> IconLibrary::GetIcon(const std::string& key) const {
    auto found = icons_.find(key);
    if (found == icons_.end()) {
        Utilities::Logging::QuorLog::Warning("Trying to get non-existing icon: " + key);
        return nullptr;
    }
    return found->second;
}

std::vector<std::string> IconLibrary::GetAllKeys() const {
    return order_;
}

}  // namespace Quorvel::UITools
