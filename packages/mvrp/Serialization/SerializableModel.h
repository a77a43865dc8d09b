#pragma once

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
        const std::size_t n = std::min<std::size_t>(_strategy.size(), 64);
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask >> i) & 1u) {
                if (log != nullptr) {
                    *log += _strategy[i].Name;
                }
                ByteBuffer bytes = _strategy[i].Get();
                patch.insert(patch.end(), bytes.begin(), bytes.end());
            }
        }
        return patch;
    }

    void ApplyPatch(std::uint64_t mask, ByteArrayConverter& patch, std::string* log) override {
        const std::size_t n = std::min<std::size_t>(_strategy.size(), 64);
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask >> i) & 1u) {
                _strategy[i].Set(patch);
                if (log != nullptr) {
                    *log += _strategy[i].Name + ", ";
                }
            }
        }
    }

protected:
    using Model::Model<TModel, TInterface>::Model;

    // Entries for the plain value kinds; assignments go through the reactive properties.
    void Save(std::string name, Model::SingleProperty<std::int32_t>& p) {
        _strategy.push_back({std::move(name), [&p] { return Bytes::OfInt(p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadInt()); }});
    }
    void Save(std::string name, Model::SingleProperty<float>& p) {
        _strategy.push_back({std::move(name), [&p] { return Bytes::OfFloat(p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadFloat()); }});
    }
    void Save(std::string name, Model::SingleProperty<bool>& p) {
        _strategy.push_back({std::move(name), [&p] { return Bytes::OfBool(p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadBool()); }});
    }
    void Save(std::string name, Model::SingleProperty<std::string>& p) {
        _strategy.push_back(StringPropertySerialization::Create(
            std::move(name), [&p] { return p.Value(); }, [&p](std::string v) { p.SetValue(std::move(v)); }));
    }
    void Save(std::string name, Model::SingleProperty<glm::vec3>& p) {
        _strategy.push_back({std::move(name), [&p] { return Bytes::OfVector3(p.Value()); },
                             [&p](ByteArrayConverter& c) { p.SetValue(c.ReadVector3()); }});
    }
    // An enumeration, saved as its integer value; one with a name table reads back only its
    // defined values (std::out_of_range otherwise).
    template <class E>
        requires std::is_enum_v<E>
    void Save(std::string name, Model::SingleProperty<E>& p) {
        _strategy.push_back({std::move(name), [&p] { return Bytes::OfInt(static_cast<std::int32_t>(p.Value())); },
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
        _strategy.push_back({std::move(name),
                             [&p] { return Bytes::Make([&](ByteBuffer& b) { Bytes::AppendIntList(b, p.Collection()); }); },
                             [&p](ByteArrayConverter& c) { c.ReadIntArray(p.Collection()); }});
    }
    // Any other entry (composite values, references).
    void Save(PropertySerialization entry) { _strategy.push_back(std::move(entry)); }

    std::vector<PropertySerialization> _strategy;
};

}  // namespace Quor::MVRP::Serialization
