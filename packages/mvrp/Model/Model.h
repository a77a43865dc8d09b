#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/DisposingEvent.h"
#include "mvrp/Model/ID.h"
#include "mvrp/Model/IModel.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/TextForm.h"
#include "text/Ascii.h"

namespace Quor::MVRP::Model {

// One property member of a model kind, as the kind declares it.
struct PropertyMember {
    std::string_view name;  // the member's name as declared ("_siloCapacity")
    Property* property;
    bool isCollection;
};

// A model's single-property member.
template <class P>
requires std::is_base_of_v<SinglePropertyBase, P> PropertyMember Single(std::string_view name, P* property) {
    return PropertyMember{name, property, false};
}

// A model's collection member.
template <class P>
requires std::is_base_of_v<CollectionPropertyBase, P> PropertyMember Collection(std::string_view name,
                                                                                P* property) {
    return PropertyMember{name, property, true};
}

// "_siloCapacity" -> "silocapacity": lower-cased, leading underscores removed.
std::string LabelOf(std::string_view memberName);

namespace detail {

// The label layout shared by every model of one kind, built by its first registration.
struct KindLayout {
    bool built = false;
    std::vector<std::string> labels;  // singles in member order, then collections
    std::unordered_map<std::string, std::size_t> singleIndex;
    std::unordered_map<std::string, std::size_t> collectionIndex;

    void Build(const std::vector<PropertyMember>& members);
};

}  // namespace detail

// The base of every model kind. TModel is the concrete model class itself; TInterface is
// the kind's model interface (deriving from IModel).
//
// A concrete model declares its property members as data members and, as the last step of
// its constructor, calls RegisterDataStreams with them in declaration order:
//     RegisterDataStreams({Single("_hitPoints", &_hitPoints), Collection("_nations", &_nations)});
template <class TModel, class TInterface = IModel>
class Model : public TInterface {
    static_assert(std::is_base_of_v<IModel, TInterface>, "a model interface derives from IModel");

public:
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override = default;

    Reactive::HandlerId AddDisposing(IModel::DisposingHandler handler) override {
        return disposing_.Add(std::move(handler));
    }
    void RemoveDisposing(Reactive::HandlerId id) override { disposing_.Remove(id); }
    Reactive::Subscription SubscribeDisposing(IModel::DisposingHandler handler) override {
        return disposing_.Subscribe(std::move(handler));
    }

    int Id() const override { return id_; }
    bool IsDisposing() const override { return isDisposing_; }

    std::string ToString() const override {
        return SimpleTypeName(typeid(TModel)) + "#" + std::to_string(id_);
    }

    using IModel::GetProperty;
    Property& GetProperty(std::string_view label) override {
        if (Property* p = FindSingleProperty(label)) {
            return *p;
        }
        if (Property* p = FindCollectionProperty(label)) {
            return *p;
        }
        throw Exceptions::QuorMVRPException("Bad data binding in " + std::string(label));
    }

    const std::vector<std::string>& GetPropertyLabels() const override { return Layout().labels; }

    // Raises Disposing (the model is still intact for its handlers), then disposes the
    // single properties and the collections, each in member order. Later calls do nothing.
    // Afterwards the handlers are released, so presenters held by them go too.
    void Dispose() override {
        if (isDisposing_) {
            return;
        }
        isDisposing_ = true;
        // A handler may drop the last outside owner (a storage letting go of the model).
        auto keepAlive = this->weak_from_this().lock();
        disposing_.Raise(static_cast<IModel&>(*this));
        for (Property* p : singles_) {
            p->Dispose();
        }
        for (Property* p : collections_) {
            p->Dispose();
        }
        disposing_.Clear();
    }

protected:
    // An id of 0 takes a fresh id; any other id is kept and leaves the counter alone.
    explicit Model(int id) : id_(id == 0 ? ID::Next() : id) {}

    void RegisterDataStreams(std::initializer_list<PropertyMember> members) {
        std::vector<PropertyMember> list(members);
        for (const auto& m : list) {
            if (m.property == nullptr) {
                throw Exceptions::QuorMVRPException(std::string(m.isCollection
                                                                    ? "Failed to get a collection: "
                                                                    : "Failed to get a data stream: ") +
                                                    std::string(m.name));
            }
        }
        auto& layout = Layout();
        if (!layout.built) {
            layout.Build(list);
        }
        singles_.clear();
        collections_.clear();
        for (const auto& m : list) {
            (m.isCollection ? collections_ : singles_).push_back(m.property);
        }
    }

    // Handler for another model's Disposing: disposes this model.
    void CascadeDispose(IModel&) { this->Dispose(); }

    // Ties this model's lifetime to the model `reference` holds, in the given direction.
    template <class TRef>
    void Cascade(SingleModelProperty<TRef>& reference, Attributes::CascadeDirection direction) {
        using Attributes::CascadeDirection;
        if (Attributes::HasFlag(direction, CascadeDirection::Upstream)) {
            auto& slot = cascades_.emplace_back(std::make_unique<Reactive::Subscription>());
            Reactive::Subscription* held = slot.get();
            // The reference's own watch is added first, so it clears before this model goes.
            reference.AddReferenceHook([this, held](IModel* model) {
                *held =
                    model != nullptr
                        ? model->SubscribeDisposing([this](IModel& disposing) { CascadeDispose(disposing); })
                        : Reactive::Subscription();
            });
        }
        if (Attributes::HasFlag(direction, CascadeDirection::Downstream)) {
            disposing_.Add([&reference](IModel&) {
                if (auto held = reference.Value()) {
                    static_cast<IModel&>(*held).Dispose();
                }
            });
        }
    }

    Property* FindSingleProperty(std::string_view label) override {
        const auto& index = Layout().singleIndex;
        auto it = index.find(Quorvel::Text::ToLowerAscii(label));
        return it == index.end() || it->second >= singles_.size() ? nullptr : singles_[it->second];
    }
    Property* FindCollectionProperty(std::string_view label) override {
        const auto& index = Layout().collectionIndex;
        auto it = index.find(Quorvel::Text::ToLowerAscii(label));
        return it == index.end() || it->second >= collections_.size() ? nullptr : collections_[it->second];
    }

private:
    static detail::KindLayout& Layout() {
        static detail::KindLayout layout;
        return layout;
    }

    DisposingEvent disposing_;
    std::vector<Property*> singles_;
    std::vector<Property*> collections_;
    std::vector<std::unique_ptr<Reactive::Subscription>> cascades_;
    bool isDisposing_ = false;
    int id_;
};

}  // namespace Quor::MVRP::Model
