/*
 * Wraps a reactive collection and turns its five kinds of change event into the property's single
 * NotifyValueChanged. The constructors all end in the one that takes a shared collection, which
 * empties it, attaches the relays and then adds the items. Changes made directly on the
 * collection, through Collection or SharedCollection, therefore notify just as Assign does.
 * Dispose ends both the relays and the collection.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/Property.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/ReactiveCollection.h"

namespace Quor::MVRP::Model {

// A model's ordered reactive list of plain values.
template <class TItem>
class CollectionProperty : public CollectionPropertyBase {
public:
    using ItemType = TItem;
    using CollectionType = Reactive::ReactiveCollection<TItem>;

    CollectionProperty() : CollectionProperty(std::vector<TItem>{}) {}
    explicit CollectionProperty(std::vector<TItem> items)
        : CollectionProperty(std::make_shared<CollectionType>(), std::move(items)) {}

    // Takes over `collection`: it is cleared first, then filled with `items`.
    CollectionProperty(std::shared_ptr<CollectionType> collection, std::vector<TItem> items)
        : collection_(std::move(collection)) {
        if (!collection_) {
            throw Exceptions::QuorMVRPException("A collection property needs a collection");
        }
        // Cleared before the relays are attached, so dropping the old contents does not notify
        // through this property, while the adds below do.
        collection_->Clear();
        // The relays capture this, and the collection may be shared and outlive the property, so
        // they must be disposed before the property goes away.
        relays_.Add(collection_->ObserveAdd().Subscribe(
            [this](const Reactive::CollectionAddEvent<TItem>&) { NotifyValueChanged(); }));
        relays_.Add(collection_->ObserveRemove().Subscribe(
            [this](const Reactive::CollectionRemoveEvent<TItem>&) { NotifyValueChanged(); }));
        relays_.Add(
            collection_->ObserveReset().Subscribe([this](const Reactive::Unit&) { NotifyValueChanged(); }));
        relays_.Add(collection_->ObserveMove().Subscribe(
            [this](const Reactive::CollectionMoveEvent<TItem>&) { NotifyValueChanged(); }));
        relays_.Add(collection_->ObserveReplace().Subscribe(
            [this](const Reactive::CollectionReplaceEvent<TItem>&) { NotifyValueChanged(); }));
        for (auto& item : items) {
            collection_->Add(std::move(item));
        }
    }

    CollectionType& Collection() { return *collection_; }
    const CollectionType& Collection() const { return *collection_; }
    const std::shared_ptr<CollectionType>& SharedCollection() const { return collection_; }

    // Replaces the contents in place: one reset, then one add per item. Observers of the
    // list keep observing the same object.
    void Assign(std::vector<TItem> items) {
        // Not atomic for observers: assigning three items gives a reset and three adds, and each
        // add notifies while the list is only partly filled.
        collection_->Clear();
        for (auto& item : items) {
            collection_->Add(std::move(item));
        }
    }

    void Dispose() override {
        // Relays go first, so nothing the collection raises while being disposed reaches
        // NotifyValueChanged. The collection is disposed for its other holders too.
        relays_.Dispose();
        if (collection_) {
            collection_->Dispose();
        }
    }

    std::string ToString() const override {
        std::string text = TypeName<TItem>() + " collection: ";
        if (!collection_) {
            return text + "null";
        }
        // The comma goes before every item but the first: items with texts a and b end the text in
        // "a,b", and an empty list ends it after the colon and space.
        bool first = true;
        for (const auto& item : *collection_) {
            if (!first) {
                text += ",";
            }
            first = false;
            text += ToText(item);
        }
        return text;
    }

private:
    std::shared_ptr<CollectionType> collection_;
    Reactive::CompositeDisposable relays_;
};

}  // namespace Quor::MVRP::Model
