#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "di/ContainerException.h"
#include "di/Detail/BindingTable.h"
#include "di/TypeName.h"

namespace Quor::DI {

class Container;

// Describes one binding of Container::Bind<T>: how its instance is made (AsSingle,
// AsTransient, FromInstance) and the further contracts it is reachable under (As).
// Each call returns the builder, so a binding reads as one statement.
template <class T>
class BindingBuilder {
public:
    BindingBuilder(Detail::BindingTable& table, Detail::Binding& binding)
        : table_(table), binding_(binding) {}

    // One instance for the scope, built by `create(Container&)` on first use (or at
    // Start with NonLazy). The container owns it and disposes it when the scope ends.
    template <class F>
    requires std::is_invocable_v<F&, Container&> BindingBuilder& AsSingle(F create) {
        SetCreator(Detail::Lifetime::Single, std::move(create));
        return *this;
    }

    // A new instance on every resolution; the caller owns it, the container does not
    // dispose it.
    template <class F>
    requires std::is_invocable_v<F&, Container&> BindingBuilder& AsTransient(F create) {
        SetCreator(Detail::Lifetime::Transient, std::move(create));
        return *this;
    }

    // An instance made elsewhere; treated as a single (and disposed with the scope).
    BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
        if (!instance) {
            throw ContainerException("FromInstance of '" + binding_.typeName + "' was given no object");
        }
        table_.SetLifetime(binding_, Detail::Lifetime::Instance);
        binding_.instance = std::move(instance);
        binding_.identity = binding_.inspect(binding_.instance);
        table_.RecordOwned(binding_.identity);
        return *this;
    }

    // Makes the same instance reachable as I too, at this binding's place in the order.
    template <class I>
    BindingBuilder& As() {
        static_assert(std::is_convertible_v<T*, I*>, "As<I>: the bound type must derive from I");
        table_.AddContract(binding_, std::type_index(typeid(I)), TypeName<I>(), &Detail::Upcast<T, I>,
                           &Detail::Inspect<I>);
        return *this;
    }

    // Created when the scope starts, in binding order, rather than on first request.
    BindingBuilder& NonLazy() {
        table_.CheckOpen("make '" + binding_.typeName + "' eager");
        binding_.eager = true;
        return *this;
    }

private:
    template <class F>
    void SetCreator(Detail::Lifetime lifetime, F create) {
        using Result = std::invoke_result_t<F&, Container&>;
        static_assert(
            std::is_convertible_v<Result, std::shared_ptr<T>>,
            "the construction lambda must return a shared_ptr to the bound type or one derived from it");
        table_.SetLifetime(binding_, lifetime);
        binding_.create = [create = std::move(create)](Container& container) mutable -> Detail::ErasedPtr {
            std::shared_ptr<T> made = create(container);
            return made;
        };
    }

    Detail::BindingTable& table_;
    Detail::Binding& binding_;
};

}  // namespace Quor::DI
