#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Research/Effects/ResearchEffect.h"
#include "data-management/IDataRepositoryReader.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"
#include "reactive/Fwd.h"
#include "reactive/IDisposable.h"
#include "reactive/Observable.h"

namespace Quorvel::Research::Effects {

// The values research has written for one superpower: one map per value type (int, float,
// bool), each keeping its keys in the order they were first set. A read of a key its map
// lacks logs and yields the type's default. Saved as three map blocks, float, int, bool.
class EffectsBlackboard final : public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Entries = std::vector<std::pair<std::string, T>>;

    // The initial values, read once from "Variables"; every blackboard it makes starts with them.
    class Factory {
    public:
        explicit Factory(const Quor::DataManagement::IDataRepositoryReader& reader);
        explicit Factory(std::vector<ResearchEffect> initial) : initial_(std::move(initial)) {}

        std::shared_ptr<EffectsBlackboard> Create() const;
        const std::vector<ResearchEffect>& InitialEffects() const { return initial_; }

    private:
        std::vector<ResearchEffect> initial_;
    };

    EffectsBlackboard();
    EffectsBlackboard(const EffectsBlackboard&) = delete;
    EffectsBlackboard& operator=(const EffectsBlackboard&) = delete;
    ~EffectsBlackboard() override;

    template <class T>
    T Get(std::string_view key) const {
        if (const T* value = Find(MapOf<T>(), key)) {
            return *value;
        }
        LogMissing(TypeOf<T>(), key);
        return T{};
    }

    // Whether any map holds the key.
    bool Contains(std::string_view key) const {
        return Contains<std::int32_t>(key) || Contains<float>(key) || Contains<bool>(key);
    }
    template <class T>
    bool Contains(std::string_view key) const {
        return Find(MapOf<T>(), key) != nullptr;
    }

    // Stores the value (a new key goes last in its map), then raises ValueModified.
    template <class T>
    void Set(std::string_view key, T value) {
        Store(MapOf<T>(), key, value);
        RaiseValueModified();
    }
    // Stores the effect's value, raises ValueModified, then publishes the effect on Variables.
    // An effect of a type no map accepts is logged and changes nothing.
    void Set(const ResearchEffect& effect);

    // Raised after every assignment through Set; it names no key.
    Quor::Reactive::Event<EffectsBlackboard&>& ValueModified() { return *valueModified_; }
    // Every effect applied through Set(ResearchEffect); completes when the blackboard is disposed.
    Quor::Reactive::IObservable<ResearchEffect>& Variables() { return variables_; }

    template <class T>
    const Entries<T>& EntriesOf() const {
        return MapOf<T>();
    }

    Quor::MVRP::Serialization::ByteBuffer Serialize() const;
    // Reads the three map blocks into the maps (inserting or replacing) without raising
    // ValueModified or publishing; keys absent from the bytes keep their values.
    void Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter);

    void Dispose() override { variables_.Dispose(); }

private:
    template <class T>
    Entries<T>& MapOf() {
        return std::get<Entries<T>>(maps_);
    }
    template <class T>
    const Entries<T>& MapOf() const {
        return std::get<Entries<T>>(maps_);
    }

    template <class T>
    static const T* Find(const Entries<T>& map, std::string_view key) {
        for (const auto& [name, value] : map) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    template <class T>
    static void Store(Entries<T>& map, std::string_view key, T value) {
        for (auto& [name, stored] : map) {
            if (name == key) {
                stored = value;
                return;
            }
        }
        map.emplace_back(std::string(key), value);
    }

    static void LogMissing(ResearchEffectType type, std::string_view key);
    void RaiseValueModified();

    std::tuple<Entries<std::int32_t>, Entries<float>, Entries<bool>> maps_;
    // Held out of line, so that the blackboard's includers need not see the event's header.
    std::unique_ptr<Quor::Reactive::Event<EffectsBlackboard&>> valueModified_;
    Quor::Reactive::Subject<ResearchEffect> variables_;
};

}  // namespace Quorvel::Research::Effects
