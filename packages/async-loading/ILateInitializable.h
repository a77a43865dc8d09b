#pragma once

namespace Quorvel::AsyncLoading {

// Initialized once everything the start-up sequence loads is there.
class ILateInitializable {
public:
    virtual ~ILateInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Quorvel::AsyncLoading
