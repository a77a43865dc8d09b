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

    // Entries for the plain value kinds; assignments go through the reactive properties.
    void Save(std::string name, Model::SingleProperty<std::int32_t>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { Bytes::AppendInt(out, p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadInt()); }});
    }
    void Save(std::string name, Model::SingleProperty<float>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { Bytes::AppendFloat(out, p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadFloat()); }});
    }
    void Save(std::string name, Model::SingleProperty<bool>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { Bytes::AppendBool(out, p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadBool()); }});
    }
    void Save(std::string name, Model::SingleProperty<std::string>& p) {
        AddEntry(StringPropertySerialization::Create(
            std::move(name), [&p] { return p.Value(); }, [&p](std::string v) { p.SetValue(std::move(v)); }));
    }
    void Save(std::string name, Model::SingleProperty<glm::vec3>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { Bytes::AppendVector3(out, p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadVector3()); }});
    }
    // An enumeration, saved as its integer value; one with a name table reads back only its
    // defined values (std::out_of_range otherwise).
    template <class E>
        requires std::is_enum_v<E>
    void Save(std::string name, Model::SingleProperty<E>& p) {
        AddEntry({std::move(name), [&p](ByteBuffer& out) { Bytes::AppendInt(out, static_cast<std::int32_t>(p.Value())); },
                             [&p](ByteArrayConverter& c) { p.SetValue(ReadEnum<E>(c)); }});
    }
    template <class E>
    static E ReadEnum(ByteArrayConverter& c) {
        if constexpr (QuorUtilities::DataUtilities::NamedEnum<E>) {
            return QuorUtilities::DataUtilities::EnumUtils::FromInt<E>(c.ReadInt());
        } else {
            return static_cast<E>(c.ReadInt());
        }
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
