#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/Animation/AnimationCurve.h"

namespace Quorvel::QuorCamera {

// The numbers an authored value may take; `AboveMin` leaves the minimum itself out.
struct NumberRange {
    float Min;
    float Max;
    bool AboveMin = false;
};

// One object of an authored JSON asset, read value by value with logged fallbacks: a value
// that is missing, of another kind or outside its range is logged as an error naming the
// file and the value ("desktop.zoomDrag") and the caller's default stands in for it. An
// object that is missing or broken itself is logged once; its values then fall back quietly.
class AuthoredValues {
public:
    // The document of `file`. A file that is missing or cannot be read, text that is not
    // JSON and a document that is not an object are logged; every value then falls back.
    static AuthoredValues Read(const std::filesystem::path& file);
    // `source` names the document in messages (its file).
    AuthoredValues(nlohmann::json document, std::string source);

    const std::string& Source() const { return source_; }
    // The names of the object's members (none when it is missing or broken).
    std::vector<std::string> Keys() const;

    AuthoredValues Object(std::string_view key) const;
    float Number(std::string_view key, float fallback, NumberRange range) const;
    // Three numbers, each in `range`.
    glm::vec3 Vector(std::string_view key, glm::vec3 fallback, NumberRange range) const;
    // [[time, value], ...]: at least one key, times in ascending order, values from 0 to 1.
    Engine::AnimationCurve Curve(std::string_view key, const Engine::AnimationCurve& fallback) const;

    // Logs a problem with the value at `key` of this object, and what is used instead.
    void Report(std::string_view key, std::string_view problem, std::string_view replacement) const;

private:
    AuthoredValues(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* values,
                   std::string source, std::string path);
    // The member, or null when there is none (reported unless the object itself was).
    const nlohmann::json* Member(std::string_view key, std::string_view fallback) const;
    std::string PathOf(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* values_;  // into document_; null when missing or broken
    std::string source_;
    std::string path_;  // "desktop." for a member object, empty at the top
};

}  // namespace Quorvel::QuorCamera
