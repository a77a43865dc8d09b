// A frame of the desktop renderer at 1280 x 720 with the whole globe drawn: every tile, every
// border ribbon and an arsenal view on every tile, beside its floor: the same triangles in one
// vertex buffer drawn by one call of one plain shader. Both end with the frame on screen.
// Also counts the allocations of a steady frame. Needs a display: run under xvfb-run -a.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/Visuals/GlobeObject.h"
#include "DesktopGlobe.h"
#include "Nations/Visuals/NationView.h"
#include "engine-desktop/BareTriangleDraw.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine-desktop/GlRenderer.h"
#include "engine/Math/Rotations.h"
#include "engine/Render/Camera.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Font.h"

namespace {
std::atomic<long long> allocations{0};
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Quorvel;

// The window, the globe scene with every border shown and an arsenal view on every tile, and
// the menu camera.
struct Desktop : Bench::DesktopGlobe {
    Desktop() {
        if (!window) {
            return;
        }
        const auto& assets = Bench::AssetsFolder();
        auto* globe = scene->Find("Globe")->GetComponent<Globe::GlobeObject>();
        auto font = Engine::UI::Font::FromAuthoredValues(Bench::ReadJson(assets / "Fonts" / "Icons.json"),
                                                         assets / "Fonts", "Icons");
        auto arsenals = scene->CreateObject("Arsenals");
        const auto& tiles = globe->Info()->Tiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            auto view = globe->GetViewForCountry(static_cast<int>(i));
            if (!view) {
                continue;
            }
            view->ToggleBorder(true);
            auto& arsenal = Nations::Visuals::NationView::Build(*arsenals, font, 6, {});
            const glm::vec3 at = tiles[i]->ArsenalLocatorWorldPosition() * 1.02f;
            arsenal.GetGameObject().GetTransform().SetPosition(at);
            arsenal.GetGameObject().GetTransform().SetRotation(
                Engine::Rotations::LookRotation(-glm::normalize(at)));
            for (std::size_t k = 0; k < 3; ++k) {
                arsenal.Elements().Rockets[k]->SetEnabled(true);
            }
            arsenal.SetActionType(GameActions::GameActionType::Cooldown);
            arsenal.OnProgress(0.5f);
        }
    }
};

Desktop& Shared() {
    static Desktop desktop;
    return desktop;
}

void BM_DesktopFrame(benchmark::State& state) {
    auto& d = Shared();
    if (!d.window) {
        state.SkipWithError(("no window: " + d.error).c_str());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        d.window->Present(0.0f);  // uploads and shader variants
    }
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        d.window->Present(0.0f);
        d.window->Finish();
        allocated = allocations.load() - before;
    }
    state.counters["vertices"] = static_cast<double>(d.window->Renderer().LastVertexCount());
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every mesh renderer's triangles in world space, in one buffer.
std::vector<float> WorldTriangles() {
    std::vector<float> out;
    for (Engine::Renderer* r : Engine::Renderer::ActiveRenderers()) {
        auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(r);
        const Engine::Mesh* mesh = meshRenderer ? meshRenderer->GetMesh() : nullptr;
        if (!mesh) {
            continue;
        }
        const glm::mat4 m = r->GetGameObject().GetTransform().LocalToWorldMatrix();
        for (const auto index : mesh->Triangles()) {
            const glm::vec3 p = glm::vec3(m * glm::vec4(mesh->Vertices()[index], 1.0f));
            out.insert(out.end(), {p.x, p.y, p.z});
        }
    }
    return out;
}

void BM_DesktopFrame_Floor(benchmark::State& state) {
    auto& d = Shared();
    if (!d.window) {
        state.SkipWithError(("no window: " + d.error).c_str());
        return;
    }
    const Engine::Desktop::BareTriangleDraw floor(WorldTriangles());
    const auto* camera = Engine::Camera::Main();
    const glm::mat4 worldToClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    for (auto _ : state) {
        floor.Draw(worldToClip, d.window->DrawableWidth(), d.window->DrawableHeight());
        d.window->Swap();
        d.window->Finish();
    }
    state.counters["vertices"] = static_cast<double>(floor.VertexCount());
}
BENCHMARK(BM_DesktopFrame_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
