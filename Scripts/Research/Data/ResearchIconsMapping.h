#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Research::Data {

// One authored pair of the research window's icons.
struct ResearchIconPair {
    std::string Research;
    std::string Icon;
};

// Which icon of the UI's icon library shows each research (Assets/Research/ResearchIcons.json).
class ResearchIconsMapping {
public:
    // A research listed twice keeps its first icon; the repeat is logged.
    explicit ResearchIconsMapping(const std::vector<ResearchIconPair>& pairs);

    // The authored JSON ({"icons": [{"research": ..., "icon": ...}]}); a text that is not such a
    // document is logged and maps nothing.
    static ResearchIconsMapping FromJson(std::string_view text);
    static ResearchIconsMapping Load(const std::filesystem::path& file);

    // The icon id of a research, none when it is not mapped.
    std::optional<std::string> IconFor(std::string_view research) const;
    std::size_t Count() const { return icons_.size(); }

private:
    std::map<std::string, std::string, std::less<>> icons_;
};

}  // namespace Quorvel::Research::Data
