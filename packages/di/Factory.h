/*
 * A concrete factory that wraps a construction function and refuses an empty result, so a caller
 * of Create gets an object or an exception.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "di/ContainerException.h"
#include "di/IFactory.h"
#include "di/TypeName.h"

namespace Quor::DI {

// The IFactory that Container::BindFactory binds: runs the construction lambda each call.
template <class T, class... Args>
class Factory final : public IFactory<T, Args...> {
public:
    explicit Factory(std::function<std::shared_ptr<T>(Args...)> create) : create_(std::move(create)) {}

    std::shared_ptr<T> Create(Args... args) override {
        // Moves arguments taken by value on into the function and passes references on as they
        // came.
        std::shared_ptr<T> created = create_(std::forward<Args>(args)...);
        if (!created) {
            throw ContainerException("The factory of '" + TypeName<T>() + "' gave no object");
        }
        return created;
    }

private:
    std::function<std::shared_ptr<T>(Args...)> create_;
};

}  // namespace Quor::DI
