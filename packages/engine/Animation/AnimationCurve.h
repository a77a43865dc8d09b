#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Quorvel::Engine {

// A value over time: keys (time, value) joined by straight lines, held flat before the
// first and after the last. An empty curve is 0 everywhere; NaN gives the first key's value.
class AnimationCurve {
public:
    struct Key {
        float Time;
        float Value;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const {
        if (keys_.empty()) {
            return 0.0f;
        }
        if (!(time > keys_.front().Time)) {
            return keys_.front().Value;
        }
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            if (time <= keys_[i].Time) {
                const Key& a = keys_[i - 1];
                const Key& b = keys_[i];
                const float span = b.Time - a.Time;
                return span > 0.0f ? a.Value + (b.Value - a.Value) * (time - a.Time) / span : b.Value;
            }
        }
        return keys_.back().Value;
    }
    const std::vector<Key>& Keys() const { return keys_; }

    // [[time, value], ...] in ascending time; other shapes give an empty curve.
    static AnimationCurve FromAuthoredValues(const nlohmann::json& values) {
        std::vector<Key> keys;
        if (values.is_array()) {
            for (const auto& k : values) {
                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
                    keys.push_back({k[0].get<float>(), k[1].get<float>()});
                }
            }
        }
        return AnimationCurve(std::move(keys));
    }

private:
    std::vector<Key> keys_;
};

}  // namespace Quorvel::Engine
