#pragma once

#include <memory>

#include "UiImplementation/Announcements/AnnouncementsPlaybackQueue.h"
#include "UiSystem/IAnnouncementsPresenter.h"

namespace Quorvel::UiImplementation::Announcements {

// The game window's two banners, each with its own queue: major announcements on the major
// banner, the others on the regular one, so one of each can show at the same time. Disposing it
// (the match end) clears both; later posts are dropped.
class AnnouncementsPresenter final : public UiSystem::IAnnouncementsPresenter {
public:
    AnnouncementsPresenter(std::weak_ptr<AnnouncementView> regular, std::weak_ptr<AnnouncementView> major)
        : regularAnnouncementsQueue_(std::move(regular)), majorAnnouncementsQueue_(std::move(major)) {}

    void PostAnnouncement(int priority, bool isMajor, AnnouncementPresentationData presentationData);
    void Dispose() override;

    const AnnouncementsPlaybackQueue& RegularQueue() const { return regularAnnouncementsQueue_; }
    const AnnouncementsPlaybackQueue& MajorQueue() const { return majorAnnouncementsQueue_; }

private:
    AnnouncementsPlaybackQueue regularAnnouncementsQueue_;
    AnnouncementsPlaybackQueue majorAnnouncementsQueue_;
    bool disposed_ = false;
};

}  // namespace Quorvel::UiImplementation::Announcements
