#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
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
        const auto& kind = *kind_;
        const auto& entries = kind.entries;
        const std::size_t n = std::min<std::size_t>(count_, 64);
        std::size_t i = 0;
        // The leading entries held in place are written into their bytes at once when the mask takes
        // them all: reading a value runs no code of the model's, so nothing can tell the order.
        const std::size_t run = std::min(n, kind.run.size());
        const std::uint64_t leading = run == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << run) - 1;
        if (log == nullptr && run > 0 && (mask & leading) == leading) {
            const std::size_t at = out.size();
            out.resize(at + kind.runBytes[run]);
            std::uint8_t* to = out.data() + at;
            const char* base = Base();
            for (const Step& step : std::span(kind.run.data(), run)) {
                to = WriteInPlace(step.read, base + step.offset, to);
            }
            i = run;
        }
        for (; i < n; ++i) {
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
            // The leading entries read in place, when the mask takes them all and the patch holds them.
            const std::size_t run = std::min(n, kind.run.size());
            const std::uint64_t leading = run == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << run) - 1;
            if (run > 0 && (mask & leading) == leading && at <= bytes.size &&
                bytes.size - at >= kind.runBytes[run]) {
                char* base = Base();
                if (run == kind.run.size() && ApplyGrouped(kind, base, bytes.data + at)) {
                    at += kind.runBytes[run];
                    i = run;
                } else {
                    const Step* steps = kind.run.data();
                    for (; i < run; ++i) {
                        ApplyInPlace(steps[i].read, base + steps[i].offset, bytes.data, at);
                    }
                }
            }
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
    template <SavedValue T, class Name>
    [[gnu::always_inline]] void Save(const Name& name, Model::SingleProperty<T>& p) {
        if (Listed(&p, &SetProperty<T>)) {
            return;
        }
        const auto read = [&p] {
            // A derived property class may change how a value is set: it keeps the virtual call.
            return typeid(p) == typeid(Model::SingleProperty<T>) ? InlineReadOf<T>(true) : InlineRead::None;
        };
        const std::string_view label(name);
        AddFirstShared(label, &p, sizeof p, &AppendProperty<T>, &SetProperty<T>, read, [&p, label] {
            return PropertySerialization{std::string(label),
                                         [&p](ByteBuffer& out) { AppendSaved(out, p.Value()); },
                                         [&p](ByteArrayConverter& c) { p.SetValue(ReadSaved<T>(c)); }};
        });
    }
    template <SavedValue T, class Name>
    [[gnu::always_inline]] void Save(const Name& name, T& member) {
        if (Listed(&member, &SetMember<T>)) {
            return;
        }
        const std::string_view label(name);
        AddFirstShared(
            label, &member, sizeof member, &AppendMember<T>, &SetMember<T>,
            [] { return InlineReadOf<T>(false); },
            [&member, label] {
                return PropertySerialization{std::string(label),
                                             [&member](ByteBuffer& out) { AppendSaved(out, member); },
                                             [&member](ByteArrayConverter& c) { member = ReadSaved<T>(c); }};
            });
    }
    // A list of integers (or enumerations), read back into the same list object.
    template <class T, class Name>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void Save(const Name& name,
                                                                   Model::CollectionProperty<T>& p) {
        if (Listed(&p, &SetList<T>)) {
            return;
        }
        const std::string_view label(name);
        AddFirstShared(
            label, &p, sizeof p, &AppendList<T>, &SetList<T>, [] { return InlineRead::None; },
            [&p, label] {
                return PropertySerialization{
                    std::string(label), [&p](ByteBuffer& out) { Bytes::AppendIntList(out, p.Collection()); },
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
    // What a later model's entry is checked against: its place and how it is read, packed apart
    // from the names so that the checks of a model's constructor read one short array. An entry's
    // write function comes with its read function, so the read function alone tells them apart.
    // An entry the model holds itself has none, and neither has the mark that ends the list, so
    // neither is ever taken for a shared entry.
    struct EntryCheck {
        std::ptrdiff_t offset = 0;
        void (*set)(void*, ByteArrayConverter&) = nullptr;
    };
    // A run entry's member and where its bytes lie in the record.
    struct Placed {
        std::ptrdiff_t offset;
        std::size_t at;
    };
    // A leading entry that a load reads in place: its member's place and how it is read.
    struct Step {
        std::ptrdiff_t offset;
        InlineRead read;
    };
    struct KindEntries {
        std::vector<SavedEntry> entries;
        std::vector<EntryCheck> checks{EntryCheck{}};  // one per entry, then the end mark
        std::size_t listed = 0;                        // entries.size()
        std::size_t owned = 0;                         // entries that each model holds itself
        // The run of leading entries read in place, and the bytes the first k of them take
        // (`runBytes[k]`): a record that holds them all is read with one bound check.
        std::vector<Step> run;
        std::vector<std::size_t> runBytes{0};
        // The run's entries by how they are read (`InlineRead`), each with its byte in the record;
        // made for a run of `groupedFor` entries.
        std::array<std::vector<Placed>, 9> grouped;
        std::size_t groupedFor = 0;

        void Group() {
            for (auto& group : grouped) {
                group.clear();
            }
            std::size_t at = 0;
            for (const Step& step : run) {
                grouped[static_cast<std::size_t>(step.read)].push_back(Placed{step.offset, at});
                at += SizeOf(step.read);
            }
            groupedFor = run.size();
        }

        void Push(SavedEntry entry) {
            checks.back() = EntryCheck{entry.offset, entry.set};
            checks.push_back(EntryCheck{});
            if (run.size() == entries.size() && entry.read != InlineRead::None) {
                run.push_back(Step{entry.offset, entry.read});
                runBytes.push_back(runBytes.back() + SizeOf(entry.read));
            }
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
        reinterpret_cast<Exact*>(at)->Assign(std::move(value));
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
    static constexpr std::size_t SizeOf(InlineRead read) {
        switch (read) {
            case InlineRead::BoolProperty:
            case InlineRead::BoolMember:
                return 1;
            case InlineRead::VectorProperty:
            case InlineRead::VectorMember:
                return 12;
            case InlineRead::None:
                return 0;
            default:
                return 4;
        }
    }
    // A value whose bytes are known to be there.
    template <class T>
    [[gnu::always_inline]] static T TakeAt(const std::uint8_t* p) {
        if constexpr (std::is_same_v<T, bool>) {
            return *p != 0;
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return {std::bit_cast<float>(ByteArrayConverter::WordAt(p)),
                    std::bit_cast<float>(ByteArrayConverter::WordAt(p + 4)),
                    std::bit_cast<float>(ByteArrayConverter::WordAt(p + 8))};
        } else {
            return std::bit_cast<T>(ByteArrayConverter::WordAt(p));
        }
    }
    template <class T>
    [[gnu::always_inline]] static T Take(const std::uint8_t* data, std::size_t& at) {
        const T value = TakeAt<T>(data + at);
        at += sizeof(T);
        return value;
    }

    template <class T>
    static bool AnyWatched(const std::vector<Placed>& group, char* base) {
        for (const Placed& e : group) {
            if (!reinterpret_cast<const Model::SingleProperty<T>*>(base + e.offset)->Unwatched()) {
                return true;
            }
        }
        return false;
    }
    // Properties the caller found unwatched: their sets tell nobody.
    template <class T>
    static void SetGroup(const std::vector<Placed>& group, char* base, const std::uint8_t* record) {
        for (const Placed& e : group) {
            reinterpret_cast<Model::SingleProperty<T>*>(base + e.offset)
                ->AssignUnwatched(TakeAt<T>(record + e.at));
        }
    }
    template <class T>
    static void StoreGroup(const std::vector<Placed>& group, char* base, const std::uint8_t* record) {
        for (const Placed& e : group) {
            *reinterpret_cast<T*>(base + e.offset) = TakeAt<T>(record + e.at);
        }
    }
    // The whole run, a loop per value kind: only when none of its properties is watched, so that
    // no set tells anyone and their order cannot be seen.
    static bool ApplyGrouped(KindEntries& kind, char* base, const std::uint8_t* record) {
        if (kind.groupedFor != kind.run.size()) {
            kind.Group();
        }
        const auto& g = kind.grouped;
        const auto group = [&g](InlineRead read) -> const std::vector<Placed>& {
            return g[static_cast<std::size_t>(read)];
        };
        if (AnyWatched<std::int32_t>(group(InlineRead::IntProperty), base) ||
            AnyWatched<float>(group(InlineRead::FloatProperty), base) ||
            AnyWatched<bool>(group(InlineRead::BoolProperty), base) ||
            AnyWatched<glm::vec3>(group(InlineRead::VectorProperty), base)) {
            return false;
        }
        SetGroup<std::int32_t>(group(InlineRead::IntProperty), base, record);
        SetGroup<float>(group(InlineRead::FloatProperty), base, record);
        SetGroup<bool>(group(InlineRead::BoolProperty), base, record);
        SetGroup<glm::vec3>(group(InlineRead::VectorProperty), base, record);
        StoreGroup<std::int32_t>(group(InlineRead::IntMember), base, record);
        StoreGroup<float>(group(InlineRead::FloatMember), base, record);
        StoreGroup<bool>(group(InlineRead::BoolMember), base, record);
        StoreGroup<glm::vec3>(group(InlineRead::VectorMember), base, record);
        return true;
    }
    template <class T>
    [[gnu::always_inline]] static T Read(const PatchBytes& bytes, ByteArrayConverter& patch,
                                         std::size_t& at) {
        if (bytes.Holds(at, sizeof(T))) {
            return Take<T>(bytes.data, at);
        }
        const T value = ReadNearEnd<T>(patch, at);
        at = patch.Position();
        return value;
    }
    // Reads an entry read in place into its member, the value taken by `take.operator()<T>()`;
    // false for any other entry.
    template <class Take>
    [[gnu::always_inline]] static bool ReadInto(InlineRead read, char* to, Take&& take) {
        switch (read) {
            case InlineRead::IntProperty:
                SetExact<std::int32_t>(to, take.template operator()<std::int32_t>());
                return true;
            case InlineRead::FloatProperty:
                SetExact<float>(to, take.template operator()<float>());
                return true;
            case InlineRead::BoolProperty:
                SetExact<bool>(to, take.template operator()<bool>());
                return true;
            case InlineRead::VectorProperty:
                SetExact<glm::vec3>(to, take.template operator()<glm::vec3>());
                return true;
            case InlineRead::IntMember:
                *reinterpret_cast<std::int32_t*>(to) = take.template operator()<std::int32_t>();
                return true;
            case InlineRead::FloatMember:
                *reinterpret_cast<float*>(to) = take.template operator()<float>();
                return true;
            case InlineRead::BoolMember:
                *reinterpret_cast<bool*>(to) = take.template operator()<bool>();
                return true;
            case InlineRead::VectorMember:
                *reinterpret_cast<glm::vec3*>(to) = take.template operator()<glm::vec3>();
                return true;
            case InlineRead::None:
                break;
        }
        return false;
    }
#if defined(__clang__)
// The reads below are lambdas that gcc must be told to inline; clang inlines them anyway and
// does not take the attribute on a lambda.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-attributes"
#endif
    // The bytes of an entry of the leading run, in the saved form (little-endian words, a flag as
    // one byte), at `to`; returns the end of them.
    [[gnu::always_inline]] static std::uint8_t* WriteInPlace(InlineRead read, const char* from,
                                                             std::uint8_t* to) {
        switch (read) {
            case InlineRead::IntProperty:
                return PutWord(to, static_cast<std::uint32_t>(ValueAt<std::int32_t>(from)));
            case InlineRead::FloatProperty:
                return PutWord(to, std::bit_cast<std::uint32_t>(ValueAt<float>(from)));
            case InlineRead::BoolProperty:
                *to = ValueAt<bool>(from) ? 1 : 0;
                return to + 1;
            case InlineRead::VectorProperty:
                return PutVector(to, ValueAt<glm::vec3>(from));
            case InlineRead::IntMember:
                return PutWord(to, static_cast<std::uint32_t>(*reinterpret_cast<const std::int32_t*>(from)));
            case InlineRead::FloatMember:
                return PutWord(to, std::bit_cast<std::uint32_t>(*reinterpret_cast<const float*>(from)));
            case InlineRead::BoolMember:
                *to = *reinterpret_cast<const bool*>(from) ? 1 : 0;
                return to + 1;
            case InlineRead::VectorMember:
                return PutVector(to, *reinterpret_cast<const glm::vec3*>(from));
            case InlineRead::None:
                break;
        }
        return to;
    }
    [[gnu::always_inline]] static std::uint8_t* PutWord(std::uint8_t* to, std::uint32_t word) {
        return Bytes::PutWord(to, word);
    }
    [[gnu::always_inline]] static std::uint8_t* PutVector(std::uint8_t* to, const glm::vec3& v) {
        to = PutWord(to, std::bit_cast<std::uint32_t>(v.x));
        to = PutWord(to, std::bit_cast<std::uint32_t>(v.y));
        return PutWord(to, std::bit_cast<std::uint32_t>(v.z));
    }
    template <class T>
    [[gnu::always_inline]] static const T& ValueAt(const char* at) {
        return reinterpret_cast<const Model::SingleProperty<T>*>(at)->Value();
    }

    // An entry of the leading run, its bytes known to be there.
    [[gnu::always_inline]] static void ApplyInPlace(InlineRead read, char* to, const std::uint8_t* data,
                                                    std::size_t& at) {
        (void)ReadInto(read, to, [data, &at]<class T>() [[gnu::always_inline]] { return Take<T>(data, at); });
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
        const auto read = [&bytes, &patch, &at]<class T>()
                              [[gnu::always_inline]] { return Read<T>(bytes, patch, at); };
        if (!ReadInto(e.read, Base() + e.offset, read)) {
            ApplyByConverter(e, patch, at);
            at = patch.Position();
        }
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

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

    // A later model's entry as the kind lists it (a listed shared entry lies inside the model):
    // checked where the model's constructor lists it, as every model but the first takes this way.
    // An entry past the kind's list meets the end mark, and is added or refused the long way.
    [[gnu::always_inline]] bool Listed(const void* member, void (*set)(void*, ByteArrayConverter&)) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(member) - Base();
        const EntryCheck& known = kind_->checks[count_];
        if (known.offset == offset && known.set == set) [[likely]] {
            ++count_;
            return true;
        }
        return false;
    }
    // An entry its kind does not list yet, or another than it lists. `readOf` is asked only by the
    // kind's first model: a member at a given place of the model is always of the same class.
    template <class ReadOf, class MakeOwn>
    [[gnu::noinline]] void AddFirstShared(std::string_view name, const void* member, std::size_t size,
                                          void (*append)(const void*, ByteBuffer&),
                                          void (*set)(void*, ByteArrayConverter&), ReadOf readOf,
                                          MakeOwn makeOwn) {
        const std::ptrdiff_t offset = reinterpret_cast<const char*>(member) - Base();
        auto& kind = *kind_;
        if (offset < 0 || static_cast<std::size_t>(offset) + size > sizeof(TModel)) {
            Save(makeOwn());  // held outside the model: its place differs from model to model
            return;
        }
        if (count_ < kind.listed) {
            Mismatch(name);  // not the same member read and written the same way
        }
        // The first model's name is the one logs show.
        kind.Push(SavedEntry{std::string(name), offset, append, set, 0, readOf()});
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
