#include "CrossPromotion/VelmorPromo.h"

#include "engine/Storage/IPreferencesStore.h"

namespace Quorvel::CrossPromotion {

bool VelmorPromo::Block() const {
    return preferences_ && preferences_->GetInt(VELMOR_PROMO_BLOCK, 0) != 0;
}

void VelmorPromo::SetBlock(bool block) {
    if (preferences_) {
        preferences_->SetInt(VELMOR_PROMO_BLOCK, block ? 1 : 0);
    }
}

bool VelmorPromo::ShouldShowVelmorPromo() {
    if (!preferences_ || Block()) {
        return false;
    }
    const std::int32_t absent = settings_.FirstTimeShow ? 0 : 1;
    const std::int32_t count =
        preferences_->HasKey(VELMOR_PROMO_COUNT) ? preferences_->GetInt(VELMOR_PROMO_COUNT, absent) : absent;
    // Computed in 64 bits: a counter at the int32 maximum wraps to its minimum, as the stored
    // counter of the rule always did, without undefined overflow.
    const std::int64_t next = static_cast<std::int64_t>(count) + 1;
    std::int32_t stored;
    if (settings_.RepeatCount == 0) {
        stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(next));
    } else if (settings_.RepeatCount == -1) {
        stored = 0;
    } else {
        // The remainder takes the sign of the dividend, as C++'s % does.
        stored = static_cast<std::int32_t>(next % settings_.RepeatCount);
    }
    preferences_->SetInt(VELMOR_PROMO_COUNT, stored);
    return count == 0;
}

}  // namespace Quorvel::CrossPromotion
