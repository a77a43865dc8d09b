#pragma once

namespace Quorvel::UiSystem {

// Posts an in-game announcement banner about `data`.
template <class TData>
class IAnnouncer {
public:
    virtual ~IAnnouncer() = default;
    virtual void Post(const TData& data) = 0;
};

}  // namespace Quorvel::UiSystem
