/*
 * Moves the camera in the menus, driven by the windows' finished enter and exit transitions. Small
 * behaviours each subscribe to a window and then turn the rig slowly, zoom once, level the view or
 * show the selected superpower. The credits camera does more: it slides the rig sideways, circles
 * the globe while the credits are open and slides back afterwards. Timed turns and zooms go
 * through the camera controller, while slides and continuous rotation write to the rig directly.
 * Handlers that capture their object rely on the subscriptions being disposed before it goes.
 */
#include "QuorCamera/MenuCamera/MenuCameraBehaviours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/Frame/Routine.h"
#include "logging/QuorLog.h"

namespace Quorvel::QuorCamera::MenuCamera {

using Utilities::Logging::QuorLog;

// Ticks from the end of the window's enter transition to the end of its exit transition, so the
// rig still turns while the window is closing.
CameraRotateBehavior::CameraRotateBehavior(UiSystem::IUiController& window,
                                           std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                           std::shared_ptr<CameraData> camera, glm::vec3 rotationVelocity)
    : loop_(std::move(loop)), camera_(std::move(camera)), velocity_(rotationVelocity) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loop_) {
            loop_->Subscribe(*this);
        }
    });
    exited_ = window.NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loop_) {
            loop_->Unsubscribe(*this);
        }
    });
}

void CameraRotateBehavior::OnUpdate(float deltaTime) {
    if (!camera_) {
        return;
    }
    // Euler angles added about the rig's own axes, as a rotation applied after its current one.
    auto& rig = camera_->RigTransform();
    // The velocity is in degrees per second: 6 about one axis over a frame of 0.5 s makes 3
    // degrees. Normalizing afterwards keeps rounding errors from building up over many frames.
    const glm::vec3 step = glm::radians(velocity_ * deltaTime);
    rig.SetLocalRotation(glm::normalize(rig.LocalRotation() * glm::quat(step)));
}

void CameraRotateBehavior::Dispose() {
    entered_.Dispose();
    exited_.Dispose();
    if (loop_) {
        loop_->Detach(*this);
    }
}

CameraZoomBehavior::CameraZoomBehavior(UiSystem::IUiController& window,
                                       std::shared_ptr<ICameraController> camera, float distance,
                                       float zoomTime) {
    // One zoom only, on the first showing.
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [camera = std::move(camera), distance, zoomTime, done = false](UiSystem::IUiController&) mutable {
            // The flag lives in the handler itself, so each behaviour object has its own single
            // zoom.
            if (!done && camera) {
                camera->Zoom(distance, zoomTime);
            }
            done = true;
        });
}

CameraResetVerticalBehaviour::CameraResetVerticalBehaviour(UiSystem::IUiController& window,
                                                           std::shared_ptr<CameraData> data,
                                                           std::shared_ptr<ICameraController> camera,
                                                           float resetTime) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [data = std::move(data), camera = std::move(camera), resetTime](UiSystem::IUiController&) {
            if (!data || !camera) {
                return;
            }
            const glm::vec3 forward = data->RigTransform().Forward();
            // A view within about 0.00035 of level counts as level, and no animation is started
            // for it.
            if (std::abs(forward.y * forward.y) <= std::numeric_limits<float>::epsilon()) {
                return;
            }
            // Dropping the vertical part keeps the heading and brings the camera to the equator: a
            // forward of (0.6, -0.8, 0) asks for the direction (-0.6, 0, 0).
            camera->LookAt(-glm::vec3(forward.x, 0.0f, forward.z), resetTime);
        });
}

const std::vector<SuperpowerPositionData::SuperpowerPosition>& SuperpowerPositionData::Markers() const {
    // Looked up at the first use (the globe's scene loads after the menu's); none found is asked
    // again next time.
    if (!looked_ && markers_) {
        made_ = markers_();
        looked_ = !made_.empty();
    }
    return made_;
}

// The name must match exactly, and the first match wins. An unknown name is logged and gets the
// first marker's position, or zero when there are no markers, so callers always receive some
// position.
glm::vec3 SuperpowerPositionData::GetSuperpowerPosition(const std::string& superpowerName) const {
    const auto& markers = Markers();
    for (const auto& marker : markers) {
        if (marker.Name == superpowerName) {
            return marker.Position;
        }
    }
    QuorLog::Error("Couldnt find position for superpower: " + superpowerName);
    return markers.empty() ? glm::vec3(0.0f) : markers.front().Position;
}

void SuperpowerSelectionCamera::ListenTo(UiSystem::IUiController& window,
                                         std::function<std::optional<int>()> selected) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [this, selected = std::move(selected)](UiSystem::IUiController&) {
            // The selection is asked for at each showing, not when the listener is set up, so the
            // camera goes to what is selected by then. No selection leaves it where it is.
            if (auto id = selected ? selected() : std::nullopt) {
                OnSuperpowerSelected(*id);
            }
        });
}

void SuperpowerSelectionCamera::OnSuperpowerSelected(int superpowerId) {
    const auto data = superpowers_ ? superpowers_->GetById(superpowerId) : nullptr;
    // An id without data is ignored quietly; only a superpower with no marker is logged, in the
    // position lookup.
    if (!data || !camera_) {
        return;
    }
    camera_->SetZoomAndLook(positions_.GetSuperpowerPosition(data->Name()), distance_, LOOK_TIME);
}

namespace {

// The rig slides from where it is to the target over `time` seconds of frame time.
Engine::Routine SlideRig(std::weak_ptr<CameraData> data, glm::vec3 target, float time,
                         std::shared_ptr<const Engine::FrameLoop> frames) {
    // The data is held strongly only while a step runs. Between steps there is just the weak
    // pointer, so a suspended slide neither keeps the rig data alive nor touches it once it is
    // gone.
    auto live = data.lock();
    if (!live) {
        co_return;
    }
    const glm::vec3 from = live->RigTransform().Position();
    live.reset();
    float elapsed = 0.0f;
    while (true) {
        auto rig = data.lock();
        if (!rig) {
            co_return;
        }
        // Checked before moving, so a time of zero jumps straight to the target. It also sets the
        // exact target at the end, one pass after the slide has covered its time.
        if (elapsed >= time) {
            rig->RigTransform().SetPosition(target);
            co_return;
        }
        // Without a frame source one step counts as the whole duration, so the slide still ends.
        // With a time of 2 and frames of 0.5 s the first step covers a quarter of the way.
        elapsed += frames ? frames->DeltaTime() : time;
        const float t = std::clamp(time > 0.0f ? elapsed / time : 1.0f, 0.0f, 1.0f);
        rig->RigTransform().SetPosition(from + (target - from) * t);
        rig.reset();
        co_yield nullptr;
    }
}

}  // namespace

CreditsCamera::CreditsCamera(UiSystem::IUiController& credits, Settings settings, Services services)
    : settings_(settings), services_(std::move(services)) {
    if (services_.Data) {
        // Read once, at construction, so the rig has to be in its menu place by then. The slide
        // out and the slide back are both measured from it, which keeps repeated showings from
        // drifting.
        originalPosition_ = services_.Data->RigTransform().Position();
    }
    entered_ = credits.NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (!services_.Data) {
            return;
        }
        // The direction from which the camera looks now, so the controller levels nothing and
        // mainly changes the distance.
        const glm::vec3 look = -services_.Data->CameraTransform().Forward();
        if (services_.Camera) {
            services_.Camera->SetZoomAndLook(look, settings_.ZoomDistance, settings_.ZoomTime);
        }
        shown_ = true;
        // Sliding the rig to its own left leaves the globe to the right in the view. The circling
        // starts only when this slide has arrived.
        MoveTo(originalPosition_ - services_.Data->RigTransform().Right() * settings_.SideDistance, true);
    });
    // Only credits that were shown bring the rig back: a match started from the menu closes every
    // window, and the rig must stay where the match takes its camera from.
    exited_ = credits.NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (!services_.Data || !shown_) {
            return;
        }
        shown_ = false;
        // Taken from the present view, so the turn gained by circling is kept; only the distance
        // and the rig's position go back.
        const glm::vec3 look = -services_.Data->CameraTransform().Forward();
        if (services_.Camera) {
            services_.Camera->SetZoomAndLook(look, services_.MenuDistance, settings_.ZoomTime);
        }
        MoveTo(originalPosition_, false);
    });
}

// Callers check services_.Data first, as the path without a dispatcher uses it directly.
void CreditsCamera::MoveTo(glm::vec3 target, bool rotateWhenThere) {
    if (services_.Dispatcher && routineId_ != 0) {
        // A slide still under way has to end first, or two routines would write the rig's position
        // in turn. The new one starts from wherever the rig is, so there is no jump.
        services_.Dispatcher->Stop(routineId_);
    }
    const std::weak_ptr<bool> alive = alive_;
    const auto arrived = [this, alive, rotateWhenThere](std::int64_t) {
        // The dispatcher holds this callback and may call it after the object is disposed or
        // destroyed. The flag is tested through a weak pointer before any member is touched.
        if (auto live = alive.lock(); !live || !*live) {
            return;
        }
        rotating_ = rotateWhenThere;
        if (!services_.Loop) {
            return;
        }
        if (rotateWhenThere) {
            services_.Loop->Subscribe(*this);
        } else {
            services_.Loop->Unsubscribe(*this);
        }
    };
    if (!services_.Dispatcher) {
        services_.Data->RigTransform().SetPosition(target);
        // Nothing will report the arrival here, so the callback is called by hand to switch the
        // circling on or off.
        arrived(0);
        return;
    }
    routineId_ = services_.Dispatcher->Run(
        SlideRig(services_.Data, target, settings_.ZoomTime, services_.Frames), arrived);
}

void CreditsCamera::OnUpdate(float deltaTime) {
    if (!services_.Data) {
        return;
    }
    // The rig circles the globe's vertical axis: its position and its view turn together.
    auto& rig = services_.Data->RigTransform();
    // Degrees per second again: a RotateSpeed of 10 over 0.5 s turns by -5 degrees.
    const glm::quat turn =
        glm::angleAxis(glm::radians(-settings_.RotateSpeed * deltaTime), glm::vec3(0, 1, 0));
    rig.SetPosition(turn * rig.Position());
    // The turn stands on the left, so it is about the world's vertical axis; CameraRotateBehavior
    // multiplies on the right and turns about the rig's own axes.
    rig.SetRotation(glm::normalize(turn * rig.Rotation()));
}

// The flag is cleared before the slide is stopped, so an arrival reported from then on cannot
// subscribe to the loop again. Detaching comes last and ends any circling.
void CreditsCamera::Dispose() {
    *alive_ = false;
    entered_.Dispose();
    exited_.Dispose();
    if (services_.Dispatcher && routineId_ != 0) {
        services_.Dispatcher->Stop(routineId_);
        routineId_ = 0;
    }
    if (services_.Loop) {
        services_.Loop->Detach(*this);
    }
}

}  // namespace Quorvel::QuorCamera::MenuCamera
