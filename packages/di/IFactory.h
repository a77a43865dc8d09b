#pragma once

#include <memory>

namespace Quor::DI {

// Builds a new T from runtime arguments on every call (bound by Container::BindFactory).
template <class T, class... Args>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create(Args... args) = 0;
};

}  // namespace Quor::DI
