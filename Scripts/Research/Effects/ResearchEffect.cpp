/*
 * Turns authored text into typed effects in two steps: ParseType maps the type text to an enum
 * value, and Make uses that value to pick the getter that reads the record. FromRow chains the two
 * and stops between them on Invalid, so a broken table row never reaches the throw in Make.
 */
#include "Research/Effects/ResearchEffect.h"

#include <stdexcept>

#include <fmt/format.h>

#include "logging/QuorLog.h"

namespace Quorvel::Research::Effects {

std::string_view TypeName(ResearchEffectType type) {
    switch (type) {
        case ResearchEffectType::Int:
            return "int";
        case ResearchEffectType::Float:
            return "float";
        case ResearchEffectType::Bool:
            return "bool";
        case ResearchEffectType::Invalid:
            break;
    }
    return "none";
}

ResearchEffectType ResearchEffect::ParseType(std::string_view type) {
    if (type == "int") {
        return ResearchEffectType::Int;
    }
    if (type == "float") {
        return ResearchEffectType::Float;
    }
    if (type == "bool") {
        return ResearchEffectType::Bool;
    }
    Utilities::Logging::QuorLog::Error("Failed to parse type " + std::string(type) +
                                       " when creating research effects repository.");
    return ResearchEffectType::Invalid;
}

ResearchEffect ResearchEffect::Make(ResearchEffectType type, std::string key,
                                    const Quor::DataManagement::DataRecord& record) {
    switch (type) {
        case ResearchEffectType::Int:
            // Of deduces its type from the getter's result, so each getter must return exactly the
            // int32, float or bool type; another type fails TypeOf's static_assert at build time.
            return Of(std::move(key), record.GetInt(0));
        case ResearchEffectType::Float:
            return Of(std::move(key), record.GetFloat(0.0f));
        case ResearchEffectType::Bool:
            return Of(std::move(key), record.GetBool(false));
        case ResearchEffectType::Invalid:
            break;
    }
    throw std::invalid_argument("Only allowed types of ResearchEffect are int, bool and float");
}

std::optional<ResearchEffect> ResearchEffect::FromRow(std::string_view table, std::string_view row,
                                                      std::string key,
                                                      const Quor::DataManagement::DataRecord& type,
                                                      const Quor::DataManagement::DataRecord& value) {
    // An empty type record becomes empty text, because front() on an empty list is undefined; it
    // then parses to Invalid like an unknown word.
    const std::string_view typeText =
        type.Values().empty() ? std::string_view() : std::string_view(type.Values().front());
    const ResearchEffectType parsed = ParseType(typeText);
    // A bad row logs twice: ParseType knows only the text, and this message adds the table and
    // row.
    if (parsed == ResearchEffectType::Invalid) {
        Utilities::Logging::QuorLog::Error(fmt::format(
            "{0} row {1} skipped: its type {2} is none of int, float and bool", table, row, typeText));
        return std::nullopt;
    }
    return Make(parsed, std::move(key), value);
}

}  // namespace Quorvel::Research::Effects
