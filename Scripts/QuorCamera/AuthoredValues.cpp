/*
 * Reads tuning values from a JSON file and replaces whatever is missing or unusable with the
 * caller's default, logging the reason. Read loads and checks the file; the typed getters then
 * look a key up through Member, test its type and range, and return either the value or the
 * fallback. An instance is a view: it shares ownership of the parsed document and points at one
 * object inside it. A null pointer there means that nothing can be read, and the getters then
 * return their fallbacks without logging again.
 */
#include "QuorCamera/AuthoredValues.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"

namespace Quorvel::QuorCamera {

namespace {

using Utilities::Logging::QuorLog;

// Authored assets are small; anything larger is not one.
constexpr std::uintmax_t MaxAssetSize = 4u * 1024u * 1024u;

// Words the limits for the log. With Min 0, Max 1 and AboveMin set it gives "above 0 and at most
// 1"; without AboveMin, "from 0 to 1".
std::string RangeText(const NumberRange& range) {
    return range.AboveMin ? fmt::format("above {} and at most {}", range.Min, range.Max)
                          : fmt::format("from {} to {}", range.Min, range.Max);
}

// Max is inclusive, while AboveMin makes Min exclusive. NaN and infinities fail whatever the
// limits are.
bool InRange(double value, const NumberRange& range) {
    return std::isfinite(value) && (range.AboveMin ? value > range.Min : value >= range.Min) &&
           value <= range.Max;
}

std::string CurveText(const Engine::AnimationCurve& curve) {
    std::string text = "[";
    for (const auto& key : curve.Keys()) {
        // Only the opening bracket is present before the first key, so a size above 1 means a
        // comma is due. Keys (0, 0) and (1, 1) give "[[0, 0], [1, 1]]".
        text += fmt::format("{}[{}, {}]", text.size() > 1 ? ", " : "", key.Time, key.Value);
    }
    return text + "]";
}

}  // namespace

AuthoredValues AuthoredValues::Read(const std::filesystem::path& file) {
    const std::string source = file.string();
    // Logs once for the whole file and returns a view with no values, so the getters called on it
    // later do not add an error for each key.
    const auto broken = [&source](const std::string& why) {
        QuorLog::Error(fmt::format("{} {}; every value of it falls back to its default", source, why));
        return AuthoredValues(nullptr, nullptr, source, "");
    };
    std::vector<std::uint8_t> bytes;
    try {
        if (!Engine::FileSystem::Exists(file)) {
            return broken("is missing");
        }
        bytes = Engine::FileSystem::ReadWholeFile(file, MaxAssetSize);
    } catch (const std::exception& e) {
        return broken(fmt::format("cannot be read ({})", e.what()));
    }
    // With exceptions switched off, a syntax error yields a discarded value instead of a throw,
    // which is why this can stand outside the try block.
    auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) {
        return broken("is not valid JSON");
    }
    if (!document.is_object()) {
        return broken("does not hold a JSON object");
    }
    return AuthoredValues(std::move(document), source);
}

AuthoredValues::AuthoredValues(nlohmann::json document, std::string source)
    : document_(std::make_shared<const nlohmann::json>(std::move(document))),
      values_(nullptr),
      source_(std::move(source)) {
    // The pointer must refer to the shared copy, not to the parameter, which has been moved from.
    // A document that is not an object leaves it null, and the getters then fall back.
    if (document_->is_object()) {
        values_ = document_.get();
    } else {
        QuorLog::Error(fmt::format(
            "{} does not hold a JSON object; every value of it falls back to its default", source_));
    }
}

// Builds a view into a document that is already shared. values must point into document or be
// null; holding the shared pointer keeps it valid even after the parent view is gone.
AuthoredValues::AuthoredValues(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* values,
                               std::string source, std::string path)
    : document_(std::move(document)), values_(values), source_(std::move(source)), path_(std::move(path)) {}

// nlohmann::json keeps object members sorted by name, so the result follows that order and not the
// order in the file. A view without values gives an empty list.
std::vector<std::string> AuthoredValues::Keys() const {
    std::vector<std::string> keys;
    if (values_) {
        for (const auto& [key, value] : values_->items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string AuthoredValues::PathOf(std::string_view key) const {
    return path_ + std::string(key);
}

void AuthoredValues::Report(std::string_view key, std::string_view problem,
                            std::string_view replacement) const {
    QuorLog::Error(fmt::format("{}: {} {}; using {}", source_, PathOf(key), problem, replacement));
}

// Common first step of the getters. Null means "use the fallback", and whatever needed logging has
// been logged by then: here for a missing key, earlier if the view has no values. The fallback
// text is used only in that message.
const nlohmann::json* AuthoredValues::Member(std::string_view key, std::string_view fallback) const {
    if (!values_) {
        return nullptr;
    }
    const auto it = values_->find(key);
    if (it == values_->end()) {
        Report(key, "is missing", fallback);
        return nullptr;
    }
    return &*it;
}

AuthoredValues AuthoredValues::Object(std::string_view key) const {
    const nlohmann::json* member = Member(key, "the defaults of its values");
    if (member && !member->is_object()) {
        Report(key, "is not an object", "the defaults of its values");
        member = nullptr;
    }
    // A child is returned even when the member is unusable, so callers can go on reading without a
    // check. The path grows by one step: reading "b" from child "a" is reported as "a.b".
    return AuthoredValues(document_, member, source_, PathOf(key) + ".");
}

float AuthoredValues::Number(std::string_view key, float fallback, NumberRange range) const {
    const nlohmann::json* member = Member(key, fmt::format("{}", fallback));
    if (!member) {
        return fallback;
    }
    if (!member->is_number()) {
        Report(key, "is not a number", fmt::format("{}", fallback));
        return fallback;
    }
    const double value = member->get<double>();
    // Tested as a double, before narrowing: with a Max of 1, 1.00000001 is refused although it
    // would round to 1 as a float.
    if (!InRange(value, range)) {
        Report(key, fmt::format("is {}, not {}", value, RangeText(range)), fmt::format("{}", fallback));
        return fallback;
    }
    return static_cast<float>(value);
}

glm::vec3 AuthoredValues::Vector(std::string_view key, glm::vec3 fallback, NumberRange range) const {
    const std::string fallbackText = fmt::format("[{}, {}, {}]", fallback.x, fallback.y, fallback.z);
    const nlohmann::json* member = Member(key, fallbackText);
    if (!member) {
        return fallback;
    }
    // The size is tested before the elements, because indexing a const JSON array past its end is
    // not checked.
    if (!member->is_array() || member->size() != 3 || !(*member)[0].is_number() ||
        !(*member)[1].is_number() || !(*member)[2].is_number()) {
        Report(key, "is not three numbers", fallbackText);
        return fallback;
    }
    glm::vec3 value;
    for (int i = 0; i < 3; ++i) {
        const double component = (*member)[static_cast<std::size_t>(i)].get<double>();
        // One bad component rejects the whole vector, so authored and default components are never
        // mixed. The first one found is reported.
        if (!InRange(component, range)) {
            Report(key, fmt::format("has {}, not {}", component, RangeText(range)), fallbackText);
            return fallback;
        }
        value[i] = static_cast<float>(component);
    }
    return value;
}

// Accepts a non-empty list of [time, value] pairs. As with vectors, a single bad key discards the
// whole list in favour of the fallback curve.
Engine::AnimationCurve AuthoredValues::Curve(std::string_view key,
                                             const Engine::AnimationCurve& fallback) const {
    const std::string fallbackText = CurveText(fallback);
    const nlohmann::json* member = Member(key, fallbackText);
    if (!member) {
        return fallback;
    }
    if (!member->is_array() || member->empty()) {
        Report(key, "is not a list of [time, value] keys", fallbackText);
        return fallback;
    }
    std::vector<Engine::AnimationCurve::Key> keys;
    for (const auto& k : *member) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
            Report(key, "is not a list of [time, value] keys", fallbackText);
            return fallback;
        }
        const double time = k[0].get<double>();
        const double value = k[1].get<double>();
        // The time is tested after narrowing because that is how it is stored: 1e39 is finite as a
        // double but not as a float. The first key has no predecessor to be compared with.
        if (!std::isfinite(static_cast<float>(time)) || (!keys.empty() && time < keys.back().Time) ||
            !InRange(value, {0.0f, 1.0f})) {
            Report(key, "needs finite times in ascending order and values from 0 to 1", fallbackText);
            return fallback;
        }
        keys.push_back({static_cast<float>(time), static_cast<float>(value)});
    }
    return Engine::AnimationCurve(std::move(keys));
}

}  // namespace Quorvel::QuorCamera
