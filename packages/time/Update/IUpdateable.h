#pragma once

namespace Quor::QuorTime::Update {

// Something that ticks once per frame through a loop manager.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void OnUpdate(float deltaTime) = 0;
    // Read each time the object subscribes or unsubscribes; lower runs first.
    virtual int UpdatePriority() const { return 0; }
};

}  // namespace Quor::QuorTime::Update
