#pragma once

#include <string_view>

namespace Quor::QuorUtilities::DataUtilities {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// The name table of an enumeration, in declaration order. Specialize it beside the
// enumeration:
//   template <> struct EnumTable<Kind> {
//       static constexpr std::array<EnumName<Kind>, 2> Entries{{{Kind::A, "A"}, {Kind::B, "B"}}};
//   };
template <class E>
struct EnumTable;

}  // namespace Quor::QuorUtilities::DataUtilities
