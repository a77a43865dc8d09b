#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "mvrp/Exceptions/QuorMVRPException.h"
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

// One saved entry as every model of a kind lists it. A plain value entry is shared: the
// member's place in the model and two functions over it. Any other entry is the model's
// own (`own` indexes it among the model's own entries).
struct SavedEntry {
    std::string name;
    std::ptrdiff_t offset = 0;
    void (*append)(const void* member, ByteBuffer& out) = nullptr;
    void (*set)(void* member, ByteArrayConverter& in) = nullptr;
    std::size_t own = 0;

    bool Shared() const { return append != nullptr; }
};

// A model with an ordered list of saved properties (its strategy). The list order is the
// saved order. The constructor builds the full list, also when it is called with default
// creation parameters (loading builds models that way before applying their bytes).
//
// Every model of a kind lists the same entries: the first model's registrations make the
// kind's table, which later models only check, and a model keeps its own copy only of the
// entries that are not plain values. Models are made on the main thread.
template <class TModel, class TInterface>
class SerializableModel : public Model::Model<TModel, TInterface> {
    static_assert(std::is_base_of_v<ISerializableModel, TInterface>,
                  "a saved kind's interface is serializable");

public:
    ByteBuffer GetPatchByMask(std::uint64_t mask, std::string* log) override {
        ByteBuffer patch;
        AppendPatchByMask(mask, patch, log);
        return patch;
    }

    void AppendPatchByMask(std::uint64_t mask, ByteBuffer& out, std::string* log) override {
        const std::vector<SavedEntry>& entries = Kind();
        for (std::size_t i = 0; i < Listed(); ++i) {
            if (((mask >> i) & 1u) == 0) {
                continue;
            }
            const SavedEntry& e = entries[i];
            if (log != nullptr) {
                *log += e.name;
            }
            if (e.Shared()) {
                e.append(Base() + e.offset, out);
            } else {
                own_[e.own].Append(out);
            }
        }
    }

    // Reads the selected entries in the saved order; on a failure the log holds the entries read
    // before it.
    void ApplyPatch(std::uint64_t mask, ByteArrayConverter& patch, std::string* log) override {
        for (std::size_t i = 0; i < Listed(); ++i) {
            if (((mask >> i) & 1u) == 0) {
                continue;
            }
            const SavedEntry& e = Kind()[i];
            if (e.Shared()) {
                e.set(Base() + e.offset, patch);
            } else {
                own_[e.own].Set(patch);
            }
            if (log != nullptr) {
                *log += Kind()[i].name;  // looked up again: a set may have made a model that grew the list
                *log += ", ";
            }
        }
    }

protected:
    using Model::Model<TModel, TInterface>::Model;

    // An entry of a plain value kind held in a reactive property (assignments go through its
    // SetValue, so a derived property class keeps its own) or in a plain member. An enumeration
    // is saved as its integer value; one with a name table reads back only its defined values
    // (std::out_of_range otherwise).
    template <SavedValue T>
    void Save(std::string_view name, Model::SingleProperty<T>& p) {
        AddShared(name, &p, sizeof p, &AppendProperty<T>, &SetProperty<T>, [&p, name] {
            return PropertySerialization{std::string(name),
                                         [&p](ByteBuffer& out) { AppendSaved(out, p.Value()); },
                                         [&p](ByteArrayConverter& c) { p.SetValue(ReadSaved<T>(c)); }};
        });
    }
    template <SavedValue T>
    void Save(std::string_view name, T& member) {
        AddShared(name, &member, sizeof member, &AppendMember<T>, &SetMember<T>, [&member, name] {
            return PropertySerialization{std::string(name),
                                         [&member](ByteBuffer& out) { AppendSaved(out, member); },
                                         [&member](ByteArrayConverter& c) { member = ReadSaved<T>(c); }};
        });
    }
    // A list of integers (or enumerations), read back into the same list object.
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void Save(std::string_view name,
                                                                   Model::CollectionProperty<T>& p) {
        AddShared(name, &p, sizeof p, &AppendList<T>, &SetList<T>, [&p, name] {
            return PropertySerialization{std::string(name),
                                         [&p](ByteBuffer& out) { Bytes::AppendIntList(out, p.Collection()); },
                                         [&p](ByteArrayConverter& c) { c.ReadIntArray(p.Collection()); }};
        });
    }
    // Any other entry (composite values, references).
    void Save(PropertySerialization entry) {
        auto& kind = Kind();
        if (count_ < kind.size()) {
            const SavedEntry& known = kind[count_];
            if (known.Shared() || known.own != own_.size() || known.name != entry.Name) {
                Mismatch(entry.Name);
            }
        } else {
            kind.push_back(SavedEntry{entry.Name, 0, nullptr, nullptr, own_.size()});
        }
        own_.push_back(std::move(entry));
        ++count_;
    }

private:
    static std::vector<SavedEntry>& Kind() {
        static std::vector<SavedEntry> entries;
        return entries;
    }

    // Entries from 64 on are never saved.
    std::size_t Listed() const { return std::min<std::size_t>(count_, 64); }

    char* Base() { return reinterpret_cast<char*>(static_cast<TModel*>(this)); }

    [[noreturn]] void Mismatch(std::string_view name) const {
        throw Exceptions::QuorMVRPException("The saved entry " + std::string(name) + " of " +
                                            this->ToString() + " is not the one its kind lists at place " +
                                            std::to_string(count_));
    }

    // A plain value entry: the kind's first model lists it, later models are checked against it
    // (the same member, read and written the same way). A member held outside the model lies at
    // another place in each model, so it becomes the model's own entry.
    template <class MakeOwn>
    void AddShared(std::string_view name, const void* member, std::size_t size,
                   void (*append)(const void*, ByteBuffer&), void (*set)(void*, ByteArrayConverter&),
                   MakeOwn makeOwn) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(member) - Base();
        if (offset < 0 || static_cast<std::size_t>(offset) + size > sizeof(TModel)) {
            Save(makeOwn());
            return;
        }
        auto& kind = Kind();
        if (count_ < kind.size()) {
            const SavedEntry& known = kind[count_];
            if (known.offset != offset || known.set != set) {
                Mismatch(name);
            }
        } else {
            // The first model's name is the one logs show.
            kind.push_back(SavedEntry{std::string(name), offset, append, set, 0});
        }
        ++count_;
    }

    template <SavedValue T>
    static void AppendProperty(const void* m, ByteBuffer& out) {
        AppendSaved(out, static_cast<const Model::SingleProperty<T>*>(m)->Value());
    }
    template <SavedValue T>
    static void SetProperty(void* m, ByteArrayConverter& c) {
        static_cast<Model::SingleProperty<T>*>(m)->SetValue(ReadSaved<T>(c));
    }
    template <SavedValue T>
    static void AppendMember(const void* m, ByteBuffer& out) {
        AppendSaved(out, *static_cast<const T*>(m));
    }
    template <SavedValue T>
    static void SetMember(void* m, ByteArrayConverter& c) {
        *static_cast<T*>(m) = ReadSaved<T>(c);
    }
    template <class T>
    static void AppendList(const void* m, ByteBuffer& out) {
        Bytes::AppendIntList(out, static_cast<const Model::CollectionProperty<T>*>(m)->Collection());
    }
    template <class T>
    static void SetList(void* m, ByteArrayConverter& c) {
        c.ReadIntArray(static_cast<Model::CollectionProperty<T>*>(m)->Collection());
    }

    std::vector<PropertySerialization> own_;
    std::size_t count_ = 0;  // entries this model listed
};

}  // namespace Quor::MVRP::Serialization
