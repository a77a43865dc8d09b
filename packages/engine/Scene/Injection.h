#pragma once

#include <memory>
#include <utility>

#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Engine {

// The injection contract of components that need collaborators: Init is called with the
// scene's context (for the game, its composition container) before the creation hook.
template <class TContext>
class IInitializedBy {
public:
    virtual ~IInitializedBy() = default;
    virtual void Init(TContext& context) = 0;
};

// A scene injector that calls Init(context) on every component implementing
// IInitializedBy<TContext>; the context lives as long as the scene holds the injector.
template <class TContext>
Scene::Injector InjectorFor(std::shared_ptr<TContext> context) {
    return [context = std::move(context)](Component& component) {
        if (auto* target = dynamic_cast<IInitializedBy<TContext>*>(&component)) {
            target->Init(*context);
        }
    };
}

}  // namespace Quorvel::Engine
