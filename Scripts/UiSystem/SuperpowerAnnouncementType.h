#pragma once

#include <array>
#include <memory>

#include "UiSystem/IAnnouncer.h"
#include "UiSystem/SuperpowerAnnouncementData.h"

namespace Quorvel::UiSystem {

// What an announcement about a superpower tells: each kind has its own announcer.
enum class SuperpowerAnnouncementType {
    Destruction = 0,
    Surrender = 1,
    Dravel = 2,
    Unlock = 3,
    ArsenalReduction = 4
};

// The five announcers of superpower announcements, one per kind (the container binds a contract
// once, so the kinds are told apart here). A kind without an announcer gives null.
class SuperpowerAnnouncers {
public:
    using Announcer = IAnnouncer<SuperpowerAnnouncementData>;
    static constexpr int COUNT = 5;

    void Set(SuperpowerAnnouncementType type, std::shared_ptr<Announcer> announcer) {
        const auto index = static_cast<std::size_t>(type);
        if (index < announcers_.size()) {
            announcers_[index] = std::move(announcer);
        }
    }
    std::shared_ptr<Announcer> Get(SuperpowerAnnouncementType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < announcers_.size() ? announcers_[index] : nullptr;
    }

private:
    std::array<std::shared_ptr<Announcer>, COUNT> announcers_;
};

}  // namespace Quorvel::UiSystem
