/*
 * Shows the powers as buttons round a circle and each treaty as an arc on its own lane, and runs
 * the negotiate, leave, abort and cancel commands. SetParticipatingPowers must run before
 * SetupTreaty, because treaties find their buttons by the ids it assigns. SetupTreaty takes a free
 * marker and RemoveTreaty or Clear releases it, with markersUsage_ recording who holds which.
 * selected_ and localTreaty_ together decide what the action button says and does, so changes to
 * them are normally followed by RefreshActionButton.
 */
#include "UiImplementation/Windows/DiplomacyWindow.h"

#include <algorithm>
#include <cmath>

#include "Diplomacy/ITreaty.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowerData.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using Utilities::Logging::QuorLog;

namespace {

// A power without static data gets -1, the same value that stands for no selection.
int CatalogueId(const Superpowers::ISuperpower& power) {
    const auto& data = power.StaticData();
    return data ? data->SuperpowerId() : -1;
}

// `value` modulo 360 in 0..360.
float Degrees(float value) {
    float wrapped = std::fmod(value, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

// Accepts null, so callers can pass the result of an expired weak pointer straight in.
void SetActive(Engine::Component* part, bool active) {
    if (part && part->HasGameObject()) {
        part->GetGameObject().SetActive(active);
    }
}

}  // namespace

DiplomacyWindow::DiplomacyWindow() : DiplomacyWindow(Parts{}) {}

DiplomacyWindow::DiplomacyWindow(Parts parts,
                                 std::shared_ptr<Engine::Localization::LocalizationManager> localization)
    : parts_(std::move(parts)), localization_(std::move(localization)) {
    // Each lane lies one spacing inside the one before.
    for (std::size_t i = 0; i < parts_.Markers.size(); ++i) {
        // A spacing of 20 gives the markers lane distances of 0, 20 and 40.
        if (auto marker = parts_.Markers[i].lock()) {
            marker->SetSizeByLaneDistance(parts_.TreatySpacing * static_cast<float>(i));
        }
    }
    // Runs parallel to parts_.Markers: slot i holds the treaty shown by marker i, and null means
    // that the marker is free.
    markersUsage_.assign(parts_.Markers.size(), nullptr);
    buttons_.reserve(parts_.RemoteButtons.size() + 1);
    // Starts with nothing selected, which also sets the action button's state and label.
    OnSuperpowerSelected(-1, std::string());
}

void DiplomacyWindow::SetParticipatingPowers(
    const std::vector<std::shared_ptr<Superpowers::ISuperpower>>& powers, int localPlayerIndex) {
    const int count = static_cast<int>(powers.size());
    // An index past the end changes nothing at all; a negative one goes on and gives every power a
    // remote button as far as they reach.
    if (localPlayerIndex >= count) {
        return;
    }
    const auto select = [this](int id, const std::string& name) { OnSuperpowerSelected(id, name); };
    const auto setUpLocal = [&] {
        const auto& power = powers[static_cast<std::size_t>(localPlayerIndex)];
        ownId_ = power ? CatalogueId(*power) : -1;
        if (auto local = parts_.LocalButton.lock()) {
            local->SetUp(ownId_, select);
        }
    };
    const int remote = static_cast<int>(parts_.RemoteButtons.size());
    bool localSetUp = false;
    // k walks the powers and i the remote buttons. With four powers, the local player at 1 and
    // three buttons, powers 0, 2 and 3 take buttons 0, 1 and 2. The step back of i happens at most
    // once, since k matches the local index only once.
    for (int k = 0, i = 0; i < remote; ++k, ++i) {
        if (k == localPlayerIndex) {
            setUpLocal();
            localSetUp = true;
            // The next power takes this remote button.
            --i;
            continue;
        }
        auto button = parts_.RemoteButtons[static_cast<std::size_t>(i)].lock();
        if (!button) {
            continue;
        }
        // Buttons left over once the powers run out get null here and are hidden, with any treaty
        // from an earlier set-up removed.
        const auto* power = k >= 0 && k < count ? powers[static_cast<std::size_t>(k)].get() : nullptr;
        if (power) {
            SetActive(button.get(), true);
            button->SetUp(CatalogueId(*power), select);
        } else {
            SetActive(button.get(), false);
            button->SetTreaty(nullptr, 0.0f, glm::vec4(0.0f));
        }
    }
    // The remote buttons can run out before the walk reaches the local player (as many buttons as
    // other powers, the player last); its own button is set up all the same.
    if (!localSetUp && localPlayerIndex >= 0) {
        setUpLocal();
    }
    if (auto talks = parts_.Negotiations.lock()) {
        talks->Hide();
    }
}

// Checks the local button first, as it is not among the remote ones. The lock ends on return, so
// the raw pointer does not keep the button alive.
DiplomacyPowerButton* DiplomacyWindow::ButtonOf(int superpowerId) const {
    if (superpowerId == ownId_) {
        return parts_.LocalButton.lock().get();
    }
    for (const auto& weak : parts_.RemoteButtons) {
        if (auto button = weak.lock(); button && button->SuperpowerId() == superpowerId) {
            return button.get();
        }
    }
    return nullptr;
}

void DiplomacyWindow::SetupTreaty(const std::shared_ptr<const Diplomacy::ITreaty>& treaty,
                                  const glm::vec4& treatyColor) {
    // Working list for this call: it collects the members' buttons so that the arc can be measured
    // from their angles.
    buttons_.clear();
    if (!treaty) {
        return;
    }
    const auto free = std::find(markersUsage_.begin(), markersUsage_.end(), nullptr);
    auto marker = free != markersUsage_.end()
                      ? parts_.Markers[static_cast<std::size_t>(free - markersUsage_.begin())].lock()
                      : nullptr;
    // Covers both no free slot and an expired marker. Returning here, before the slot is claimed,
    // leaves the usage table and the buttons' treaties unchanged.
    if (!marker) {
        QuorLog::Error("Impossible to view treaty: failed to obtain TreatyMarker");
        return;
    }
    *free = treaty;
    for (const auto& member : treaty->ParticipatingPowers()) {
        if (!member) {
            continue;
        }
        const int id = CatalogueId(*member);
        if (auto* button = ButtonOf(id)) {
            buttons_.push_back(button);
            button->SetTreaty(treaty.get(), marker->LaneDistance(), treatyColor);
        }
        // Remembered so that selecting a fellow member offers leaving the pact instead of
        // negotiating.
        if (id == ownId_) {
            localTreaty_ = treaty;
        }
    }
    // A pact whose members straddle 0 degrees is measured half a turn round, so its arc is the
    // short one across 0.
    float offset = 0.0f;
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        // Buttons at 350 and 20 differ by 330, so the offset applies: they become 170 and 200, a
        // span of 30 rather than 330.
        if (std::fabs(buttons_[i]->Angle() - buttons_[i - 1]->Angle()) > 180.0f) {
            offset = 180.0f;
            break;
        }
    }
    std::vector<float> angles;
    angles.reserve(buttons_.size());
    for (const auto* button : buttons_) {
        angles.push_back(Degrees(offset + button->Angle()));
    }
    // Members come in the treaty's order, not by angle, so sorting is needed to find both ends of
    // the arc.
    std::sort(angles.begin(), angles.end());
    const float min = angles.empty() ? 0.0f : angles.front();
    const float max = angles.empty() ? 0.0f : angles.back();
    // Takes the offset off again: for 350 and 20 the marker gets 200 - 180 = 20 as its angle and
    // 30 / 360 as its share of the circle. A single member gives a share of 0.
    marker->Enable(Degrees(max - offset), std::fabs(max - min) / 360.0f, treatyColor);
    RefreshActionButton();
}

// Matches by object identity, not by members. The caller must keep the treaty alive throughout:
// clearing the slot and localTreaty_ may release the window's last references, and the members are
// read after that.
void DiplomacyWindow::RemoveTreaty(const Diplomacy::ITreaty& treaty) {
    for (std::size_t i = 0; i < markersUsage_.size(); ++i) {
        if (markersUsage_[i].get() == &treaty) {
            if (auto marker = parts_.Markers[i].lock()) {
                marker->Disable();
            }
            markersUsage_[i] = nullptr;
        }
    }
    if (localTreaty_.get() == &treaty) {
        localTreaty_ = nullptr;
    }
    for (const auto& member : treaty.ParticipatingPowers()) {
        if (auto* button = member ? ButtonOf(CatalogueId(*member)) : nullptr) {
            button->SetTreaty(nullptr, 0.0f, glm::vec4(0.0f));
        }
    }
    RefreshActionButton();
}

// Searches only the remote buttons, so the local player's own button is never marked.
void DiplomacyWindow::MarkPowerDead(const Superpowers::ISuperpower& power) {
    const int id = CatalogueId(power);
    for (const auto& weak : parts_.RemoteButtons) {
        if (auto button = weak.lock(); button && button->SuperpowerId() == id) {
            button->Kill();
            return;
        }
    }
}

// Hides the action button for as long as the talks run; EndNegotiations must follow to bring it
// back.
void DiplomacyWindow::StartNegotiations(int self, int them) {
    if (auto talks = parts_.Negotiations.lock()) {
        talks->Show(self, them);
        talks->Progress(0.0f);
    }
    SetActive(parts_.ActionButton.lock().get(), false);
}

void DiplomacyWindow::UpdateProgress(float progress) {
    if (auto talks = parts_.Negotiations.lock()) {
        talks->Progress(progress);
    }
}

void DiplomacyWindow::EndNegotiations() {
    if (auto talks = parts_.Negotiations.lock()) {
        talks->Hide();
    }
    SetActive(parts_.ActionButton.lock().get(), true);
}

void DiplomacyWindow::Clear() {
    if (auto local = parts_.LocalButton.lock()) {
        local->SetTreaty(nullptr, 0.0f, glm::vec4(0.0f));
    }
    for (const auto& weak : parts_.RemoteButtons) {
        if (auto button = weak.lock()) {
            button->SetTreaty(nullptr, 0.0f, glm::vec4(0.0f));
        }
    }
    for (std::size_t i = 0; i < parts_.Markers.size(); ++i) {
        if (auto marker = parts_.Markers[i].lock()) {
            marker->Disable();
        }
        // In range because the constructor gave markersUsage_ one slot per marker. The slot is
        // freed even if its marker has expired.
        markersUsage_[i] = nullptr;
    }
    localTreaty_ = nullptr;
}

// An id of -1 clears the selection. The buttons' callbacks, the constructor and OnHierarchyChanged
// all come through here, which keeps highlight, selected_ and action button in step.
void DiplomacyWindow::OnSuperpowerSelected(int superpowerId, const std::string& /*superpowerName*/) {
    selected_ = superpowerId;
    for (const auto& weak : parts_.RemoteButtons) {
        if (auto button = weak.lock()) {
            button->SetHighlighted(button->SuperpowerId() == superpowerId);
        }
    }
    RefreshActionButton();
}

bool DiplomacyWindow::SharesLocalTreaty(int superpowerId) const {
    return localTreaty_ && localTreaty_->IsMember(superpowerId);
}

// Uses the same treaty test as Negotiate, so the label matches the command that a press runs.
// Without a localization manager the bare term is shown.
void DiplomacyWindow::RefreshActionButton() {
    if (auto button = parts_.ActionButton.lock()) {
        button->SetInteractable(selected_ >= 0);
    }
    if (auto text = parts_.ActionText.lock()) {
        const char* term = SharesLocalTreaty(selected_) ? LEAVE_PACT_TERM : NEGOTIATE_TERM;
        text->SetText(localization_ ? localization_->GetTranslation(term) : std::string(term));
    }
}

void DiplomacyWindow::Negotiate() {
    if (SharesLocalTreaty(selected_)) {
        // Within a shared treaty a missing leave command does nothing; it does not fall through to
        // negotiating.
        if (leavePact_) {
            leavePact_->Execute();
        }
    } else if (negotiate_) {
        negotiate_->Execute(selected_);
    }
}

void DiplomacyWindow::Abort() {
    if (abort_) {
        abort_->Execute();
    }
}

// Abort runs before cancel, and either may be unset. The base class's Close is not called from
// here.
void DiplomacyWindow::Close() {
    if (abort_) {
        abort_->Execute();
    }
    if (cancel_) {
        cancel_->Execute();
    }
}

void DiplomacyWindow::OnHierarchyChanged() {
    UiSystem::WindowControllerBase::OnHierarchyChanged();
    // Drops the selection after the base class has handled the change, so no earlier choice stays
    // highlighted.
    OnSuperpowerSelected(-1, std::string());
}

bool DiplomacyWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation == "Negotiate") {
        Negotiate();
    } else if (operation == "Abort") {
        Abort();
    } else {
        return InvokeWindowOperation(*this, operation, argument);
    }
    return true;
}

}  // namespace Quorvel::UiImplementation
