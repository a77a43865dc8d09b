#pragma once

#include <functional>

#include <filesystem>
#include <memory>
#include <string>

namespace Quorvel::Engine {
class Application;
class Input;
}  // namespace Quorvel::Engine

namespace Quorvel::Engine::Desktop {

class DesktopDisplay;
class GlRenderer;
class ImGuiCanvasDrawer;

struct WindowSettings {
    std::string Title = "Quorvel";
    int Width = 1280;
    int Height = 720;
    bool VSync = true;
    std::filesystem::path ShaderFolder;
};

// The game's window: an SDL2 window (resizable, high-DPI aware) with an OpenGL 3.3 core
// context, the renderer of the engine's scenes and Dear ImGui for the UI layer. Each
// frame, PumpEvents hands SDL's events to the engine (keys, typed text, mouse, wheel, touches; focus,
// minimising and quitting to the application) and Present draws and shows the frame.
// Hands an address to the system's browser through SDL; false (with SDL's reason on the engine
// console) when the system refused it. Only https addresses are passed on.
bool OpenUrlInBrowser(const std::string& url);

class DesktopPlatform {
public:
    // The window, or nullptr with the reason in `error` (no display, no OpenGL 3.3).
    static std::unique_ptr<DesktopPlatform> Open(const WindowSettings& settings, std::string& error);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    void PumpEvents(Input& input, Application& application);
    void Present(float time);
    // Drawn with the immediate-mode UI after the canvases, every presented frame (may be empty).
    void SetOverlay(std::function<void()> draw) { overlay_ = std::move(draw); }
    // Shows what was drawn into the back buffer since the last swap (without the scene).
    void Swap();
    // Waits until the driver has carried out every command so far (benchmarks).
    void Finish();
    void SetVSync(bool on);
    // The window's screen services (modes, size, full screen, swap interval); they do nothing
    // once the window is gone.
    std::shared_ptr<DesktopDisplay> Display() const { return display_; }

    GlRenderer& Renderer() { return *renderer_; }
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    // Whether the immediate-mode UI wants the pointer for itself (one of its own windows lies
    // under it), as of the last frame; the globe's input then counts a press as over the UI.
    bool UiWantsPointer() const;
    // The window's content as RGBA rows, top row first (tests and benchmarks).
    std::string ReadPixels() const;

private:
    std::function<void()> overlay_;
    DesktopPlatform() = default;
    void UpdateSize();

    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<ImGuiCanvasDrawer> canvases_;
    std::shared_ptr<DesktopDisplay> display_;
    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool imgui_ = false;
};

}  // namespace Quorvel::Engine::Desktop
