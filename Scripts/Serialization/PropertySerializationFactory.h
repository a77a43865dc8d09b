#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Serialization/SerializationUtility.h"
#include "di/Container.h"
#include "mvrp/Serialization/PropertySerialization.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Serialization {

// Makes the saved entries of references to models of one kind: each reference is saved as
// the referenced model's id, or -1 for none.
template <class TModel>
class IPropertySerializationFactory {
public:
    using Pointer = std::shared_ptr<TModel>;
    using List = Quor::Reactive::ReactiveCollection<Pointer>;

    virtual ~IPropertySerializationFactory() = default;
    virtual MS::PropertySerialization Create(std::string name, std::function<Pointer()> getter,
                                             std::function<void(Pointer)> setter, Presence presence) = 0;
    // A list of references, read back by appending to the (fresh, empty) list; a required list
    // holds no empty slot.
    virtual MS::PropertySerialization Create(std::string name, std::shared_ptr<List> list,
                                             Presence presence) = 0;
};

// Models hold the factories of the kinds they reference, and storages hold models, so the
// factory holds its storage and utility weakly: a strong hold would make every saved kind
// that references itself (an action's children) keep its own storage alive forever.
template <class TModel>
class PropertySerializationFactory : public IPropertySerializationFactory<TModel> {
public:
    using Pointer = std::shared_ptr<TModel>;
    using List = typename IPropertySerializationFactory<TModel>::List;

    PropertySerializationFactory(std::shared_ptr<MS::ISerializedEntitiesStorage<TModel>> storage,
                                 std::shared_ptr<SerializationUtility> utility)
        : storage_(std::move(storage)), utility_(std::move(utility)) {}

    static MS::ByteBuffer GetSinglePropertyBytes(const std::function<Pointer()>& getter) {
        auto model = getter();
        return MS::Bytes::OfInt(model ? model->Id() : -1);
    }

    // An empty slot is written as -1, so one dangling slot cannot fail every later save.
    static MS::ByteBuffer GetCollectionBytes(const List& list) {
        MS::ByteBuffer out;
        MS::Bytes::AppendInt(out, static_cast<std::int32_t>(list.Count()));
        for (const auto& item : list) {
            MS::Bytes::AppendInt(out, item ? item->Id() : -1);
        }
        return out;
    }

    MS::PropertySerialization Create(std::string name, std::function<Pointer()> getter,
                                     std::function<void(Pointer)> setter, Presence presence) override {
        auto storage = storage_;
        auto utility = utility_;
        return MS::PropertySerialization{
            std::move(name), [getter] { return GetSinglePropertyBytes(getter); },
            [storage, utility, setter, presence](MS::ByteArrayConverter& c) {
                auto s = storage.lock();
                auto u = utility.lock();
                if (!s || !u) {
                    throw Quor::MVRP::Exceptions::QuorMVRPException("A saved reference outlived its match");
                }
                u->ReadSingleId<TModel>(c, s, setter, presence);
            }};
    }

    MS::PropertySerialization Create(std::string name, std::shared_ptr<List> list,
                                     Presence presence) override {
        auto storage = storage_;
        auto utility = utility_;
        std::weak_ptr<List> weakList = list;
        return MS::PropertySerialization{std::move(name),
                                         [weakList] {
                                             auto l = weakList.lock();
                                             return l ? GetCollectionBytes(*l) : MS::Bytes::OfInt(0);
                                         },
                                         [storage, utility, weakList, presence](MS::ByteArrayConverter& c) {
                                             auto s = storage.lock();
                                             auto u = utility.lock();
                                             auto l = weakList.lock();
                                             if (!s || !u || !l) {
                                                 throw Quor::MVRP::Exceptions::QuorMVRPException(
                                                     "A saved reference list outlived its match");
                                             }
                                             u->ReadIdsCollection<TModel>(c, s, l, presence);
                                         }};
    }

private:
    std::weak_ptr<MS::ISerializedEntitiesStorage<TModel>> storage_;
    std::weak_ptr<SerializationUtility> utility_;
};

// Binds the property serialization factory of the kind `TModel` in `container`, under its
// class and IPropertySerializationFactory<TModel>.
template <class TFactory, class TModel>
void BindPropertySerializationFactory(Quor::DI::Container& container) {
    container.template Bind<TFactory>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<TFactory>(c.Resolve<MS::ISerializedEntitiesStorage<TModel>>(),
                                              c.Resolve<SerializationUtility>());
        })
        .template As<IPropertySerializationFactory<TModel>>();
}

}  // namespace Quorvel::Serialization
