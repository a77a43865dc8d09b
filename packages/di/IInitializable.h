#pragma once

namespace Quor::DI {

// The start hook: Container::Start calls Initialize on every instance bound under this
// contract in its own scope, in binding order, after the eager bindings were created.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Quor::DI
