/*
 * Builds run-time descriptions of C++ types, through which code holding only untyped pointers can
 * read, fill and create values. TypeOf makes a type's description at its first use and keeps it;
 * Describe picks the kind at compile time and calls TypeOf again for list elements and record
 * fields, so descriptions link to each other by pointer. Most accessors cast the pointer they get
 * without a check, so a caller must pass an object of exactly the described type.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quorvel::PersistentData {
// Only declared here, since IPersistentData.h includes this header; Describe needs the full class
// when it is instantiated for a container's record.
class IPersistentData;
}

namespace Quorvel::PersistentData::Converters {

// What a converter needs to know of a stored value's type: its kind and, for records and
// lists, how to reach the parts. Records list their fields in declaration order with
// `static void DescribeFields(FieldList<T>&)`; enumerations give their names through an
// `EnumNames(E)` function found next to them, in value order.
enum class ValueKind { Int32, Float, Bool, String, OptionalString, Enum, List, Object };

struct TypeInfo;

struct FieldInfo {
    std::string name;
    const TypeInfo* type;
    std::function<void*(void*)> access;
    // The cast lets one accessor serve both overloads: it only works out an address, and the
    // result is const again.
    const void* Get(const void* record) const { return access(const_cast<void*>(record)); }
    void* Get(void* record) const { return access(record); }
};

struct EnumEntry {
    // Does not own its text: the names must last as long as the description, as string literals
    // do.
    std::string_view name;
    std::int64_t value;
};

struct TypeInfo {
    ValueKind kind = ValueKind::Object;
    std::string name;

    // Enum: named values in value order.
    std::vector<EnumEntry> enumEntries;
    // Set for enumerations only. Calling an empty std::function throws std::bad_function_call, so
    // look at kind first; the same goes for the list and record functions.
    std::function<std::int64_t(const void*)> enumGet;
    std::function<void(void*, std::int64_t)> enumSet;

    // List.
    const TypeInfo* element = nullptr;
    std::function<std::size_t(const void*)> listSize;
    std::function<const void*(const void*, std::size_t)> listAt;
    std::function<void*(void*)> listAppend;  // appends a default element and returns it
    std::function<void(void*)> listClear;

    // Object.
    std::vector<FieldInfo> fields;

    // Records of persistent containers.
    std::function<std::unique_ptr<IPersistentData>()> createRecord;
    // Gives the record's address as its own type, which the field accessors expect; the
    // IPersistentData base may sit at another address.
    std::function<void*(IPersistentData&)> recordObject;
};

template <class T>
const TypeInfo& TypeOf();

// Collects a record type's fields in declaration order.
template <class T>
class FieldList {
public:
    explicit FieldList(std::vector<FieldInfo>& fields) : fields_(fields) {}

    template <class M>
    void Add(std::string name, M T::*member) {
        // Describes the field's type at once and keeps only the member pointer, so one accessor
        // works for every record of type T.
        fields_.push_back(FieldInfo{std::move(name), &TypeOf<M>(), [member](void* record) -> void* {
                                        return &(static_cast<T*>(record)->*member);
                                    }});
    }

private:
    std::vector<FieldInfo>& fields_;
};

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
TypeInfo Describe() {
    TypeInfo info;
    // Strings and optional strings are classes too, so they must be tested before the last branch,
    // which takes a class for a record.
    if constexpr (std::is_same_v<T, std::int32_t>) {
        info.kind = ValueKind::Int32;
        info.name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        info.kind = ValueKind::Float;
        info.name = "float";
    } else if constexpr (std::is_same_v<T, bool>) {
        info.kind = ValueKind::Bool;
        info.name = "bool";
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = ValueKind::String;
        info.name = "string";
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        info.kind = ValueKind::OptionalString;
        // Shares its name with a plain string; only kind tells the two apart.
        info.name = "string";
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = ValueKind::Enum;
        info.name = "enum";
        // T{} only selects the overload through argument-dependent lookup. The pairs come value
        // first, while an entry takes the name first.
        for (const auto& [value, name] : EnumNames(T{})) {
            info.enumEntries.push_back(EnumEntry{name, static_cast<std::int64_t>(value)});
        }
        info.enumGet = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
        info.enumSet = [](void* v, std::int64_t value) { *static_cast<T*>(v) = static_cast<T>(value); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        info.kind = ValueKind::List;
        info.name = "list";
        info.element = &TypeOf<E>();
        info.listSize = [](const void* v) { return static_cast<const T*>(v)->size(); };
        info.listAt = [](const void* v, std::size_t i) -> const void* {
            // The index is not checked. A std::vector<bool> does not compile here, as its elements
            // have no address.
            return &(*static_cast<const T*>(v))[i];
        };
        // The next append may move the elements, so finish with this pointer before appending
        // again.
        info.listAppend = [](void* v) -> void* { return &static_cast<T*>(v)->emplace_back(); };
        info.listClear = [](void* v) { static_cast<T*>(v)->clear(); };
    } else {
        static_assert(std::is_class_v<T>, "not a type a persistent container can store");
        info.kind = ValueKind::Object;
        info.name = typeid(T).name();
        FieldList<T> list(info.fields);
        T::DescribeFields(list);
        // Nested plain structs leave both functions empty, as they live inside a record and are
        // not created on their own.
        if constexpr (std::is_base_of_v<IPersistentData, T>) {
            info.createRecord = [] { return std::unique_ptr<IPersistentData>(std::make_unique<T>()); };
            // A record of another type throws std::bad_cast here instead of being read through the
            // wrong layout.
            info.recordObject = [](IPersistentData& record) -> void* { return &dynamic_cast<T&>(record); };
        }
    }
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    // Built once, even when threads race to it, and never moved, so pointers to it stay valid. A
    // type must not contain itself, even through a list: its description would be asked for while
    // still being built.
    static const TypeInfo info = Detail::Describe<T>();
    return info;
}

}  // namespace Quorvel::PersistentData::Converters
