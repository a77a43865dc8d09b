#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Game/Session/ISession.h"
#include "Serialization/SerializationRequest.h"
#include "Serialization/SerializationUtility.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/ISerializedStorage.h"
#include "mvrp/Serialization/SerializableModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Serialization {

// Saves the whole match as Base64 text (the match description, then one block per saved
// storage: type index, model count, model records) and rebuilds it from such a text.
// The storage list fixes every type index, so writer and reader must see the same list.
class ModelSerializer : public Quor::Reactive::IDisposable {
public:
    // `writeGameSave` stores the text in the saved-match container before it returns.
    // `checkLoaded` runs once a load's references have resolved, before any presenter or Added
    // handler: it throws when the loaded models do not make a whole match.
    ModelSerializer(
        std::vector<std::shared_ptr<MS::ISerializedStorage>> storages,
        std::vector<std::shared_ptr<MS::ISerializableModelFactory>> factories,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> sessionStorage,
        std::function<void(const std::string&)> writeGameSave, std::shared_ptr<SerializationRequest> request,
        std::shared_ptr<SerializationUtility> utility, std::function<void()> checkLoaded = {});
    ~ModelSerializer() override { Dispose(); }

    // Saves into the saved-match container; a failed save writes nothing and throws.
    void SerializeAll();
    std::string GetGameStateAsBase64(bool printLog);

    // Rebuilds every saved model; presenters and Added follow only once every storage
    // resolved its references. A saved id that names no model, a required reference that is
    // none or a failed `checkLoaded` fails the load. A failed load adds nothing to any storage,
    // disposes what it rebuilt, drops the pending references, lifts the suppression, logs and
    // throws.
    void DeserializeAll(const std::string& base64);

    static void SerializeStorage(Quor::MVRP::Storage::IStorage& storage, int typeId, MS::ByteBuffer& buffer,
                                 std::string* log);

    void Dispose() override;

private:
    // Every storage's block, appended to `buffer`.
    void SerializeStorages(MS::ByteBuffer& buffer, std::string* log);
    struct StorageEntry {
        std::type_index kind;
        std::shared_ptr<MS::ISerializedStorage> storage;
    };

    // What a load rebuilt, each with the storage it goes to (held by `storageLookup_`, so a
    // load counts no hold on it per model).
    using Rebuilt =
        std::vector<std::pair<std::shared_ptr<Quor::MVRP::Model::IModel>, MS::ISerializedStorage*>>;
    // Disposes what a failed load rebuilt, drops its pending references and lifts every
    // suppression.
    void Abandon(Rebuilt& created);
    int TypeIndexOf(std::type_index kind) const;
    std::shared_ptr<MS::ISerializedStorage> StorageOf(std::type_index kind) const;
    std::shared_ptr<Game::Session::IGameSessionDescription> Description() const;

    std::vector<std::type_index> indices_;
    std::vector<StorageEntry> storageLookup_;
    std::vector<std::pair<std::type_index, std::shared_ptr<MS::ISerializableModelFactory>>> factories_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> sessionStorage_;
    std::function<void(const std::string&)> writeGameSave_;
    std::shared_ptr<SerializationRequest> request_;
    std::shared_ptr<SerializationUtility> utility_;
    std::function<void()> checkLoaded_;
    Quor::Reactive::HandlerId requestHandler_ = 0;
    MS::ByteBuffer buffer_;
};

}  // namespace Quorvel::Serialization
