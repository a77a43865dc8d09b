#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"
#include "VisualEffects/GlobeEffects/GlobeStamp.h"
#include "engine/Render/Blitter.h"

namespace Quorvel::Testing {

// Notes every blit and copy, with the stamp's point and size, and carries it out on the CPU.
struct RecordingBlitter final : Engine::IBlitter {
    struct Call {
        const Engine::RenderTexture* Target;
        bool IsCopy;
        glm::vec4 Position;
        float Size;
    };

    RecordingBlitter() { VisualEffects::GlobeEffects::GlobeStamp::Register(cpu); }

    void Blit(const Engine::Texture& source, Engine::RenderTexture& target, const Engine::Material& material,
              int pass) override {
        using P = VisualEffects::GlobeEffects::GlobePainterProperties;
        calls.push_back({&target, false, material.GetVector(P::Position()), material.GetFloat(P::Size())});
        cpu.Blit(source, target, material, pass);
    }
    void Copy(const Engine::Texture& source, Engine::RenderTexture& target) override {
        calls.push_back({&target, true, glm::vec4(0.0f), 0.0f});
        cpu.Copy(source, target);
    }

    // The stamps (blits through a material) into `target`, in order.
    std::vector<Call> StampsInto(const Engine::Texture& target) const {
        std::vector<Call> found;
        for (const auto& call : calls) {
            if (!call.IsCopy && call.Target == &target) {
                found.push_back(call);
            }
        }
        return found;
    }

    Engine::CpuBlitter cpu;
    std::vector<Call> calls;
};

}  // namespace Quorvel::Testing
