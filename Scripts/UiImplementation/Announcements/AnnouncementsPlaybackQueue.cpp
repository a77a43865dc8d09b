/*
 * Orders announcements for one banner and plays them in a chain: Enqueue sorts an entry in,
 * ShowNextAnnouncement hands the front one to the view, and the view's finished callback calls
 * ShowNextAnnouncement again until the queue is empty.
 */
#include "UiImplementation/Announcements/AnnouncementsPlaybackQueue.h"

#include <algorithm>

#include "UiImplementation/Announcements/AnnouncementView.h"

namespace Quorvel::UiImplementation::Announcements {

AnnouncementsPlaybackQueue::~AnnouncementsPlaybackQueue() {
    // The banner's callback points back here.
    if (currentAnnouncementPriority_ != -1) {
        if (auto view = view_.lock()) {
            view->Clear();
        }
    }
}

void AnnouncementsPlaybackQueue::Enqueue(int priority, AnnouncementPresentationData data) {
    // Inserts before the first lower priority, behind equal ones: a 3 posted into 5, 3, 1 gives 5,
    // 3, 3, 1.
    const auto at = std::find_if(queue_.begin(), queue_.end(),
                                 [priority](const auto& entry) { return entry.first < priority; });
    queue_.insert(at, {priority, std::move(data)});
    // Waiting entries are never above the current priority, so a post that passes this test sits
    // at the front and is the one shown.
    if (currentAnnouncementPriority_ < priority) {
        ShowNextAnnouncement();
    }
}

void AnnouncementsPlaybackQueue::ShowNextAnnouncement() {
    if (queue_.empty()) {
        currentAnnouncementPriority_ = -1;
        return;
    }
    auto [priority, data] = std::move(queue_.front());
    queue_.erase(queue_.begin());
    currentAnnouncementPriority_ = priority;
    if (auto view = view_.lock()) {
        view->ShowAnnouncement(data, [this] { ShowNextAnnouncement(); });
    } else {
        // No banner to show it on: nothing would ever finish it.
        currentAnnouncementPriority_ = -1;
        queue_.clear();
    }
}

void AnnouncementsPlaybackQueue::Clear() {
    queue_.clear();
    if (auto view = view_.lock()) {
        view->Clear();
    }
    currentAnnouncementPriority_ = -1;
}

}  // namespace Quorvel::UiImplementation::Announcements
