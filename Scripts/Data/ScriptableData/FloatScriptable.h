#pragma once

namespace Quorvel::Data::ScriptableData {

// One authored number handed to a view or controller.
class FloatScriptable {
public:
    explicit FloatScriptable(float value = 0.0f) : float_(value) {}

    float Float() const { return float_; }

private:
    float float_;
};

}  // namespace Quorvel::Data::ScriptableData
