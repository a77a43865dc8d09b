#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include <glm/vec3.hpp>

#include "Superpowers/ISuperpowersReader.h"
#include "mvrp/Model/TextForm.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/ISerializedStorage.h"
#include "mvrp/Storage/StorageExtensions.h"
#include "reactive/Event.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Serialization {

namespace MS = Quor::MVRP::Serialization;

// Whether a saved reference may be none: a required one saved as none (-1, or an empty slot of
// a list) refuses the load, as does any saved id that names no model.
enum class Presence { Optional, Required };

// Writers of the composite saved values, and the readers of model references: a saved id
// whose model is not listed yet becomes a pending expectation, completed when the
// referenced kind's storage announces that a load has finished.
class SerializationUtility : public Quor::Reactive::IDisposable {
public:
    explicit SerializationUtility(std::shared_ptr<const Superpowers::ISuperpowersReader> powersReader)
        : powersReader_(std::move(powersReader)) {}
    ~SerializationUtility() override { Dispose(); }

    template <class List>
    static MS::ByteBuffer GetCollectionBytes(const List& list) {
        return MS::Bytes::Make([&](MS::ByteBuffer& b) { MS::Bytes::AppendIntList(b, list); });
    }
    template <class List>
    MS::ByteBuffer SerializeIntArray(const List& list) const {
        return GetCollectionBytes(list);
    }
    MS::ByteBuffer SerializeVector3(const std::function<glm::vec3()>& getter) const {
        return MS::Bytes::OfVector3(getter());
    }

    template <class TModel>
    void ReadSingleId(MS::ByteArrayConverter& c,
                      const std::shared_ptr<MS::ISerializedEntitiesStorage<TModel>>& storage,
                      std::function<void(std::shared_ptr<TModel>)> setter,
                      Presence presence = Presence::Optional) {
        int id = c.ReadInt();
        if (auto found = Find(*storage, id)) {
            setter(std::move(found));
            return;
        }
        std::weak_ptr<MS::ISerializedEntitiesStorage<TModel>> weakStorage = storage;
        Expect(*storage, [this, weakStorage, id, presence, setter = std::move(setter)] {
            if (auto s = weakStorage.lock()) {
                setter(Resolve(*s, id, presence));
            }
        });
    }

    // Appends the models read to `target`; a saved id not listed yet leaves an empty slot
    // that its expectation fills.
    template <class TModel>
    void ReadIdsCollection(
        MS::ByteArrayConverter& c, const std::shared_ptr<MS::ISerializedEntitiesStorage<TModel>>& storage,
        const std::shared_ptr<Quor::Reactive::ReactiveCollection<std::shared_ptr<TModel>>>& target,
        Presence presence = Presence::Optional) {
        std::int32_t count = c.ReadInt();
        if (count > 0 && static_cast<std::size_t>(count) > c.Remaining() / 4) {
            throw MS::EndOfDataException("A reference list of " + std::to_string(count) +
                                         " ids does not fit in the remaining bytes");
        }
        for (std::int32_t i = 0; i < count; ++i) {
            int id = c.ReadInt();
            if (auto found = Find(*storage, id)) {
                target->Add(std::move(found));
                continue;
            }
            std::size_t slot = target->Count();
            target->Add(nullptr);
            std::weak_ptr<MS::ISerializedEntitiesStorage<TModel>> weakStorage = storage;
            std::weak_ptr<Quor::Reactive::ReactiveCollection<std::shared_ptr<TModel>>> weakTarget = target;
            Expect(*storage, [this, weakStorage, weakTarget, id, slot, presence] {
                auto s = weakStorage.lock();
                auto list = weakTarget.lock();
                if (s && list && slot < list->Count()) {
                    list->Set(slot, Resolve(*s, id, presence));
                }
            });
        }
    }

    std::shared_ptr<const Superpowers::ISuperpowerData> GetSuperpowerStaticDataBySuperpowerId(
        int superpowerId) const {
        return powersReader_ ? powersReader_->GetById(superpowerId) : nullptr;
    }

    // Drops every expectation still waiting (a load that failed or ended) and forgets what
    // did not resolve.
    void DropPending() {
        pending_.Clear();
        unresolved_.clear();
        unresolvedCount_ = 0;
    }
    std::size_t PendingCount() const { return pending_.Count(); }

    // Why the references resolved since the last DropPending do not hold together: the first
    // saved id that named no model, or the first required reference saved as none. Empty when
    // every one resolved.
    std::string Unresolved() const {
        if (unresolvedCount_ <= 1) {
            return unresolved_;
        }
        return unresolved_ + " (and " + std::to_string(unresolvedCount_ - 1) + " more)";
    }

    void Dispose() override { DropPending(); }

private:
    template <class TModel>
    static std::shared_ptr<TModel> Find(const Quor::MVRP::Storage::IEntitiesStorage<TModel>& storage,
                                        int id) {
        return Quor::MVRP::Storage::StorageExtensions::FirstOrDefault(
            storage, [id](const std::shared_ptr<TModel>& m) { return m && m->Id() == id; });
    }

    template <class TModel>
    std::shared_ptr<TModel> Resolve(const Quor::MVRP::Storage::IEntitiesStorage<TModel>& storage, int id,
                                    Presence presence) {
        auto found = Find(storage, id);
        if (!found && (id != -1 || presence == Presence::Required) && unresolvedCount_++ == 0) {
            const std::string kind = Quor::MVRP::Model::SimpleTypeName(typeid(TModel));
            unresolved_ = id == -1 ? "The saved match leaves a required " + kind + " reference empty"
                                   : "The saved match refers to the " + kind + " " + std::to_string(id) +
                                         ", which it does not hold";
        }
        return found;
    }

    // Resolves once, when the storage announces the end of a load, then is released.
    void Expect(MS::ISerializedStorage& storage, std::function<void()> resolve) {
        std::uint64_t key = ++nextKey_;
        pending_.At(key) +=
            storage.DeserializationFinished().Subscribe([this, key, resolve = std::move(resolve)] {
                // The raise keeps this handler alive; release the subscription first, then resolve.
                if (pending_.End(key)) {
                    resolve();
                }
            });
    }

    std::shared_ptr<const Superpowers::ISuperpowersReader> powersReader_;
    Quor::Reactive::KeyedSubscriptions<std::uint64_t> pending_;
    std::uint64_t nextKey_ = 0;
    std::string unresolved_;
    std::size_t unresolvedCount_ = 0;
};

}  // namespace Quorvel::Serialization
