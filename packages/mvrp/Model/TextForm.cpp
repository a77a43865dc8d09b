/*
 * Makes readable text of type names and floating-point numbers, the pieces ToText and TypeName
 * rely on.
 */
#include "mvrp/Model/TextForm.h"

#include "logging/ExceptionText.h"

#include <array>
#include <cmath>

namespace Quor::MVRP::Model {

std::string DemangledName(const char* mangled) {
    return Quorvel::Utilities::Logging::DemangledName(mangled);
}

std::string DemangledTypeName(const std::type_info& type) {
    return DemangledName(type.name());
}

// Template arguments go first because they may hold scopes of their own: "a::B<c::D>" is cut to
// "a::B", then to "B".
std::string SimpleTypeName(const std::type_info& type) {
    std::string full = DemangledTypeName(type);
    auto templateStart = full.find('<');
    if (templateStart != std::string::npos) {
        full.resize(templateStart);
    }
    auto scope = full.rfind("::");
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

namespace {
template <class F>
std::string ShortestText(F value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Given no precision, to_chars writes the shortest digits that read back as the same value
    // (0.1f gives "0.1"). It adds no terminator, so result.ptr marks the end.
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

std::string FloatText(float value) {
    return ShortestText(value);
}
std::string FloatText(double value) {
    return ShortestText(value);
}

}  // namespace Quor::MVRP::Model
