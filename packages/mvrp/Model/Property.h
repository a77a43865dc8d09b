#pragma once

#include <memory>
#include <string>

#include "reactive/Fwd.h"
#include "reactive/IDisposable.h"

namespace Quor::MVRP::Model {

// The base of every model property.
//
// What watches a property (its ValueChanged handlers and, for a single property, its
// observers) lives in one block made when something first watches it: models hold dozens
// of properties that nobody watches, so each keeps only one pointer for all of it.
class Property : public Reactive::IDisposable {
public:
    Property();
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property() override;

    // Raised after every change of the property. Game code observes the value streams instead.
    Reactive::Event<>& ValueChanged();

    virtual std::string ToString() const = 0;

protected:
    // The event is made when it is first asked for, and kept out of line (Property.cpp), so that
    // a model's header does not include the event's.
    struct Watch {
        Watch();
        virtual ~Watch();
        std::unique_ptr<Reactive::Event<>> changed;
    };

    // The block, made with the first watcher (a derived property makes its own kind of it).
    Watch& Watched() {
        if (watch_ == nullptr) {
            watch_ = MakeWatch();
        }
        return *watch_;
    }
    virtual std::unique_ptr<Watch> MakeWatch();

    bool ChangeHandled() const {
        return watch_ != nullptr && watch_->changed != nullptr && HasChangeHandlers();
    }
    void NotifyValueChanged() {
        if (watch_ != nullptr && watch_->changed != nullptr) {
            RaiseValueChanged();
        }
    }

    std::unique_ptr<Watch> watch_;

private:
    bool HasChangeHandlers() const;
    void RaiseValueChanged();
};

// Group tags: a model registers single properties and collections separately.
class SinglePropertyBase : public Property {};
class CollectionPropertyBase : public Property {};

}  // namespace Quor::MVRP::Model
