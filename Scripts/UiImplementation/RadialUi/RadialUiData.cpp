/*
 * Turns the menu's JSON into settings and paints the disc that the buttons share. Read starts from
 * the defaults in the header and overwrites them value by value through Number and Pair, which
 * check type and range and log what they refuse. A file that can't be parsed therefore yields the
 * defaults with no rings and no buttons. Factor is used later, by the buttons' moves, to turn
 * elapsed progress into a share of the way.
 */
#include "UiImplementation/RadialUi/RadialUiData.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation::RadialUi {

using Utilities::Logging::QuorLog;

namespace {

// The one disc the buttons are drawn on: white, with a soft rim, tinted by the button.
std::shared_ptr<const Engine::Sprite> DiscSprite() {
    // Painted on the first call and kept for the program's life, so the buttons share one texture.
    static const auto sprite = [] {
        constexpr int size = 64;
        auto texture = std::make_shared<Engine::Texture>("RadialButtonDisc", size, size);
        auto& pixels = texture->EditPixels();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The pixel's centre is mapped to -1..1 across the texture: x = 0 gives about
                // -0.984 and x = 63 gives 0.984. A radius of 1 thus touches the texture's sides.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Half the size is the disc's radius in pixels, so this is the distance to the
                // edge in pixels, and the fade is one pixel wide. At r = 0.98 it gives 0.02 * 32 =
                // 0.64; corners lie beyond 1 and clamp to 0.
                const float alpha = std::clamp((1.0f - r) * size * 0.5f, 0.0f, 1.0f);
                // The outer 14 percent of the radius is darker, 191 instead of 255, which leaves a
                // visible border under any tint.
                const float rim = r > 0.86f ? 0.75f : 1.0f;
                // Four bytes a pixel, row by row: x = 1, y = 1 starts at (64 + 1) * 4 = 260.
                const auto at = static_cast<std::size_t>((y * size + x) * 4);
                pixels[at] = pixels[at + 1] = pixels[at + 2] = static_cast<std::uint8_t>(255.0f * rim);
                pixels[at + 3] = static_cast<std::uint8_t>(255.0f * alpha);
            }
        }
        auto disc = std::make_shared<Engine::Sprite>();
        disc->Name = "RadialButtonDisc";
        disc->SourceTexture = std::move(texture);
        return std::shared_ptr<const Engine::Sprite>(std::move(disc));
    }();
    return sprite;
}

float Number(const nlohmann::json& values, const char* key, float fallback, float low, float high,
             const std::filesystem::path& file) {
    // A missing key is normal and falls back silently; only a value that is present but unusable
    // is logged. On a value that isn't an object contains is false too, so that case ends here as
    // well.
    if (!values.contains(key)) {
        return fallback;
    }
    const auto& v = values[key];
    // The type is tested first because get throws on a value that isn't a number. Both bounds are
    // themselves allowed.
    if (!v.is_number() || !std::isfinite(v.get<float>()) || v.get<float>() < low || v.get<float>() > high) {
        QuorLog::Error(file.string() + ": \"" + key + "\" is not a number from " + std::to_string(low) +
                       " to " + std::to_string(high) + "; using " + std::to_string(fallback));
        return fallback;
    }
    return v.get<float>();
}

glm::vec2 Pair(const nlohmann::json& values, const char* key, glm::vec2 fallback, float low, float high,
               const std::filesystem::path& file) {
    if (!values.contains(key)) {
        return fallback;
    }
    const auto& v = values[key];
    // One bad element rejects the pair as a whole; a good number is never combined with half of
    // the default. The size test has to come before the elements are indexed.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<float>() < low ||
        v[1].get<float>() < low || v[0].get<float>() > high || v[1].get<float>() > high) {
        QuorLog::Error(file.string() + ": \"" + key + "\" is not two numbers from " + std::to_string(low) +
                       " to " + std::to_string(high) + "; using the default");
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

float RadialButtonAnimationData::Factor(float progress) const {
    // A curve may overshoot its ends. Clamping keeps the button between start and target, so a
    // curve value of 1.1 counts as 1.
    return std::clamp(OpenCurve.Evaluate(progress), 0.0f, 1.0f);
}

RadialMenuSettings RadialMenuSettings::Read(const std::filesystem::path& file) {
    RadialMenuSettings settings;
    std::ifstream in(file);
    // The last argument turns off exceptions: broken text comes back as a discarded value, which
    // is tested below.
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded() || !values.is_object()) {
        QuorLog::Error("The radial menu " + file.string() + " could not be read; the menu has no buttons");
        // An empty object lets the rest of the function run unchanged, as each lookup then finds
        // nothing and keeps its default. The value call for the animation would throw on anything
        // but an object.
        values = nlohmann::json::object();
    }
    settings.FirstOptionAngle =
        Number(values, "firstOptionAngle", settings.FirstOptionAngle, -360.0f, 360.0f, file);
    settings.MenuRadius = Number(values, "menuRadius", settings.MenuRadius, 1.0f, 1000.0f, file);
    settings.GlobeOffset = Number(values, "globeOffset", settings.GlobeOffset, 0.0f, 10.0f, file);
    settings.ButtonSize = Pair(values, "buttonSize", settings.ButtonSize, 1.0f, 1000.0f, file);
    settings.ButtonScale = Number(values, "buttonScale", settings.ButtonScale, 0.01f, 100.0f, file);
    settings.SizeRange = Pair(values, "sizeRange", settings.SizeRange, 0.0001f, 1.0f, file);
    settings.LabelSize = Number(values, "labelSize", settings.LabelSize, 1.0f, 200.0f, file);
    settings.IconSize = Number(values, "iconSize", settings.IconSize, 1.0f, 200.0f, file);
    const auto animation = values.value("animation", nlohmann::json::object());
    auto& a = settings.Animation;
    a.OpenTime = Number(animation, "openTime", a.OpenTime, 0.0f, 10.0f, file);
    a.CloseTime = Number(animation, "closeTime", a.CloseTime, 0.0f, 10.0f, file);
    a.RepositionTime = Number(animation, "repositionTime", a.RepositionTime, 0.0f, 10.0f, file);
    a.OpenDelay = Number(animation, "openDelay", a.OpenDelay, 0.0f, 10.0f, file);
    if (animation.contains("openCurve")) {
        auto curve = Engine::AnimationCurve::FromAuthoredValues(animation["openCurve"]);
        // The default curve is replaced only by one that has keys, so Factor has something to
        // evaluate.
        if (curve.Keys().empty()) {
            QuorLog::Error(file.string() +
                           ": the radial buttons' open curve has no keys; using a straight line");
        } else {
            a.OpenCurve = std::move(curve);
        }
    }
    if (values.contains("rings") && values["rings"].is_array()) {
        for (const auto& ring : values["rings"]) {
            Ring r;
            r.Radius = Number(ring, "radius", r.Radius, 0.0f, 1000.0f, file);
            r.Width = Number(ring, "width", r.Width, 0.0f, 10.0f, file);
            // Read as a float and cut to a whole number, so 48.9 becomes 48. The fallback repeats
            // the default in Ring and should change with it.
            r.Resolution = static_cast<int>(Number(ring, "resolution", 64.0f, 0.0f, 1024.0f, file));
            settings.Rings.push_back(r);
        }
    }
    // The index found here is cast to RadialUiGroup, so the names must stay in the enum's order:
    // "Others" is at 2, which is RadialUiGroup::Others.
    static constexpr const char* Groups[] = {"Aggressive", "Build", "Others", "None"};
    if (values.contains("buttons") && values["buttons"].is_array()) {
        for (const auto& entry : values["buttons"]) {
            RadialUiButtonData data;
            data.Action = entry.is_object() ? entry.value("action", std::string()) : std::string();
            const auto group = entry.is_object() ? entry.value("group", std::string()) : std::string();
            const auto found = std::find(std::begin(Groups), std::end(Groups), group);
            // A missing group reads as an empty string and matches no name, so an entry outside
            // the groups has to say "None". An entry that isn't an object has an empty action and
            // stops here too, which lets the lines below call value without a check.
            if (data.Action.empty() || found == std::end(Groups)) {
                QuorLog::Error(file.string() + ": a radial button without an option or a known group: " +
                               entry.dump() + "; left out");
                continue;
            }
            data.Group = static_cast<RadialUiGroup>(found - std::begin(Groups));
            data.IconText = entry.value("icon", std::string());
            data.ActionName = entry.value("term", std::string());
            data.CircleSprite = DiscSprite();
            settings.Buttons.push_back(std::move(data));
        }
    }
    return settings;
}

}  // namespace Quorvel::UiImplementation::RadialUi
