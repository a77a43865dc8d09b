#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "mvrp/Serialization/PropertySerialization.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quor::MVRP::Serialization {

// The value kinds a saved entry holds directly.
template <class T>
concept SavedValue = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                     std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec3> || std::is_enum_v<T>;

template <SavedValue T>
void AppendSaved(ByteBuffer& out, const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        Bytes::AppendInt(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Bytes::AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Bytes::AppendBool(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Bytes::AppendString(out, value);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        Bytes::AppendVector3(out, value);
    } else {
        Bytes::AppendInt(out, static_cast<std::int32_t>(value));
    }
}

template <SavedValue T>
T ReadSaved(ByteArrayConverter& c) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return c.ReadInt();
    } else if constexpr (std::is_same_v<T, float>) {
        return c.ReadFloat();
    } else if constexpr (std::is_same_v<T, bool>) {
        return c.ReadBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return c.ReadString();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return c.ReadVector3();
    } else if constexpr (QuorUtilities::DataUtilities::NamedEnum<T>) {
        return QuorUtilities::DataUtilities::EnumUtils::FromInt<T>(c.ReadInt());
    } else {
        return static_cast<T>(c.ReadInt());
    }
}

// A model with an ordered list of saved properties (its strategy). The list order is the
// saved order. The constructor builds the full list, also when it is called with default
// creation parameters (loading builds models that way before applying their bytes).
template <class TModel, class TInterface>
class SerializableModel : public Model::Model<TModel, TInterface> {
    static_assert(std::is_base_of_v<ISerializableModel, TInterface>, "a saved kind's interface is serializable");

public:
    const std::vector<PropertySerialization>& SerializationStrategy() const { return _strategy; }

    ByteBuffer GetPatchByMask(std::uint64_t mask, std::string* log) override {
        ByteBuffer patch;
        AppendPatchByMask(mask, patch, log);
        return patch;
    }

    void AppendPatchByMask(std::uint64_t mask, ByteBuffer& out, std::string* log) override {
        const std::size_t n = std::min<std::size_t>(_strategy.size(), 64);
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask >> i) & 1u) {
                if (log != nullptr) {
                    *log += _strategy[i].Name;
                }
                _strategy[i].Append(out);
            }
        }
    }

    void ApplyPatch(std::uint64_t mask, ByteArrayConverter& patch, std::string* log) override {
        const std::size_t n = std::min<std::size_t>(_strategy.size(), 64);
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask >> i) & 1u) {
                _strategy[i].Set(patch);
                if (log != nullptr) {
                    *log += _strategy[i].Name;
                    *log += ", ";
                }
            }
        }
    }

protected:
    using Model::Model<TModel, TInterface>::Model;

    // An entry of a plain value kind held in a reactive property (assignments go through it) or
    // in a plain member. An enumeration is saved as its integer value; one with a name table
    // reads back only its defined values (std::out_of_range otherwise).
    template <SavedValue T>
    void Save(std::string name, Model::SingleProperty<T>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { AppendSaved(out, p.Value()); },
                  [&p](ByteArrayConverter& c) { p.SetValue(ReadSaved<T>(c)); }});
    }
    template <SavedValue T>
    void Save(std::string name, T& member) {
        AddEntry({std::move(name), [&member](ByteBuffer& out) { AppendSaved(out, member); },
                  [&member](ByteArrayConverter& c) { member = ReadSaved<T>(c); }});
    }
    // A list of integers (or enumerations), read back into the same list object.
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    void Save(std::string name, Model::CollectionProperty<T>& p) {
        AddEntry({std::move(name),
                             [&p](ByteBuffer& out) { Bytes::AppendIntList(out, p.Collection()); },
                             [&p](ByteArrayConverter& c) { c.ReadIntArray(p.Collection()); }});
    }
    // Any other entry (composite values, references).
    void Save(PropertySerialization entry) { AddEntry(std::move(entry)); }

    std::vector<PropertySerialization> _strategy;

private:
    // Every model of a kind lists the same entries: the first entry reserves room for as
    // many as the kind's models had so far, so a load does not regrow each model's list.
    void AddEntry(PropertySerialization entry) {
        static std::atomic<std::size_t> known{0};
        if (_strategy.empty()) {
            _strategy.reserve(known.load(std::memory_order_relaxed));
        }
        _strategy.push_back(std::move(entry));
        if (_strategy.size() > known.load(std::memory_order_relaxed)) {
            known.store(_strategy.size(), std::memory_order_relaxed);
        }
    }
};

}  // namespace Quor::MVRP::Serialization
