/*
 * Turns game events into banner texts and icons. Announcer subclasses only supply these through
 * GetTextAndIcon; their base adds priority, colour and sound and posts to the presenter.
 * DiplomacyAnnouncer and WinUnlocksAnnouncer build whole banners themselves, the first for its own
 * priority queue, the second for a plain first-in, first-out chain that waits for an ending
 * window. Lookups that fail lead to empty names or missing icons and do not stop the banner.
 */
#include "UiImplementation/Announcements/Announcers.h"

#include <stdexcept>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Superpowers/SuperpowerReaderExtensions.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/Widgets/AbilityButton.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::UiImplementation::Announcements {

using Utilities::Logging::QuorLog;

std::string AnnouncerServices::Text(const std::string& term,
                                    const std::vector<std::string>& arguments) const {
    std::string text = Localization ? Localization->GetTranslation(term) : term;
    // Without arguments the text skips formatting, so braces in it are shown as they are and
    // cannot cause a format error.
    if (arguments.empty()) {
        return text;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments) {
        store.push_back(argument);
    }
    try {
        // The arguments are matched by position: "{0} lost {1}" with "A" and "20" gives "A lost
        // 20". When there is no localization the text is the bare term, which has no placeholders
        // and comes back unchanged.
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        QuorLog::Error("The text of " + term + " is no valid format (" + error.what() + "): " + text);
        return text;
    }
}

std::string AnnouncerServices::Name(const std::string& term) const {
    if (auto text = Localization ? Localization->TryGetTranslation(term) : std::nullopt) {
        return *text;
    }
    // A place or power without a translation goes by the name its term ends in.
    const auto slash = term.rfind('/');
    // "Tabellenblatt1/Foo" gives "Foo"; a term without a slash is used whole.
    return slash == std::string::npos ? term : term.substr(slash + 1);
}

std::string AnnouncerServices::SuperpowerName(const Superpowers::ISuperpowerData* superpower) const {
    return superpower ? Name("Tabellenblatt1/" + superpower->Name()) : std::string();
}

std::shared_ptr<const Engine::Sprite> AnnouncerServices::Icon(const std::string& key) const {
    // An empty key means that no icon was authored, so the library is not asked for it.
    return Icons && !key.empty() ? Icons->GetIcon(key) : nullptr;
}

TextAndIcon CityDestroyedAnnouncementReporter::GetTextAndIcon(const Cities::CityData& data) const {
    const auto& s = Services();
    return {
        s.Text("Tabellenblatt1/14_Alert_city"),
        s.Text("Tabellenblatt1/14_Alert_cityHit", {s.Name(data.LocName), std::to_string(data.Population)}),
        s.Icon(icon_)};
}

// The payload is not read: every impact warning has the same texts and icon, whatever it refers
// to.
TextAndIcon ImminentImpactAnnouncer::GetTextAndIcon(const UiSystem::ImminentImpactAnnouncementData&) const {
    const auto& s = Services();
    return {s.Text("Tabellenblatt1/14_Alert_warning"), s.Text("Tabellenblatt1/14_AleMes_rocket"),
            s.Icon(icon_)};
}

TextAndIcon ResearchAnnouncer::GetTextAndIcon(const Research::ResearchAnnouncementData& data) const {
    const auto& s = Services();
    std::shared_ptr<const Engine::Sprite> icon;
    // The icon stays null when there is no mapping or the mapping has no key for this research;
    // the banner is posted without one.
    if (iconsMapping_) {
        if (const auto key = iconsMapping_->IconFor(data.Research)) {
            icon = s.Icon(*key);
        }
    }
    return {s.Text(INFORMATION_HEADER),
            s.Text("Tabellenblatt1/14_Alert_researchComplete", {s.Text("Tabellenblatt1/" + data.Research)}),
            std::move(icon)};
}

TextAndIcon SuperweaponResearchAnnouncer::GetTextAndIcon(
    const Research::SuperweaponResearchAnnouncementData& data) const {
    const auto& s = Services();
    const auto superpower = s.Superpowers ? s.Superpowers->GetById(data.SuperpowerId) : nullptr;
    // The weapon appears under its enum name, untranslated. A value without a name falls back to
    // its number, so 42 would be shown as "42".
    const auto weapon = Quor::QuorUtilities::DataUtilities::EnumUtils::TryNameOf(data.WeaponType);
    return {s.Text(INFORMATION_HEADER),
            s.Text("Tabellenblatt1/14_Alert_SuperResearch",
                   {s.SuperpowerName(superpower.get()),
                    weapon ? std::string(*weapon) : std::to_string(static_cast<int>(data.WeaponType))}),
            superweaponIcons_ ? superweaponIcons_->GetReadyIcon(data.WeaponType) : nullptr};
}

TextAndIcon SuperpowerAnnouncer::GetTextAndIcon(const UiSystem::SuperpowerAnnouncementData& data) const {
    const auto& s = Services();
    const auto superpower = s.Superpowers ? s.Superpowers->GetById(data.SuperpowerId) : nullptr;
    // Only logged: the banner still goes out, with an empty name in its message.
    if (!superpower) {
        QuorLog::Warning("An announcement names superpower " + std::to_string(data.SuperpowerId) +
                         ", which the catalogue does not know");
    }
    return {s.Text(INFORMATION_HEADER), s.Text(messageTerm_, {s.SuperpowerName(superpower.get())}),
            s.Icon(!icon_.empty() ? icon_ : (superpower ? superpower->Icon() : std::string()))};
}

void DiplomacyAnnouncer::Post(const Diplomacy::DiplomacyAnnouncementData& data) {
    const auto& s = services_;
    const auto superpower = s.Superpowers ? s.Superpowers->GetById(data.ParticipantId) : nullptr;
    const std::string name = s.SuperpowerName(superpower.get());
    AnnouncementPresentationData banner;
    switch (data.TalksResult) {
        case Diplomacy::TalksResult::Completed:
            banner.Header = s.Text("Tabellenblatt1/NAP_Alert_Request_SuccessLine2");
            banner.Message = s.Text("Tabellenblatt1/NAP_Alert_Request_SuccessLine1", {name});
            break;
        case Diplomacy::TalksResult::Failed:
            banner.Header = s.Text("Tabellenblatt1/NAP_Alert_Request_FailureLine2");
            banner.Message = s.Text("Tabellenblatt1/NAP_Alert_Request_FailureLine1", {name});
            break;
        case Diplomacy::TalksResult::Cancelled:
            banner.Header = s.Text("Tabellenblatt1/NAP_Alert_Request_CancelLine2");
            banner.Message = s.Text("Tabellenblatt1/NAP_Alert_Request_CancelLine1");
            break;
        default:
            // Thrown before anything is queued, so an unexpected result leaves the banner and the
            // queue as they were. A new talks result needs its own case above.
            throw std::out_of_range("talks result " + std::to_string(static_cast<int>(data.TalksResult)));
    }
    banner.Icon = s.Icon(superpower ? superpower->Icon() : std::string());
    // All posts here share priority 0, so they play in arrival order and none interrupts the one
    // on screen.
    queue_.Enqueue(0, std::move(banner));
}

WinUnlocksAnnouncer::~WinUnlocksAnnouncer() {
    // The banner's callback points back here.
    if (auto view = banner_.lock(); view && showing_) {
        view->Clear();
    }
}

void WinUnlocksAnnouncer::Post(const std::string& superpowerName) {
    const auto& s = services_;
    const auto superpower =
        s.Superpowers ? Superpowers::SuperpowerReaderExtensions::GetByName(*s.Superpowers, superpowerName)
                      : nullptr;
    AnnouncementPresentationData banner;
    banner.Header = s.Text(INFORMATION_HEADER);
    banner.Message = s.Text("Tabellenblatt1/11_TM_UnlockMessage", {s.SuperpowerName(superpower.get())});
    banner.Icon = s.Icon(superpower ? superpower->Icon() : std::string());
    presentationQueue_.push_back(std::move(banner));
    // Only the first entry of an idle queue has to start something. With more entries waiting, the
    // start was already arranged; while a banner is showing, its finished callback picks this one
    // up.
    if (presentationQueue_.size() != 1 || showing_) {
        return;
    }
    // Whichever ending window is up shows them now; else the first to finish entering does.
    for (const auto& window : windows_) {
        if (auto controller = window.Window.lock(); controller && controller->IsVisible()) {
            StartChain(window.Banner);
            return;
        }
    }
    ListenForEnter();
}

// Subscribes to every ending window that still exists, because it is not known yet which one will
// open. The early return keeps a second call from subscribing twice.
void WinUnlocksAnnouncer::ListenForEnter() {
    if (!entered_.empty()) {
        return;
    }
    for (const auto& window : windows_) {
        if (auto controller = window.Window.lock()) {
            entered_.push_back(controller->NotifyEnterTransitionFinished().Subscribe(
                [this, banner = window.Banner](UiSystem::IUiController&) { StartChain(banner); }));
        }
    }
}

// The first window to enter wins. Its banner carries the whole chain, and dropping the
// subscriptions keeps another ending window from starting the chain again.
void WinUnlocksAnnouncer::StartChain(const std::weak_ptr<AnnouncementView>& banner) {
    for (auto& subscription : entered_) {
        subscription.Dispose();
    }
    entered_.clear();
    banner_ = banner;
    ShowNext();
}

// Shows the front entry and passes itself as the finished callback, so the chain runs until the
// queue is empty or the banner is gone. showing_ stays true between banners and turns false only
// at that end, which lets the next post start a new chain.
void WinUnlocksAnnouncer::ShowNext() {
    auto view = banner_.lock();
    if (presentationQueue_.empty() || !view) {
        showing_ = false;
        return;
    }
    showing_ = true;
    const AnnouncementPresentationData next = std::move(presentationQueue_.front());
    // Removed before it is shown, so PendingCount covers only the entries still waiting.
    presentationQueue_.pop_front();
    view->ShowAnnouncement(next, [this] { ShowNext(); });
}

}  // namespace Quorvel::UiImplementation::Announcements
