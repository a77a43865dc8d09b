#pragma once

namespace Quorvel::UiSystem {

// An announcement about one superpower (its catalogue id).
struct SuperpowerAnnouncementData {
    int SuperpowerId = -1;
    friend bool operator==(const SuperpowerAnnouncementData&, const SuperpowerAnnouncementData&) = default;
};

}  // namespace Quorvel::UiSystem
