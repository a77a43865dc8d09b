/*
 * Opens an SDL window with an OpenGL context, feeds its events to the engine and shows each frame.
 * Open builds the object step by step, and the destructor undoes the steps that succeeded, so a
 * half-built object can be dropped on failure. Per frame, PumpEvents turns SDL's events into Input
 * and Application calls, and Present draws the scene, then the canvases and overlay through ImGui,
 * then swaps. Two sizes are kept: window points for SDL and ImGui, drawable pixels for OpenGL,
 * Screen and Input; UpdateSize refreshes both.
 */
#include "DesktopPlatform.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <string>

#include <fmt/format.h>

#include "DesktopDisplay.h"
#include "GlRenderer.h"
#include "ImGuiCanvasDrawer.h"
#include "engine/Application/Application.h"
#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"
#include "engine/Render/Screen.h"

namespace Quorvel::Engine::Desktop {

bool OpenUrlInBrowser(const std::string& url) {
    // A search that starts at position 0 can match only there, which makes this a prefix test. It
    // is case-sensitive, so an upper-case scheme is refused.
    if (url.rfind("https://", 0) != 0) {
        fmt::print(stderr, "quorvel: refused to open a non-https address\n");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        fmt::print(stderr, "quorvel: the browser could not be opened: {}\n", SDL_GetError());
        return false;
    }
    return true;
}

namespace {

SDL_Window* AsWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Maps in three ways: a cast where KeyCode uses SDL's own numbers, an offset for runs in the same
// order, and a switch for the rest. A key with no counterpart gives KeyCode::None.
KeyCode ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_TAB ||
        key == SDLK_DELETE || key == SDLK_QUOTE || key == SDLK_COMMA || key == SDLK_MINUS ||
        key == SDLK_PERIOD || key == SDLK_SLASH || key == SDLK_SEMICOLON || key == SDLK_EQUALS ||
        key == SDLK_LEFTBRACKET || key == SDLK_BACKSLASH || key == SDLK_RIGHTBRACKET ||
        key == SDLK_BACKQUOTE) {
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // F5 lies 4 after SDLK_F1 and so becomes KeyCode::F1 plus 4; both enums must keep the run
        // unbroken.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // SDL puts keypad 0 after keypad 9, so it is left out of this run and handled in the switch.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    }
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RGUI:
            return KeyCode::RightCommand;
        case SDLK_LGUI:
            return KeyCode::LeftCommand;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right from 1, while the numbers given to Input are 0 for left, 1 for
// right and 2 for middle. Other buttons give -1.
int ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen, where nobody sees the window;
    // that is only wanted when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // No object exists yet whose destructor would call SDL_Quit.
        SDL_Quit();
        error = "no display found";
        return nullptr;
    }
    // These attributes shape the window's pixel format as well as the context, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Stops SDL from also reporting a finger as a mouse, which would bring one touch to Input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The constructor is private, so std::make_unique cannot call it. From here on a plain return
    // frees what was made, through the destructor.
    std::unique_ptr<DesktopPlatform> platform(new DesktopPlatform());
    platform->window_ = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.Width, settings.Height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!platform->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    platform->context_ = SDL_GL_CreateContext(AsWindow(platform->window_));
    if (!platform->context_) {
        error = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    // epoxy reads the version from the current context, so this has to come first.
    SDL_GL_MakeCurrent(AsWindow(platform->window_), platform->context_);
    // The version comes as major times 10 plus minor: 3.2 is 32, fails the test and is printed as
    // 3.2.
    if (epoxy_gl_version() < 33) {
        error = fmt::format("OpenGL 3.3 is needed, the driver offers {}.{}", epoxy_gl_version() / 10,
                            epoxy_gl_version() % 10);
        return nullptr;
    }
    platform->display_ = std::make_shared<DesktopDisplay>(platform->window_);
    // Needs display_ for the call and the current context for the swap interval.
    platform->SetVSync(settings.VSync);
    // Typed text for the UI's input fields, as the keyboard layout makes it.
    SDL_StartTextInput();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Keeps ImGui from writing its window layout to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(AsWindow(platform->window_), platform->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Tells the destructor that ImGui has to be shut down.
    platform->imgui_ = true;
    // The renderer creates OpenGL objects in its constructor, so the context must be current by
    // now.
    platform->renderer_ = std::make_unique<GlRenderer>(settings.ShaderFolder);
    platform->canvases_ = std::make_unique<ImGuiCanvasDrawer>();
    // Sets the pixel size before the first frame, without waiting for a resize event.
    platform->UpdateSize();
    return platform;
}

DesktopPlatform::~DesktopPlatform() {
    // Others may still hold the shared display, so it drops its window pointer before the window
    // is destroyed.
    if (display_) {
        display_->Detach();
    }
    if (context_) {
        SDL_GL_MakeCurrent(AsWindow(window_), context_);
    }
    // Must go before the context, because its destructor deletes OpenGL objects. Left to the
    // member's own destruction, it would run after SDL_Quit.
    renderer_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(AsWindow(window_));
    }
    SDL_Quit();
}

void DesktopPlatform::SetVSync(bool on) {
    display_->SetVSyncCount(on ? 1 : 0);
}

void DesktopPlatform::UpdateSize() {
    // On a screen with two pixels per point, a 1280 x 720 window has a drawable of 2560 x 1440.
    SDL_GetWindowSize(AsWindow(window_), &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(AsWindow(window_), &drawableWidth_, &drawableHeight_);
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

void DesktopPlatform::PumpEvents(Input& input, Application& application) {
    const float sx =
        windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1.0f;
    const float sy =
        windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_) : 1.0f;
    // Window points from the top-left corner to drawable pixels from the bottom-left.
    auto toPixels = [&](float x, float y) {
        // In a window 720 points high with two pixels per point, the point (50, 100) becomes the
        // pixel (100, 1240), from 1440 - 200.
        return glm::vec2(x * sx, static_cast<float>(drawableHeight_) - y * sy);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui is given each event, including those passed to the game below.
        ImGui_ImplSDL2_ProcessEvent(&event);
        switch (event.type) {
            case SDL_QUIT:
                application.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        application.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        application.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        application.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        application.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateSize();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                application.SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                application.SetPaused(false);
                break;
            case SDL_KEYDOWN:
                // What is typed into a text field of the immediate-mode UI is not the game's.
                if (!event.key.repeat && !ImGui::GetIO().WantTextInput) {
                    input.PressKey(ToKeyCode(event.key.keysym.sym));
                }
                break;
            case SDL_KEYUP:
                // Releases go through even while a text field has the focus, so a key pressed
                // before it was focused does not stay down.
                input.ReleaseKey(ToKeyCode(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                if (!ImGui::GetIO().WantTextInput) {
                    input.TypeText(event.text.text);
                }
                break;
            case SDL_MOUSEMOTION:
                input.MoveMouse(
                    toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Moves first, so the press counts at the place of the click and not at the last
                // motion.
                input.MoveMouse(
                    toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                input.PressMouseButton(ToMouseButton(event.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                input.MoveMouse(
                    toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                input.ReleaseMouseButton(ToMouseButton(event.button.button));
                break;
            case SDL_MOUSEWHEEL:
                input.Scroll(event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as 0..1 from the top: y 0.25 in a height of 1440
                // becomes 1080 from the bottom.
                const glm::vec2 p(event.tfinger.x * static_cast<float>(drawableWidth_),
                                  (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight_));
                const int id = static_cast<int>(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN) {
                    input.BeginTouch(id, p);
                } else if (event.type == SDL_FINGERMOTION) {
                    input.MoveTouch(id, p);
                } else {
                    input.EndTouch(id, p);
                }
                break;
            }
            default:
                break;
        }
    }
}

void DesktopPlatform::Present(float time) {
    renderer_->Render(drawableWidth_, drawableHeight_, time);
    // Both backends prepare their size and input before ImGui::NewFrame reads them; what is drawn
    // between there and ImGui::Render lands on top of the scene.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The inverse of the scale in PumpEvents, since ImGui lays out in points: 1280 over 2560 gives
    // 0.5.
    const float px =
        drawableWidth_ > 0 ? static_cast<float>(windowWidth_) / static_cast<float>(drawableWidth_) : 1.0f;
    const float py =
        drawableHeight_ > 0 ? static_cast<float>(windowHeight_) / static_cast<float>(drawableHeight_) : 1.0f;
    canvases_->Draw(*renderer_, px, py);
    // Calling an empty std::function would throw.
    if (overlay_) {
        overlay_();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(AsWindow(window_));
}

bool DesktopPlatform::UiWantsPointer() const {
    // ImGui::GetIO needs an ImGui context, which the flag stands for.
    return imgui_ && ImGui::GetIO().WantCaptureMouse;
}

void DesktopPlatform::Swap() {
    SDL_GL_SwapWindow(AsWindow(window_));
}

void DesktopPlatform::Finish() {
    glFinish();
}

std::string DesktopPlatform::ReadPixels() const {
    std::string pixels(
        static_cast<std::size_t>(drawableWidth_) * static_cast<std::size_t>(drawableHeight_) * 4u, '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom to top.
    const std::size_t row = static_cast<std::size_t>(drawableWidth_) * 4u;
    // Swaps rows from the outside in; with 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < drawableHeight_ / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((drawableHeight_ - 1 - y) * row));
    }
    return pixels;
}

}  // namespace Quorvel::Engine::Desktop
