#pragma once

namespace Quor::Reactive {

// Something that holds a resource or a subscription until it is disposed.
// Dispose must be safe to call more than once.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Quor::Reactive
