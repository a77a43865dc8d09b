#pragma once

#include <memory>

#include "Serialization/SerializationRequest.h"
#include "Serialization/SerializationUtility.h"
#include "Superpowers/ISuperpowersReader.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Serialization {

// Application-wide saving services: the reference utility (disposed with the root scope)
// and the save request (created at once).
class SerializationInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override {
        container.Bind<SerializationUtility>()
            .AsSingle([](Quor::DI::Container& c) {
                return std::make_shared<SerializationUtility>(
                    c.TryResolve<Superpowers::ISuperpowersReader>());
            })
            .As<Quor::Reactive::IDisposable>();
        container.Bind<SerializationRequest>()
            .AsSingle([](Quor::DI::Container&) { return std::make_shared<SerializationRequest>(); })
            .NonLazy();
    }
};

}  // namespace Quorvel::Serialization
