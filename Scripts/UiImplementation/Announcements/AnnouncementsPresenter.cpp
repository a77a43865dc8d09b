/*
 * Routes each post to the major or the regular queue, which play independently. Dispose is final:
 * it hides both banners, empties both queues and blocks later posts.
 */
#include "UiImplementation/Announcements/AnnouncementsPresenter.h"

#include <utility>

namespace Quorvel::UiImplementation::Announcements {

void AnnouncementsPresenter::PostAnnouncement(int priority, bool isMajor,
                                              AnnouncementPresentationData presentationData) {
    if (disposed_) {
        return;
    }
    (isMajor ? majorAnnouncementsQueue_ : regularAnnouncementsQueue_)
        .Enqueue(priority, std::move(presentationData));
}

void AnnouncementsPresenter::Dispose() {
    // Set first, so that no post is accepted once clearing begins.
    disposed_ = true;
    regularAnnouncementsQueue_.Clear();
    majorAnnouncementsQueue_.Clear();
}

}  // namespace Quorvel::UiImplementation::Announcements
