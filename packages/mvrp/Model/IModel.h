#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/Property.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/Fwd.h"
#include "reactive/IDisposable.h"
#include "reactive/Observable.h"
#include "reactive/ReactiveCollection.h"

namespace Quor::MVRP::Model {

// The contract of every model: an id, a Disposing event and labelled reactive properties.
class IModel : public Reactive::IDisposable, public std::enable_shared_from_this<IModel> {
public:
    using DisposingHandler = std::function<void(IModel&)>;

    virtual Reactive::HandlerId AddDisposing(DisposingHandler handler) = 0;
    virtual void RemoveDisposing(Reactive::HandlerId id) = 0;
    // Disposing handler whose subscription ends with the returned handle.
    virtual Reactive::Subscription SubscribeDisposing(DisposingHandler handler) = 0;

    virtual int Id() const = 0;
    virtual bool IsDisposing() const = 0;
    virtual std::string ToString() const = 0;

    // The property under the label (any letter case): single properties first, then
    // collections. Throws QuorMVRPException "Bad data binding in <label>" when none.
    virtual Property& GetProperty(std::string_view label) = 0;
    virtual const std::vector<std::string>& GetPropertyLabels() const = 0;

    // The single property under the label, as an observable of its value type.
    template <class TProperty>
    Reactive::IObservable<TProperty>& GetProperty(std::string_view label) {
        Property* property = FindSingleProperty(label);
        if (property == nullptr) {
            throw Exceptions::QuorMVRPException("The property you try to get (" + std::string(label) +
                                                ") does not exist! Have you followed the convention (public "
                                                "T {set} Foo, private SingleProperty<T> _foo)?");
        }
        auto* typed = dynamic_cast<SingleProperty<TProperty>*>(property);
        if (typed == nullptr) {
            throw Exceptions::PropertyTypeMismatch("The property " + std::string(label) +
                                                   " does not hold values of type " + TypeName<TProperty>());
        }
        return *typed;
    }

    // The reactive list of the collection property under the label.
    template <class TItemType>
    Reactive::ReactiveCollection<TItemType>& GetCollection(std::string_view label) {
        Property* property = FindCollectionProperty(label);
        if (property == nullptr) {
            throw Exceptions::QuorMVRPException("The collection you try to get (" + std::string(label) +
                                                ") does not exist! Have you followed the convention (public "
                                                "IList<T> {set} Foo, private CollectionProperty<T> _foo)?");
        }
        auto* typed = dynamic_cast<CollectionProperty<TItemType>*>(property);
        if (typed == nullptr) {
            throw Exceptions::PropertyTypeMismatch("The collection " + std::string(label) +
                                                   " does not hold items of type " + TypeName<TItemType>());
        }
        return typed->Collection();
    }

protected:
    virtual Property* FindSingleProperty(std::string_view label) = 0;
    virtual Property* FindCollectionProperty(std::string_view label) = 0;
};

}  // namespace Quor::MVRP::Model
