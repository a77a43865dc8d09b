/*
 * Carries out the removal once the inherited test has passed: Awake calls Apply, which calls
 * Override. The editor form keeps the object in the scene, switched off.
 */
#include "PlatformUtils/DestroyPlatformDependent.h"

#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::PlatformUtils {

void DestroyPlatformDependent::Override() {
    GetGameObject().Destroy();
}

void DestroyPlatformDependent::OverrideEditor() {
    auto& object = GetGameObject();
    Utilities::Logging::QuorLog::Debug("Turning off: " + object.Name() +
                                       ", because off platform dependent script.");
    object.SetActive(false);
}

}  // namespace Quorvel::PlatformUtils
