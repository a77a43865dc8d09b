#pragma once

#include "engine/Render/ShaderProperty.h"

namespace Quorvel::VisualEffects {

// Shader property ids shared by the views, looked up once.
struct ShaderIDs {
    static int Alpha() {
        static const int id = Engine::ShaderProperty::ToId("_Alpha");
        return id;
    }
    static int HitPointsNormalized() {
        static const int id = Engine::ShaderProperty::ToId("_HitPointsNormalized");
        return id;
    }
    static int DRRocketCount() {
        static const int id = Engine::ShaderProperty::ToId("_DRRocketCount");
        return id;
    }
};

}  // namespace Quorvel::VisualEffects
