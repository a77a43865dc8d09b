#include "time/TimeControl/TimeManager.h"

#include <algorithm>

namespace Quor::QuorTime::TimeControl {

void TimeManager::SetTimeScale(float value) {
    // NaN is not a scale either: it is stored as 0 as well.
    timeScale_ = value > 0.0f ? value : 0.0f;
    timeScaleChanged_.Raise(value);
}

}  // namespace Quor::QuorTime::TimeControl
