#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "UiImplementation/Announcements/AnnouncementData.h"

namespace Quorvel::UiImplementation::Announcements {

class AnnouncementView;

// Plays announcements on one banner by priority: higher first, equal ones in arrival order. A
// post replaces the banner on screen only when its priority is strictly higher; the replaced
// banner is dropped. Idle (nothing showing) is priority -1, so a negative post waits there
// until another post starts the queue.
class AnnouncementsPlaybackQueue {
public:
    explicit AnnouncementsPlaybackQueue(std::weak_ptr<AnnouncementView> view) : view_(std::move(view)) {}
    ~AnnouncementsPlaybackQueue();
    AnnouncementsPlaybackQueue(const AnnouncementsPlaybackQueue&) = delete;
    AnnouncementsPlaybackQueue& operator=(const AnnouncementsPlaybackQueue&) = delete;

    void Enqueue(int priority, AnnouncementPresentationData data);
    void ShowNextAnnouncement();
    // Empties the queue and hides the banner (no finished callback runs).
    void Clear();

    int CurrentAnnouncementPriority() const { return currentAnnouncementPriority_; }
    std::size_t PendingCount() const { return queue_.size(); }

private:
    std::weak_ptr<AnnouncementView> view_;
    std::vector<std::pair<int, AnnouncementPresentationData>> queue_;
    int currentAnnouncementPriority_ = -1;
};

}  // namespace Quorvel::UiImplementation::Announcements
