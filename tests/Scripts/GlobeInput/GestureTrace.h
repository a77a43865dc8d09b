/*
 * Feeds scripted touches to a gesture dispatcher and writes down the response as text. Play sends
 * each step with its own time, and a Recorder appends a letter whenever its recognizer announces a
 * state, so a test compares one short string. The Recorder has to be made before Play runs, or the
 * first letters are lost.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GlobeInput/Gestures/GestureDispatcher.h"

// A scripted timeline of touches fed straight to a dispatcher, and the states its
// recognizers announce, as letters: P possible, B began, X executing, E ended, F failed.
namespace GestureTrace {

using Quorvel::GlobeInput::Gestures::GestureDispatcher;
using Quorvel::GlobeInput::Gestures::GestureRecognizer;
using Quorvel::GlobeInput::Gestures::GestureState;
using Quorvel::GlobeInput::Gestures::TouchEvent;

enum class Kind { Press, Move, Release };

struct Step {
    double time;
    Kind kind;
    float x;
    float y = 0.0f;
    int finger = 0;
};

inline char Letter(GestureState state) {
    switch (state) {
        case GestureState::Possible:
            return 'P';
        case GestureState::Began:
            return 'B';
        case GestureState::Executing:
            return 'X';
        case GestureState::Ended:
            return 'E';
        case GestureState::Failed:
            return 'F';
    }
    return '?';
}

// Each step becomes one ProcessTouches call with its touch in one of the three lists, pressed,
// moved or released, and the other two empty.
inline void Play(GestureDispatcher& dispatcher, const std::vector<Step>& steps) {
    for (const auto& s : steps) {
        const TouchEvent e{s.finger, {s.x, s.y}};
        const std::vector<TouchEvent> one{e}, none;
        switch (s.kind) {
            case Kind::Press:
                dispatcher.ProcessTouches(s.time, one, none, none);
                break;
            case Kind::Move:
                dispatcher.ProcessTouches(s.time, none, one, none);
                break;
            case Kind::Release:
                dispatcher.ProcessTouches(s.time, none, none, one);
                break;
        }
    }
}

// Records the letters a recognizer announces.
struct Recorder {
    // The callback captures this, so a Recorder must stay where it was built. letters is declared
    // before the subscription and so outlives it.
    explicit Recorder(GestureRecognizer& recognizer)
        : subscription(recognizer.StateUpdated.Subscribe(
              [this](GestureRecognizer& r) { letters.push_back(Letter(r.State())); })) {}
    std::string letters;
    Quor::Reactive::Subscription subscription;
};

}  // namespace GestureTrace
