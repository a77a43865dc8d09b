#pragma once

#include <memory>

namespace Quorvel::UiImplementation::Announcements {

class AnnouncementView;

// A window that carries one announcement banner of its own (the ending windows, the diplomacy
// window).
class IAnnouncementBannerOwner {
public:
    virtual ~IAnnouncementBannerOwner() = default;
    virtual std::weak_ptr<AnnouncementView> AnnouncementBanner() const = 0;
};

}  // namespace Quorvel::UiImplementation::Announcements
