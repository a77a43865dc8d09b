#pragma once

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "GlobeInput/Gestures/GestureDispatcher.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"

namespace Quorvel::Testing {

// Pointer motion and button clicks of the X server, as a user would make them: the XTest
// extension, loaded at run time (no window-system header is included).
class XPointer {
public:
    XPointer() {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) {
            return;
        }
        open_ = reinterpret_cast<OpenDisplay>(dlsym(x11_, "XOpenDisplay"));
        flush_ = reinterpret_cast<Flush>(dlsym(x11_, "XFlush"));
        close_ = reinterpret_cast<Flush>(dlsym(x11_, "XCloseDisplay"));
        motion_ = reinterpret_cast<Motion>(dlsym(xtst_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<ButtonEvent>(dlsym(xtst_, "XTestFakeButtonEvent"));
        keysym_ = reinterpret_cast<StringToKeysym>(dlsym(x11_, "XStringToKeysym"));
        keycode_ = reinterpret_cast<KeysymToKeycode>(dlsym(x11_, "XKeysymToKeycode"));
        key_ = reinterpret_cast<ButtonEvent>(dlsym(xtst_, "XTestFakeKeyEvent"));
        if (open_ && flush_ && close_ && motion_ && button_ && keysym_ && keycode_ && key_) {
            display_ = open_(nullptr);
        }
    }
    ~XPointer() {
        if (display_) {
            close_(display_);
        }
    }
    bool Ready() const { return display_ != nullptr; }
    // Window-system coordinates: from the top-left corner of the screen.
    void MoveTo(int x, int y) {
        motion_(display_, -1, x, y, 0);
        flush_(display_);
    }
    void Press(bool press) {
        button_(display_, 1, press ? 1 : 0, 0);
        flush_(display_);
    }
    // One notch of the wheel, away from the user (up) or towards them.
    void Wheel(bool up) {
        const unsigned button = up ? 4u : 5u;
        button_(display_, button, 1, 0);
        button_(display_, button, 0, 0);
        flush_(display_);
    }
    // A key by its X name ("k", "Escape", "Shift_L") goes down or up.
    void Key(const char* name, bool press) {
        key_(display_, keycode_(display_, keysym_(name)), press ? 1 : 0, 0);
        flush_(display_);
    }
    // Moves there, presses and releases the left button, running `frames` after each step.
    template <class F>
    void Click(int x, int y, F frames) {
        MoveTo(x, y);
        frames();
        Press(true);
        frames();
        Press(false);
        frames();
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using Flush = int (*)(void*);
    using Motion = int (*)(void*, int, int, int, unsigned long);
    using ButtonEvent = int (*)(void*, unsigned, int, unsigned long);
    using StringToKeysym = unsigned long (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    OpenDisplay open_ = nullptr;
    Flush flush_ = nullptr;
    Flush close_ = nullptr;
    Motion motion_ = nullptr;
    ButtonEvent button_ = nullptr;
    StringToKeysym keysym_ = nullptr;
    KeysymToKeycode keycode_ = nullptr;
    ButtonEvent key_ = nullptr;
};

// Runs frames of the desktop window as the game does: SDL's events into the engine's input, a
// frame of 1/60 s, the gestures, the drawing; a short pause each, so the X server keeps up.
inline void RunDesktopFrames(Engine::Desktop::DesktopPlatform& window, Engine::Input& input,
                             Engine::Application& application, Engine::FrameLoop& frames,
                             GlobeInput::Gestures::GestureDispatcher& dispatcher, int count) {
    for (int i = 0; i < count; ++i) {
        window.PumpEvents(input, application);
        frames.Step(1.0f / 60.0f);
        dispatcher.OnUpdate(1.0f / 60.0f);
        window.Present(static_cast<float>(frames.Time()));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace Quorvel::Testing
