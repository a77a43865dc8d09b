#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "UiImplementation/Announcements/AnnouncementBanner.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/Widgets/DiplomacyWidgets.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}

namespace Quorvel::UiImplementation {

// The diplomacy window ("Diplomacy"): every superpower as a button on a circle, the pacts as
// coloured arcs and indicators on their members' buttons, the local player's talks with their
// progress, and one action button that negotiates with the chosen power or leaves the pact the
// player shares with it. Holds no rules: it runs the local player's commands, and the
// diplomacy presenter fills it.
class DiplomacyWindow final : public UiSystem::WindowControllerBase,
                              public IScreenOperations,
                              public Announcements::IAnnouncementBannerOwner {
public:
    struct Parts {
        std::weak_ptr<DiplomacyPowerButton> LocalButton;
        std::vector<std::weak_ptr<DiplomacyPowerButton>> RemoteButtons;
        std::weak_ptr<NegotiationsWidget> Negotiations;
        std::weak_ptr<Engine::UI::Button> ActionButton;
        std::weak_ptr<Engine::UI::Label> ActionText;
        // Distance between two pact lanes.
        float TreatySpacing = 0.0f;
        // The arcs available for pacts, innermost lane last.
        std::vector<std::weak_ptr<TreatyMarker>> Markers;
        std::weak_ptr<Announcements::AnnouncementView> Announcement;
    };
    static constexpr const char* NEGOTIATE_TERM = "Tabellenblatt1/NAP_negotiate";
    static constexpr const char* LEAVE_PACT_TERM = "Tabellenblatt1/NAP_leave_pact";

    // Without its parts (a match whose screen list lacks the window).
    DiplomacyWindow();
    explicit DiplomacyWindow(
        Parts parts, std::shared_ptr<Engine::Localization::LocalizationManager> localization = nullptr);

    // The powers in storage order fill the remote buttons, skipping the local player's, whose
    // power takes the local button; surplus buttons are hidden.
    void SetParticipatingPowers(const std::vector<std::shared_ptr<Superpowers::ISuperpower>>& powers,
                                int localPlayerIndex);
    // Shows a pact on a free marker and its members' buttons; without a free marker it is logged
    // and not shown.
    void SetupTreaty(const std::shared_ptr<const Diplomacy::ITreaty>& treaty, const glm::vec4& treatyColor);
    void RemoveTreaty(const Diplomacy::ITreaty& treaty);
    void MarkPowerDead(const Superpowers::ISuperpower& power);
    void StartNegotiations(int self, int them);
    void UpdateProgress(float progress);
    void EndNegotiations();
    // Every pact indicator cleared, every marker off.
    void Clear();

    // The click of every power button.
    void OnSuperpowerSelected(int superpowerId, const std::string& superpowerName);
    // The action button: leave the shared pact, else negotiate with the chosen power.
    void Negotiate();
    // The talks panel's abort button.
    void Abort();
    // The window's close action: ends the talks, then cancels the screen's input (which closes it).
    void Close() override;

    void SetCancelCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        cancel_ = std::move(command);
    }
    void SetNegotiateCommand(std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> command) {
        negotiate_ = std::move(command);
    }
    void SetLeavePactCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        leavePact_ = std::move(command);
    }
    void SetAbortNegotiationsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        abort_ = std::move(command);
    }

    std::weak_ptr<Announcements::AnnouncementView> AnnouncementBanner() const override {
        return parts_.Announcement;
    }
    int SelectedSuperpower() const { return selected_; }
    const std::shared_ptr<const Diplomacy::ITreaty>& LocalTreaty() const { return localTreaty_; }
    // The pact each marker shows (null for a free one), in marker order.
    const std::vector<std::shared_ptr<const Diplomacy::ITreaty>>& MarkersUsage() const {
        return markersUsage_;
    }
    const Parts& Widgets() const { return parts_; }

    // "Negotiate", "Abort", and the window operations ("Close" ends the talks first).
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void OnHierarchyChanged() override;

private:
    DiplomacyPowerButton* ButtonOf(int superpowerId) const;
    void RefreshActionButton();
    bool SharesLocalTreaty(int superpowerId) const;

    Parts parts_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::vector<std::shared_ptr<const Diplomacy::ITreaty>> markersUsage_;
    std::vector<DiplomacyPowerButton*> buttons_;
    int selected_ = -1;
    int ownId_ = -1;
    std::shared_ptr<const Diplomacy::ITreaty> localTreaty_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> cancel_;
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> negotiate_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> leavePact_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> abort_;
};

}  // namespace Quorvel::UiImplementation
