/*
 * Writes a match into one byte buffer, encodes it as Base64, and rebuilds a match from such a
 * text. The constructor fixes the type index of each kind by its place in the storage list, and
 * both directions go through that table. A save puts the description first and then the storage
 * blocks, and hands the text on only when all of it was built. A load suppresses notifications,
 * reads all records into a side list, and only then fills the storages, resolves references and
 * lifts the suppression. A failure at any stage of that goes through Abandon and leaves as a
 * SerializationException.
 */
#include "Serialization/ModelSerializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <iterator>
#include <limits>
#include <string_view>

#include "Game/Session/GameSessionDescriptionExtensions.h"
#include "Serialization/Base64.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"
#include "mvrp/Model/ID.h"
#include "mvrp/Model/TextForm.h"
#include "mvrp/Serialization/Serializer.h"

namespace Quorvel::Serialization {

using Quor::MVRP::Model::DemangledTypeName;
using Quor::MVRP::Model::IModel;
using Quor::MVRP::Model::SimpleTypeName;
using Quor::MVRP::Serialization::SerializationException;
using Quorvel::Utilities::Logging::ExceptionText;
using Quorvel::Utilities::Logging::QuorLog;
namespace Bytes = Quor::MVRP::Serialization::Bytes;

namespace {

std::string DemangledKind(std::type_index kind) {
    return Quor::MVRP::Model::DemangledName(kind.name());
}

// The trail of entries read or written is for a developer: at debug level, off the player's console.
void LogFailureDetails(const SerializationException& e) {
    QuorLog::Error(e.what());
    QuorLog::Debug(e.SerializationLog());
    QuorLog::Error(e.InnerMessage());
}

// Ids are drawn one by one from 1, so no match comes near this; a higher saved id is damage,
// and taking it would leave the continued match too few fresh ids.
constexpr std::int32_t kHighestSavedId = std::numeric_limits<std::int32_t>::max() / 2;

// Reads a 32-bit value of the frame, failing clearly at its end.
std::int32_t ReadFrameInt(const MS::ByteBuffer& frame, std::size_t& index, const char* what) {
    // The reader reports a shortage through this callback, and throwing from it leaves the read
    // before a value is made. The catch below turns it into a message with the place.
    const auto endOfFrame = [](const std::string&, std::size_t) {
        throw MS::EndOfDataException("end of frame");
    };
    try {
        Quor::QuorUtilities::DataUtilities::ByteReader reader(frame, endOfFrame, index);
        const std::int32_t value = reader.I32();
        // Moved only after a successful read, so on failure the message names the byte where the
        // value starts.
        index = reader.Position();
        return value;
    } catch (const MS::EndOfDataException&) {
        throw SerializationException(
            fmt::format("The saved match ends inside {0} at byte {1} of {2}", what, index, frame.size()),
            nullptr, nullptr);
    }
}

}  // namespace

ModelSerializer::ModelSerializer(
    std::vector<std::shared_ptr<MS::ISerializedStorage>> storages,
    std::vector<std::shared_ptr<MS::ISerializableModelFactory>> factories,
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> sessionStorage,
    std::function<void(const std::string&)> writeGameSave, std::shared_ptr<SerializationRequest> request,
    std::shared_ptr<SerializationUtility> utility, std::function<void()> checkLoaded)
    : sessionStorage_(std::move(sessionStorage)),
      writeGameSave_(std::move(writeGameSave)),
      request_(std::move(request)),
      utility_(std::move(utility)),
      checkLoaded_(std::move(checkLoaded)) {
    // A kind listed twice takes two indices but keeps one lookup entry, with the later storage.
    // For kinds A, B, A the indices are 0, 1 and 2; A is written once, under 0, because
    // TypeIndexOf returns the first match.
    for (auto& storage : storages) {
        std::type_index kind(storage->ModelType());
        indices_.push_back(kind);
        auto it = std::find_if(storageLookup_.begin(), storageLookup_.end(),
                               [&](const StorageEntry& e) { return e.kind == kind; });
        if (it != storageLookup_.end()) {
            it->storage = storage;
        } else {
            storageLookup_.push_back(StorageEntry{kind, storage});
        }
    }
    for (auto& factory : factories) {
        std::type_index kind(factory->ModelType());
        auto it = std::find_if(factories_.begin(), factories_.end(),
                               [&](const auto& e) { return e.first == kind; });
        // As with storages, the later factory of a kind replaces the earlier one.
        if (it != factories_.end()) {
            it->second = factory;
        } else {
            factories_.emplace_back(kind, factory);
        }
    }
    if (request_) {
        // The handler captures this object, so Dispose has to remove it before the object goes
        // away.
        requestHandler_ = request_->SerializationRequested().Add([this] { SerializeAll(); });
    }
}

void ModelSerializer::Dispose() {
    if (request_ && requestHandler_ != 0) {
        request_->SerializationRequested().Remove(requestHandler_);
        // Zero marks that no handler is registered, so the destructor's call after an explicit
        // Dispose does nothing.
        requestHandler_ = 0;
    }
}

// Gives -1 for an unknown kind. SerializeStorages asks only for kinds the constructor put into
// both lists, so it never writes -1.
int ModelSerializer::TypeIndexOf(std::type_index kind) const {
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<MS::ISerializedStorage> ModelSerializer::StorageOf(std::type_index kind) const {
    for (const auto& e : storageLookup_) {
        if (e.kind == kind) {
            return e.storage;
        }
    }
    return nullptr;
}

// A missing session storage, an empty one and a session without a description all fail alike, so
// callers may dereference the result unchecked.
std::shared_ptr<Game::Session::IGameSessionDescription> ModelSerializer::Description() const {
    auto session = sessionStorage_ ? sessionStorage_->Value() : nullptr;
    if (!session || !session->GameSessionDescription()) {
        throw SerializationException("There is no match description to save or restore", nullptr, nullptr);
    }
    return session->GameSessionDescription();
}

// The block header goes out before the models are checked, so a throw leaves a partial block in
// the buffer, and the caller must discard the buffer on failure.
void ModelSerializer::SerializeStorage(Quor::MVRP::Storage::IStorage& storage, int typeId,
                                       MS::ByteBuffer& buffer, std::string* log) {
    auto models = storage.Models();
    Bytes::AppendInt(buffer, typeId);
    Bytes::AppendInt(buffer, static_cast<std::int32_t>(models.size()));
    for (std::size_t i = 0; i < models.size(); ++i) {
        auto* model = dynamic_cast<MS::ISerializableModel*>(&models[i]);
        if (model == nullptr) {
            throw SerializationException(
                "A saved storage holds a model that cannot be saved: " + models[i].ToString(), log, nullptr);
        }
        Quor::MVRP::Serialization::Serializer::Serialize(*model, buffer, log);
    }
}

void ModelSerializer::SerializeStorages(MS::ByteBuffer& buffer, std::string* log) {
    // Each block names its own type index, so the reader does not depend on the order of the
    // blocks.
    for (const auto& entry : storageLookup_) {
        if (log != nullptr) {
            *log += SimpleTypeName(entry.storage->ModelType());
            *log += '\n';
        }
        SerializeStorage(*entry.storage, TypeIndexOf(entry.kind), buffer, log);
        if (log != nullptr) {
            *log += '\n';
        }
    }
}

std::string ModelSerializer::GetGameStateAsBase64(bool printLog) {
    // The buffer is a member and still holds the previous save, which would otherwise end up in
    // front of this one.
    buffer_.clear();
    // The description carries no length added here: the load reads it first and takes the blocks
    // from wherever that read stopped.
    auto description = Game::Session::GameSessionDescriptionExtensions::GetDescriptionBytes(*Description());
    buffer_.insert(buffer_.end(), description.begin(), description.end());
    // The log is built only when it is printed (a failure then reports no trail).
    std::string log;
    try {
        SerializeStorages(buffer_, printLog ? &log : nullptr);
    } catch (const SerializationException& e) {
        QuorLog::Error("Serialization failed. Details below.");
        LogFailureDetails(e);
        // Passing the failure on keeps SerializeAll from reaching the write, so a partial text is
        // never stored.
        throw;
    }
    if (printLog) {
        QuorLog::Info(log);
    }
    return Base64::Encode(buffer_);
}

void ModelSerializer::SerializeAll() {
    std::string text = GetGameStateAsBase64(true);
    writeGameSave_(text);
}

namespace {

// "  07. ": a record's number in the load trail, at least two digits, made on the stack.
struct RecordNumber {
    explicit RecordNumber(std::int32_t i) {
        char* at = text;
        *at++ = ' ';
        *at++ = ' ';
        // Pads single digits only: 7 gives "  07. " and 12 gives "  12. ". A negative number gets
        // no padding.
        if (i >= 0 && i < 10) {
            *at++ = '0';
        }
        // The longest value, -2147483648, takes 11 characters, so the whole text needs at most 15
        // of the 20 and the conversion cannot run out of room.
        at = std::to_chars(at, text + sizeof text, i).ptr;
        *at++ = '.';
        *at++ = ' ';
        size = static_cast<std::size_t>(at - text);
    }
    // The view points into this object, so it must be used before the object ends. The load
    // appends it within the same expression that makes the record number.
    std::string_view View() const { return {text, size}; }

    char text[20];  // "  ", a sign and ten digits, ". "
    std::size_t size;
};

}  // namespace

void ModelSerializer::DeserializeAll(const std::string& base64) {
    // Notifications stay off from before the first record until the references are resolved and
    // the match is checked; Abandon turns them back on if the load fails.
    for (const auto& entry : storageLookup_) {
        entry.storage->SetSuppressNotifications(true);
    }
    // Declared outside the try so that the catch can still reach the models and dispose them.
    Rebuilt created;
    // The load trail is built only when the log is listened to: nothing else reads it.
    std::string loadLog;
    std::string* trail = QuorLog::Listened() ? &loadLog : nullptr;
    // Set when a broken record has already been logged with its kind and id, so the outer catch
    // does not report it a second time.
    bool detailsLogged = false;
    std::int32_t highestId = 0;
    try {
        auto frame = Base64::Decode(base64);
        if (!frame) {
            throw SerializationException("The saved match is not valid Base64 text", nullptr, nullptr);
        }
        std::size_t index = 0;
        Game::Session::GameSessionDescriptionExtensions::SetDescriptionBytes(*Description(), *frame, index);

        // The frame holds no count of blocks: reading goes on to the last byte. Stray bytes after
        // the last block are therefore taken as another block; three of them, for instance, fail
        // as a cut-off type index.
        while (index < frame->size()) {
            std::int32_t typeIndex = ReadFrameInt(*frame, index, "a block's type index");
            if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= indices_.size()) {
                throw SerializationException(
                    fmt::format("The saved match names the storage {0}, but there are {1}", typeIndex,
                                indices_.size()),
                    nullptr, nullptr);
            }
            std::type_index kind = indices_[static_cast<std::size_t>(typeIndex)];
            if (trail != nullptr) {
                *trail += DemangledKind(kind) + "\n";
            }
            std::int32_t count = ReadFrameInt(*frame, index, "a block's model count");
            auto factory = std::find_if(factories_.begin(), factories_.end(),
                                        [&](const auto& e) { return e.first == kind; });
            auto storage = StorageOf(kind);
            if (factory == factories_.end() || !storage) {
                throw SerializationException(
                    "No factory or storage for the saved kind " + DemangledKind(kind), nullptr, nullptr);
            }
            // Rebuilt models are not in their storage yet, so the check adds those waiting in the
            // side list to those the storage holds. If an earlier block brought one model and this
            // one announces another, 1 + 1 exceeds 1 and the load is refused.
            if (storage->IsSingleton() && count > 0) {
                auto held =
                    storage->Models().size() + static_cast<std::size_t>(std::count_if(
                                                   created.begin(), created.end(),
                                                   [&](const auto& c) { return c.second == storage.get(); }));
                if (held + static_cast<std::size_t>(count) > 1) {
                    throw SerializationException(
                        fmt::format("The saved match holds more than one model of the singleton kind {0}",
                                    DemangledKind(kind)),
                        nullptr, nullptr);
                }
            }
            if (count > 0) {
                // Every record takes at least its id and its patch length: a count beyond what the
                // frame can hold reserves no more than the frame could bring.
                const std::size_t records =
                    std::min(static_cast<std::size_t>(count), (frame->size() - index) / 8);
                created.reserve(created.size() + records);
            }
            for (std::int32_t i = 0; i < count; ++i) {
                if (trail != nullptr) {
                    trail->append(RecordNumber(i).View());
                }
                std::int32_t id = ReadFrameInt(*frame, index, "a model id");
                if (id > kHighestSavedId) {
                    throw SerializationException(
                        fmt::format("The saved match holds the id {0}, beyond any id a match can reach", id),
                        nullptr, nullptr);
                }
                // Collected over all blocks, because the id counter is raised once, after the last
                // record.
                highestId = std::max(highestId, id);
                try {
                    // The next round reads its id at the index, so the factory must leave it just
                    // past this record.
                    auto model = factory->second->CreateFromRecord(id, *frame, index, trail);
                    // Kept aside and not added yet, so that a broken record further on is found
                    // before any storage has been filled.
                    created.emplace_back(std::move(model), storage.get());
                } catch (const SerializationException& e) {
                    QuorLog::Error(
                        fmt::format("Deserialization failed when trying to deserialize {0}, at the stage of "
                                    "object number {1} "
                                    "(id: {2}).",
                                    DemangledKind(kind), i, id));
                    LogFailureDetails(e);
                    detailsLogged = true;
                    throw;
                }
                if (trail != nullptr) {
                    *trail += "\n";
                }
            }
            if (trail != nullptr) {
                *trail += "\n";
            }
        }
        if (trail != nullptr) {
            // Printed before the storages are filled, so the trail of a readable frame is in the
            // log even if a later step fails.
            QuorLog::Info(loadLog);
        }

        // The match goes on creating models, from here on in handlers of the load too: their
        // fresh ids must pass every loaded one. A load refused later only leaves ids unused.
        Quor::MVRP::Model::ID::RaiseTo(highestId);

        // Every step from here on runs game code (presenters, Added handlers, references
        // resolving): a failure in any of them abandons the load like a broken record.
        for (auto& [model, storage] : created) {
            storage->Add(model);
        }
        // Runs after all models are added, so a reference may point to a model from a later block
        // or to one further down its own block.
        for (const auto& entry : storageLookup_) {
            entry.storage->NotifySerializationFinished();
        }
        if (utility_) {
            // Asked before the pending references are dropped, since the text of what is
            // unresolved becomes the failure message.
            if (const std::string unresolved = utility_->Unresolved(); !unresolved.empty()) {
                throw SerializationException(unresolved, nullptr, nullptr);
            }
            utility_->DropPending();
        }
        // Must stay ahead of lifting the suppression: the check is promised to run before any
        // presenter or Added handler.
        if (checkLoaded_) {
            checkLoaded_();
        }
        for (const auto& entry : storageLookup_) {
            entry.storage->SetSuppressNotifications(false);
        }
    } catch (...) {
        // Taken before Abandon runs, so the original failure can travel as the cause of the
        // wrapping exception below.
        std::exception_ptr failure = std::current_exception();
        std::string reason = ExceptionText(failure);
        if (!detailsLogged) {
            QuorLog::Error("Deserialization failed: " + reason);
        }
        Abandon(created);
        try {
            // Rethrows the original failure, only to sort it by type. Exceptions met inside
            // Abandon were caught and finished there, so this one is current again.
            throw;
        } catch (const SerializationException&) {
            throw;
        } catch (...) {
            // Wraps any other exception, so that callers have a single type to catch for a failed
            // load.
            throw SerializationException("Deserialization failed: " + reason, trail, failure);
        }
    }
}

void ModelSerializer::Abandon(Rebuilt& created) {
    // Each step runs to the end even when game code fails in it: what is left must be a
    // match with empty, announcing storages.
    auto guarded = [](const std::function<void()>& step) {
        // Catches per step, so one model that throws on disposal does not keep the rest from being
        // disposed or the suppression from being lifted.
        try {
            step();
        } catch (...) {
            QuorLog::Error("While abandoning a failed load: " + ExceptionText(std::current_exception()));
        }
    };
    for (auto& entry : created) {
        guarded([&] { entry.first->Dispose(); });
    }
    // Releases the list's hold on the models only after each of them has been disposed.
    created.clear();
    if (utility_) {
        utility_->DropPending();
    }
    // Comes last, so the storages are still suppressed while the models are disposed. If the load
    // failed while lifting the suppression, some storages are told false a second time here.
    for (const auto& entry : storageLookup_) {
        guarded([&] { entry.storage->SetSuppressNotifications(false); });
    }
}

}  // namespace Quorvel::Serialization
