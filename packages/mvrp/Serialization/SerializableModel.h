#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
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

// How a load reads a shared entry in place, without a call: the value kind, held in a property
// of exactly that class (its set then needs no virtual call) or in a plain member. Other
// entries (texts, enumerations, lists, derived property classes) go through `set`.
enum class InlineRead : std::uint8_t {
    None,
    IntProperty,
    FloatProperty,
    BoolProperty,
    VectorProperty,
    IntMember,
    FloatMember,
    BoolMember,
    VectorMember,
};

// One saved entry as every model of a kind lists it. A plain value entry is shared: the
// member's place in the model and two functions over it. Any other entry is the model's
// own (`own` indexes it among the model's own entries).
struct SavedEntry {
    std::string name;
    std::ptrdiff_t offset = 0;
    void (*append)(const void* member, ByteBuffer& out) = nullptr;
    void (*set)(void* member, ByteArrayConverter& in) = nullptr;
    std::size_t own = 0;
    InlineRead read = InlineRead::None;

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
        const auto& entries = kind_->entries;
        const std::size_t n = std::min<std::size_t>(count_, 64);
        for (std::size_t i = 0; i < n; ++i) {
            if ((mask >> i) & 1u) {
                if (log != nullptr) {
                    *log += entries[i].name;
                }
                const SavedEntry& e = entries[i];
                if (e.Shared()) {
                    e.append(Base() + e.offset, out);
                } else {
                    own_[e.own].Append(out);
                }
            }
        }
    }

    void ApplyPatch(std::uint64_t mask, ByteArrayConverter& patch, std::string* log) override {
        auto& kind = *kind_;
        const std::size_t n = std::min<std::size_t>(count_, 64);
        std::size_t i = 0;
        try {
            const PatchBytes bytes{patch.Data(), patch.Size()};
            std::size_t at = patch.Position();
            for (; i < n; ++i) {
                if ((mask >> i) & 1u) {
                    Apply(kind.entries[i], bytes, patch, at);
                }
            }
            patch.Seek(at);
        } catch (...) {
            if (log != nullptr) {
                AppendNames(*log, mask, i);  // the entries read before the failing one
            }
            throw;
        }
        if (log != nullptr) {
            const std::uint64_t listed = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
            if ((mask & listed) == listed) {
                *log += kind.Joined(n);
            } else {
                AppendNames(*log, mask, n);
            }
        }
    }

protected:
    using Model::Model<TModel, TInterface>::Model;

    // An entry of a plain value kind held in a reactive property (assignments go through it) or
    // in a plain member. An enumeration is saved as its integer value; one with a name table
    // reads back only its defined values (std::out_of_range otherwise).
    template <SavedValue T>
    void Save(std::string_view name, Model::SingleProperty<T>& p) {
        const auto read = [&p] {
            // A derived property class may change how a value is set: it keeps the virtual call.
            return typeid(p) == typeid(Model::SingleProperty<T>) ? InlineReadOf<T>(true) : InlineRead::None;
        };
        AddShared(name, &p, sizeof p, &AppendProperty<T>, &SetProperty<T>, read, [&p, name] {
            return PropertySerialization{std::string(name),
                                         [&p](ByteBuffer& out) { AppendSaved(out, p.Value()); },
                                         [&p](ByteArrayConverter& c) { p.SetValue(ReadSaved<T>(c)); }};
        });
    }
    template <SavedValue T>
    void Save(std::string_view name, T& member) {
        AddShared(
            name, &member, sizeof member, &AppendMember<T>, &SetMember<T>,
            [] { return InlineReadOf<T>(false); },
            [&member, name] {
                return PropertySerialization{std::string(name),
                                             [&member](ByteBuffer& out) { AppendSaved(out, member); },
                                             [&member](ByteArrayConverter& c) { member = ReadSaved<T>(c); }};
            });
    }
    // A list of integers (or enumerations), read back into the same list object.
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void Save(std::string_view name,
                                                                   Model::CollectionProperty<T>& p) {
        AddShared(
            name, &p, sizeof p, &AppendList<T>, &SetList<T>, [] { return InlineRead::None; },
            [&p, name] {
                return PropertySerialization{
                    std::string(name), [&p](ByteBuffer& out) { Bytes::AppendIntList(out, p.Collection()); },
                    [&p](ByteArrayConverter& c) { c.ReadIntArray(p.Collection()); }};
            });
    }
    // Any other entry (composite values, references).
    void Save(PropertySerialization entry) {
        auto& kind = *kind_;
        if (count_ < kind.listed) {
            const SavedEntry& known = kind.entries[count_];
            if (known.Shared() || known.own != own_.size() || known.name != entry.Name) {
                Mismatch(entry.Name);
            }
        } else {
            kind.Push(SavedEntry{entry.Name, 0, nullptr, nullptr, own_.size(), InlineRead::None});
            ++kind.owned;
        }
        if (own_.empty()) {
            own_.reserve(kind.owned);
        }
        own_.push_back(std::move(entry));
        ++count_;
    }

private:
    // What a later model's entry is checked against: its place and functions, packed apart
    // from the names so that the checks of a model's constructor read one short array.
    struct EntryCheck {
        std::ptrdiff_t offset;
        void (*append)(const void*, ByteBuffer&);
        void (*set)(void*, ByteArrayConverter&);
    };
    struct KindEntries {
        std::vector<SavedEntry> entries;
        std::vector<EntryCheck> checks;  // one per entry
        std::size_t listed = 0;          // entries.size()
        std::size_t owned = 0;           // entries that each model holds itself

        void Push(SavedEntry entry) {
            checks.push_back(EntryCheck{entry.offset, entry.append, entry.set});
            entries.push_back(std::move(entry));
            listed = entries.size();
        }
        // "name, " for each of the first `joinedCount` entries: the load trail of a whole record.
        std::string joined;
        std::size_t joinedCount = 0;

        const std::string& Joined(std::size_t n) {
            if (joinedCount != n) {
                joined.clear();
                for (std::size_t i = 0; i < n; ++i) {
                    joined += entries[i].name;
                    joined += ", ";
                }
                joinedCount = n;
            }
            return joined;
        }
    };
    static KindEntries& Kind() {
        static KindEntries kind;
        return kind;
    }

    char* Base() { return reinterpret_cast<char*>(static_cast<TModel*>(this)); }

    template <SavedValue T>
    static constexpr InlineRead InlineReadOf(bool property) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return property ? InlineRead::IntProperty : InlineRead::IntMember;
        } else if constexpr (std::is_same_v<T, float>) {
            return property ? InlineRead::FloatProperty : InlineRead::FloatMember;
        } else if constexpr (std::is_same_v<T, bool>) {
            return property ? InlineRead::BoolProperty : InlineRead::BoolMember;
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return property ? InlineRead::VectorProperty : InlineRead::VectorMember;
        } else {
            return InlineRead::None;
        }
    }

    // The property's own set, called without the virtual dispatch: the entry proved it is of
    // exactly this class.
    template <class T>
    static void SetExact(char* at, T value) {
        using Exact = Model::SingleProperty<T>;
        reinterpret_cast<Exact*>(at)->Exact::SetValue(std::move(value));
    }

    // Plain values are read in place from the patch's bytes with the position in a local, so the
    // model's stores cannot alias it; a read near the end, and any entry that is not read in
    // place, goes through the converter, moved to that position first.
    struct PatchBytes {
        const std::uint8_t* data;
        std::size_t size;

        [[gnu::always_inline]] bool Holds(std::size_t at, std::size_t n) const { return size - at >= n; }
        [[gnu::always_inline]] std::uint32_t Word(std::size_t& at) const {
            const std::uint32_t word = ByteArrayConverter::WordAt(data + at);
            at += 4;
            return word;
        }
    };
    template <class T>
    [[gnu::noinline]] static T ReadNearEnd(ByteArrayConverter& patch, std::size_t at) {
        patch.Seek(at);
        T value;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            value = patch.ReadInt();
        } else if constexpr (std::is_same_v<T, float>) {
            value = patch.ReadFloat();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = patch.ReadBool();
        } else {
            value = patch.ReadVector3();
        }
        return value;
    }
    template <class T>
    [[gnu::always_inline]] static T Read(const PatchBytes& bytes, ByteArrayConverter& patch,
                                         std::size_t& at) {
        if constexpr (std::is_same_v<T, bool>) {
            if (bytes.Holds(at, 1)) {
                return bytes.data[at++] != 0;
            }
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            if (bytes.Holds(at, 12)) {
                const float x = std::bit_cast<float>(bytes.Word(at));
                const float y = std::bit_cast<float>(bytes.Word(at));
                return {x, y, std::bit_cast<float>(bytes.Word(at))};
            }
        } else {
            if (bytes.Holds(at, 4)) {
                return std::bit_cast<T>(bytes.Word(at));
            }
        }
        const T value = ReadNearEnd<T>(patch, at);
        at = patch.Position();
        return value;
    }

    [[gnu::noinline]] void ApplyByConverter(const SavedEntry& e, ByteArrayConverter& patch, std::size_t at) {
        patch.Seek(at);
        if (e.Shared()) {
            e.set(Base() + e.offset, patch);
        } else {
            own_[e.own].Set(patch);
        }
    }

    [[gnu::always_inline]] void Apply(const SavedEntry& e, const PatchBytes& bytes, ByteArrayConverter& patch,
                                      std::size_t& at) {
        char* to = Base() + e.offset;
        switch (e.read) {
            case InlineRead::IntProperty:
                SetExact<std::int32_t>(to, Read<std::int32_t>(bytes, patch, at));
                return;
            case InlineRead::FloatProperty:
                SetExact<float>(to, Read<float>(bytes, patch, at));
                return;
            case InlineRead::BoolProperty:
                SetExact<bool>(to, Read<bool>(bytes, patch, at));
                return;
            case InlineRead::VectorProperty:
                SetExact<glm::vec3>(to, Read<glm::vec3>(bytes, patch, at));
                return;
            case InlineRead::IntMember:
                *reinterpret_cast<std::int32_t*>(to) = Read<std::int32_t>(bytes, patch, at);
                return;
            case InlineRead::FloatMember:
                *reinterpret_cast<float*>(to) = Read<float>(bytes, patch, at);
                return;
            case InlineRead::BoolMember:
                *reinterpret_cast<bool*>(to) = Read<bool>(bytes, patch, at);
                return;
            case InlineRead::VectorMember:
                *reinterpret_cast<glm::vec3*>(to) = Read<glm::vec3>(bytes, patch, at);
                return;
            case InlineRead::None:
                break;
        }
        ApplyByConverter(e, patch, at);
        at = patch.Position();
    }

    void AppendNames(std::string& log, std::uint64_t mask, std::size_t end) const {
        const auto& entries = Kind().entries;
        for (std::size_t i = 0; i < end; ++i) {
            if ((mask >> i) & 1u) {
                log += entries[i].name;
                log += ", ";
            }
        }
    }

    [[noreturn]] void Mismatch(std::string_view name) const {
        throw Exceptions::QuorMVRPException("The saved entry " + std::string(name) + " of " +
                                            this->ToString() + " is not the one its kind lists at place " +
                                            std::to_string(count_));
    }

    // `readOf` is asked only by the kind's first model: a member at a given place of the model
    // is always of the same class.
    template <class ReadOf, class MakeOwn>
    void AddShared(std::string_view name, const void* member, std::size_t size,
                   void (*append)(const void*, ByteBuffer&), void (*set)(void*, ByteArrayConverter&),
                   ReadOf readOf, MakeOwn makeOwn) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(member) - Base();
        if (offset < 0 || static_cast<std::size_t>(offset) + size > sizeof(TModel)) {
            Save(makeOwn());  // held outside the model: its place differs from model to model
            return;
        }
        auto& kind = *kind_;
        if (count_ < kind.listed) {
            // The same member read and written the same way (its name, for logs, is the first model's).
            const EntryCheck& known = kind.checks[count_];
            if (known.offset != offset || known.append != append || known.set != set) {
                Mismatch(name);
            }
        } else {
            kind.Push(SavedEntry{std::string(name), offset, append, set, 0, readOf()});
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

    KindEntries* const kind_ = &Kind();
    std::vector<PropertySerialization> own_;
    std::size_t count_ = 0;  // entries this model listed
};

}  // namespace Quor::MVRP::Serialization
