/*
 * Holds a superpower's effect values in one map per type: int, float and bool. The Factory reads
 * the starting values once and replays them through Set into each new board. Set picks the map by
 * the effect's type, stores the value and then tells the listeners. Serialize and Deserialize walk
 * the maps in the same order, which is what keeps a save readable.
 */
#include "Research/Effects/EffectsBlackboard.h"

#include <fmt/format.h>

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"
#include "reactive/Event.h"

namespace Quorvel::Research::Effects {

namespace {

namespace Bytes = Quor::MVRP::Serialization::Bytes;
using Quor::MVRP::Serialization::ByteArrayConverter;
using Quor::MVRP::Serialization::ByteBuffer;
using Variables = Quor::DataManagement::Generated::Tables::Variables;

// These overloads let AppendMap write a value of any of the three types with the same call.
void AppendValue(ByteBuffer& out, std::int32_t value) {
    Bytes::AppendInt(out, value);
}
void AppendValue(ByteBuffer& out, float value) {
    Bytes::AppendFloat(out, value);
}
void AppendValue(ByteBuffer& out, bool value) {
    Bytes::AppendBool(out, value);
}

// Overloads cannot differ by return type alone, so the type is chosen here at compile time. Each
// branch must read what the matching AppendValue wrote; a type other than int or float is read as
// bool.
template <class T>
T ReadValue(ByteArrayConverter& converter) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return converter.ReadInt();
    } else if constexpr (std::is_same_v<T, float>) {
        return converter.ReadFloat();
    } else {
        return converter.ReadBool();
    }
}

// Writes the entry count, then each key followed by its value: two entries give 2, key, value,
// key, value.
template <class T>
void AppendMap(ByteBuffer& out, const EffectsBlackboard::Entries<T>& map) {
    Bytes::AppendInt(out, static_cast<std::int32_t>(map.size()));
    for (const auto& [key, value] : map) {
        Bytes::AppendString(out, key);
        AppendValue(out, value);
    }
}

}  // namespace

EffectsBlackboard::Factory::Factory(const Quor::DataManagement::IDataRepositoryReader& reader) {
    const auto& table = reader.GetReadOnlyTable(Quor::DataManagement::Generated::Tables::VARIABLES);
    for (const auto& key : table.Instances()) {
        // The row id serves as the blackboard key too. Rows that yield no effect are left out of
        // the starting values.
        if (auto effect = ResearchEffect::FromRow(table.TableName(), key, key,
                                                  table.ReadValues(key, Variables::Headers::TYPE),
                                                  table.ReadValues(key, Variables::Headers::VALUE))) {
            initial_.push_back(std::move(*effect));
        }
    }
}

// Each call makes a separate board, so a change to one does not reach another.
std::shared_ptr<EffectsBlackboard> EffectsBlackboard::Factory::Create() const {
    auto board = std::make_shared<EffectsBlackboard>();
    for (const auto& effect : initial_) {
        board->Set(effect);
    }
    return board;
}

EffectsBlackboard::EffectsBlackboard()
    : valueModified_(std::make_unique<Quor::Reactive::Event<EffectsBlackboard&>>()) {}
// Defined here, where Event is a complete type, as the unique_ptr needs that to delete it.
EffectsBlackboard::~EffectsBlackboard() = default;

void EffectsBlackboard::RaiseValueModified() {
    valueModified_->Raise(*this);
}

// The value is stored before either notification, so a listener that reads the board finds the new
// value. An Invalid effect is logged and returns early, with nothing stored and nobody notified.
void EffectsBlackboard::Set(const ResearchEffect& effect) {
    switch (effect.Type()) {
        case ResearchEffectType::Int:
            Store(MapOf<std::int32_t>(), effect.Key(), effect.As<std::int32_t>());
            break;
        case ResearchEffectType::Float:
            Store(MapOf<float>(), effect.Key(), effect.As<float>());
            break;
        case ResearchEffectType::Bool:
            Store(MapOf<bool>(), effect.Key(), effect.As<bool>());
            break;
        case ResearchEffectType::Invalid:
            Utilities::Logging::QuorLog::Error(
                fmt::format("Blackboard doesn't accept values of type {0}", TypeName(effect.Type())));
            return;
    }
    RaiseValueModified();
    variables_.OnNext(effect);
}

ByteBuffer EffectsBlackboard::Serialize() const {
    ByteBuffer out;
    // The order float, int, bool is part of the save format and must match Deserialize.
    AppendMap(out, MapOf<float>());
    AppendMap(out, MapOf<std::int32_t>());
    AppendMap(out, MapOf<bool>());
    return out;
}

void EffectsBlackboard::Deserialize(ByteArrayConverter& converter) {
    const auto readMap = [&converter]<class T>(Entries<T>& map) {
        // The maps are not emptied before reading, and a count of zero or less reads no entries.
        const std::int32_t count = converter.ReadInt();
        for (std::int32_t i = 0; i < count; ++i) {
            // Key and value are read in separate statements because the order in which call
            // arguments are evaluated is not fixed.
            std::string key = converter.ReadString();
            const T value = ReadValue<T>(converter);
            Store(map, key, value);
        }
    };
    readMap(MapOf<float>());
    readMap(MapOf<std::int32_t>());
    readMap(MapOf<bool>());
}

// Names the requested type along with the key, since each type has its own map and a key may exist
// under another type.
void EffectsBlackboard::LogMissing(ResearchEffectType type, std::string_view key) {
    Utilities::Logging::QuorLog::Error(
        fmt::format("Failed to get blackboard entry of type {0} with key {1}", TypeName(type), key));
}

}  // namespace Quorvel::Research::Effects
