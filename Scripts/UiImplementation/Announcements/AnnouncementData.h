#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Render/Sprite.h"

namespace Quorvel::UiImplementation::Announcements {

// The authored look of one kind of announcement: its queue priority (higher shows first), the
// banner it goes to, the palette id of its icon colour and its sound (empty: none).
struct AnnouncementData {
    int Priority = 0;
    bool IsMajor = false;
    std::string ColorId;
    std::string Sound;
};

// One banner as shown.
struct AnnouncementPresentationData {
    std::string Header;
    std::string Message;
    std::shared_ptr<const Engine::Sprite> Icon;
    glm::vec4 IconColor{1.0f};
    std::string Sound;
};

// The authored announcement kinds, their four icons (icon-library keys) and the two throttles.
struct AnnouncementsVisualsRepository {
    AnnouncementData CityDestroyed;
    AnnouncementData ResearchCompleted;
    AnnouncementData SuperweaponResearchStarted;
    AnnouncementData ImminentImpact;
    AnnouncementData Dravel;
    AnnouncementData SuperpowerSurrender;
    AnnouncementData SuperpowerDestruction;
    AnnouncementData ArsenalReduction;
    AnnouncementData SuperpowerUnlock;
    std::string CityDestroyedIcon;
    std::string ImminentImpactIcon;
    std::string DravelIcon;
    std::string ArsenalReductionIcon;
    // Seconds of real time.
    float CityDestroyedBufferTime = 5.0f;
    float ImminentImpactBufferTime = 5.0f;

    // Reads Assets/Ui/Announcements.json: {"cityDestroyed": {"priority", "isMajor", "color",
    // "sound"}, ... one object per kind, "cityDestroyedIcon", ..., "cityDestroyedBufferTime",
    // "imminentImpactBufferTime"}. A missing file, kind or value, or one of the wrong type, is
    // logged and keeps its default (a negative buffer time counts as 0).
    static AnnouncementsVisualsRepository Load(const std::filesystem::path& file);
};

}  // namespace Quorvel::UiImplementation::Announcements
