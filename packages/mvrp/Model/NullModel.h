#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "mvrp/Model/DisposingEvent.h"
#include "mvrp/Model/IModel.h"
#include "mvrp/Model/TextForm.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Application {

namespace detail {

// The saved-model operations of a stand-in whose interface is a saved kind's: nothing to
// save and nothing to read.
template <class TInterface,
          bool Saved = std::is_base_of_v<Quor::MVRP::Serialization::ISerializableModel, TInterface>>
class NullSavedModel : public TInterface {};

template <class TInterface>
class NullSavedModel<TInterface, true> : public TInterface {
public:
    // No bytes, and the log is not written.
    Quor::MVRP::Serialization::ByteBuffer GetPatchByMask(std::uint64_t, std::string*) override { return {}; }
    // The patch is not read: its position stays where it is.
    void ApplyPatch(std::uint64_t, Quor::MVRP::Serialization::ByteArrayConverter&, std::string*) override {}
};

}  // namespace detail

// The empty model: id 0, no properties, nothing saved. Stand-ins that must look like a
// model of some kind (an empty game action, an imaginary country) derive from
// NullModelOf<ThatKindsInterface> and implement only their own interface's members; a
// stand-in that answers property requests for its own labels overrides
// FindSingleProperty / FindCollectionProperty. Asking for any other property throws the
// framework's missing-property error, since C++ has no null reference to give back.
// Dispose raises Disposing with the model on every call and leaves it usable. A stand-in
// for a saved kind inherits empty saved-model operations: no patch bytes, and applying a
// patch reads nothing.
template <class TInterface = Quor::MVRP::Model::IModel>
class NullModelOf : public detail::NullSavedModel<TInterface> {
    static_assert(std::is_base_of_v<Quor::MVRP::Model::IModel, TInterface>,
                  "a model interface derives from IModel");

public:
    using IModel = Quor::MVRP::Model::IModel;

    Quor::Reactive::HandlerId AddDisposing(IModel::DisposingHandler handler) override {
        return disposing_.Add(std::move(handler));
    }
    void RemoveDisposing(Quor::Reactive::HandlerId id) override { disposing_.Remove(id); }
    Quor::Reactive::Subscription SubscribeDisposing(IModel::DisposingHandler handler) override {
        return disposing_.Subscribe(std::move(handler));
    }

    void Dispose() override { disposing_.Raise(static_cast<IModel&>(*this)); }

    int Id() const override { return 0; }
    bool IsDisposing() const override { return false; }
    std::string ToString() const override { return Quor::MVRP::Model::SimpleTypeName(typeid(*this)) + "#0"; }

    using IModel::GetProperty;
    Quor::MVRP::Model::Property& GetProperty(std::string_view label) override {
        if (auto* p = FindSingleProperty(label)) {
            return *p;
        }
        if (auto* p = FindCollectionProperty(label)) {
            return *p;
        }
        throw Quor::MVRP::Exceptions::QuorMVRPException("Bad data binding in " + std::string(label));
    }
    const std::vector<std::string>& GetPropertyLabels() const override {
        static const std::vector<std::string> none;
        return none;
    }

protected:
    NullModelOf() = default;
    Quor::MVRP::Model::Property* FindSingleProperty(std::string_view) override { return nullptr; }
    Quor::MVRP::Model::Property* FindCollectionProperty(std::string_view) override { return nullptr; }

private:
    Quor::MVRP::Model::DisposingEvent disposing_;
};

using NullModel = NullModelOf<>;

}  // namespace Quorvel::Application
