#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"
#include "reactive/Event.h"

namespace Quorvel::Engine {

// The component through which clips animate the object it sits on. It holds the named
// parameters its authored animation reacts to; ParameterChanged is raised with the
// parameter's hash whenever a value changes.
class Animator : public Component {
public:
    // The id of a parameter name (FNV-1a of its bytes).
    static int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    void SetBool(int id, bool value) { Set(id, value ? 1.0f : 0.0f); }
    bool GetBool(int id) const { return Get(id) != 0.0f; }
    void SetFloat(int id, float value) { Set(id, value); }
    float GetFloat(int id) const { return Get(id); }
    void SetInteger(int id, int value) { Set(id, static_cast<float>(value)); }
    int GetInteger(int id) const { return static_cast<int>(Get(id)); }
    // A trigger is raised once; TriggerCount says how often it has been.
    void SetTrigger(int id) { Set(id, Get(id) + 1.0f); }
    int TriggerCount(int id) const { return static_cast<int>(Get(id)); }
    // Whether the animation keeps its state while its object is inactive.
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    bool KeepAnimatorStateOnDisable() const { return keepStateOnDisable_; }

    Quor::Reactive::Event<int> ParameterChanged;

private:
    struct Parameter {
        int Id;
        float Value;
    };
    void Set(int id, float value) {
        for (auto& p : parameters_) {
            if (p.Id == id) {
                if (p.Value != value) {
                    p.Value = value;
                    ParameterChanged.Raise(id);
                }
                return;
            }
        }
        parameters_.push_back({id, value});
        ParameterChanged.Raise(id);
    }
    float Get(int id) const {
        for (const auto& p : parameters_) {
            if (p.Id == id) {
                return p.Value;
            }
        }
        return 0.0f;
    }
    std::vector<Parameter> parameters_;
    bool keepStateOnDisable_ = false;
};

}  // namespace Quorvel::Engine
