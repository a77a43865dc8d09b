#pragma once

namespace Quor::DI {

class Container;

// A group of bindings; installers may install further installers, in order.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Quor::DI
