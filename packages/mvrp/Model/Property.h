#pragma once

#include <string>

#include "reactive/Event.h"
#include "reactive/IDisposable.h"

namespace Quor::MVRP::Model {

// The base of every model property.
class Property : public Reactive::IDisposable {
public:
    Property() = default;
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property() override = default;

    // Raised after every change of the property. Game code observes the value streams instead.
    Reactive::Event<> ValueChanged;

    virtual std::string ToString() const = 0;

protected:
    void NotifyValueChanged() {
        if (!ValueChanged.Empty()) {
            ValueChanged.Raise();
        }
    }
};

// Group tags: a model registers single properties and collections separately.
class SinglePropertyBase : public Property {};
class CollectionPropertyBase : public Property {};

}  // namespace Quor::MVRP::Model
