/*
 * Holds one shared pointer to the current target without owning it, so a target must stay alive
 * while it is set.
 */
#include "engine/Render/RenderTexture.h"

namespace Quorvel::Engine {

namespace {
RenderTexture* activeTarget = nullptr;
}

RenderTexture* RenderTexture::Active() {
    return activeTarget;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    activeTarget = texture;
}

}  // namespace Quorvel::Engine
