#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Cities/CityData.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Diplomacy/TalksResult.h"
#include "Research/Data/ResearchIconsMapping.h"
#include "Research/ResearchAnnouncements.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UITools/IconLibrary.h"
#include "UiImplementation/Announcements/AnnouncementData.h"
#include "UiImplementation/Announcements/AnnouncementsPlaybackQueue.h"
#include "UiImplementation/Announcements/AnnouncementsPresenter.h"
#include "UiSystem/Framework/IUiController.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/ImminentImpactAnnouncementData.h"
#include "UiSystem/SuperpowerAnnouncementData.h"
#include "engine/Localization/LocalizationManager.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::UiImplementation {
class SuperweaponIconsRepository;
}

namespace Quorvel::UiImplementation::Announcements {

// What every announcer turns its payload into a banner with. Any may be null: texts are then
// their term keys, icons none and colours white.
struct AnnouncerServices {
    std::shared_ptr<AnnouncementsPresenter> Presenter;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> Palette;
    std::shared_ptr<const Engine::Localization::LocalizationManager> Localization;
    std::shared_ptr<const UITools::IconLibrary> Icons;
    std::shared_ptr<const Superpowers::ISuperpowersReader> Superpowers;

    // The translation of `term` with "{0}", "{1}" filled in; a translation that is no valid
    // format is logged and shown as it stands.
    std::string Text(const std::string& term, const std::vector<std::string>& arguments = {}) const;
    // The translation of a name's term; without one, the name the term ends in (after its last
    // "/"), so an untranslated city or power still reads as its name.
    std::string Name(const std::string& term) const;
    // The translation of "Tabellenblatt1/" + the superpower's name, empty for none.
    std::string SuperpowerName(const Superpowers::ISuperpowerData* superpower) const;
    std::shared_ptr<const Engine::Sprite> Icon(const std::string& key) const;
};

struct TextAndIcon {
    std::string Header;
    std::string Message;
    std::shared_ptr<const Engine::Sprite> Icon;
};

// Posts a payload to the game window's banners with its kind's priority, banner, colour and sound.
template <class TData>
class Announcer : public UiSystem::IAnnouncer<TData> {
public:
    Announcer(AnnouncementData visualData, AnnouncerServices services)
        : visualData_(std::move(visualData)), services_(std::move(services)) {}

    void Post(const TData& data) override {
        if (!services_.Presenter) {
            return;
        }
        auto texts = GetTextAndIcon(data);
        const glm::vec4 colour = services_.Palette && !visualData_.ColorId.empty()
                                     ? services_.Palette->GetColor(visualData_.ColorId)
                                     : glm::vec4(1.0f);
        services_.Presenter->PostAnnouncement(visualData_.Priority, visualData_.IsMajor,
                                              {std::move(texts.Header), std::move(texts.Message),
                                               std::move(texts.Icon), colour, visualData_.Sound});
    }

protected:
    virtual TextAndIcon GetTextAndIcon(const TData& data) const = 0;
    const AnnouncerServices& Services() const { return services_; }

private:
    AnnouncementData visualData_;
    AnnouncerServices services_;
};

inline constexpr const char* INFORMATION_HEADER = "Tabellenblatt1/14_Alert_information";

class CityDestroyedAnnouncementReporter final : public Announcer<Cities::CityData> {
public:
    CityDestroyedAnnouncementReporter(AnnouncementData visualData, AnnouncerServices services,
                                      std::string icon)
        : Announcer(std::move(visualData), std::move(services)), icon_(std::move(icon)) {}

protected:
    TextAndIcon GetTextAndIcon(const Cities::CityData& data) const override;

private:
    std::string icon_;
};

class ImminentImpactAnnouncer final : public Announcer<UiSystem::ImminentImpactAnnouncementData> {
public:
    ImminentImpactAnnouncer(AnnouncementData visualData, AnnouncerServices services, std::string icon)
        : Announcer(std::move(visualData), std::move(services)), icon_(std::move(icon)) {}

protected:
    TextAndIcon GetTextAndIcon(const UiSystem::ImminentImpactAnnouncementData& data) const override;

private:
    std::string icon_;
};

class ResearchAnnouncer final : public Announcer<Research::ResearchAnnouncementData> {
public:
    ResearchAnnouncer(AnnouncementData visualData, AnnouncerServices services,
                      std::shared_ptr<const Research::Data::ResearchIconsMapping> iconsMapping)
        : Announcer(std::move(visualData), std::move(services)), iconsMapping_(std::move(iconsMapping)) {}

protected:
    TextAndIcon GetTextAndIcon(const Research::ResearchAnnouncementData& data) const override;

private:
    std::shared_ptr<const Research::Data::ResearchIconsMapping> iconsMapping_;
};

class SuperweaponResearchAnnouncer final : public Announcer<Research::SuperweaponResearchAnnouncementData> {
public:
    SuperweaponResearchAnnouncer(AnnouncementData visualData, AnnouncerServices services,
                                 std::shared_ptr<const SuperweaponIconsRepository> superweaponIcons)
        : Announcer(std::move(visualData), std::move(services)),
          superweaponIcons_(std::move(superweaponIcons)) {}

protected:
    TextAndIcon GetTextAndIcon(const Research::SuperweaponResearchAnnouncementData& data) const override;

private:
    std::shared_ptr<const SuperweaponIconsRepository> superweaponIcons_;
};

// An announcement about one superpower: the information header, a message naming it, and its
// emblem (or the kind's own icon). An id the catalogue does not know gives no name and no icon.
class SuperpowerAnnouncer : public Announcer<UiSystem::SuperpowerAnnouncementData> {
public:
    // `icon` empty: the superpower's emblem.
    SuperpowerAnnouncer(AnnouncementData visualData, AnnouncerServices services, std::string messageTerm,
                        std::string icon = {})
        : Announcer(std::move(visualData), std::move(services)),
          messageTerm_(std::move(messageTerm)),
          icon_(std::move(icon)) {}

protected:
    TextAndIcon GetTextAndIcon(const UiSystem::SuperpowerAnnouncementData& data) const override;

private:
    std::string messageTerm_;
    std::string icon_;
};

class SuperpowerAnnihilationAnnouncer final : public SuperpowerAnnouncer {
public:
    SuperpowerAnnihilationAnnouncer(AnnouncementData v, AnnouncerServices s)
        : SuperpowerAnnouncer(std::move(v), std::move(s), "Tabellenblatt1/14_Annihilation") {}
};
class SuperpowerSurrenderAnnouncer final : public SuperpowerAnnouncer {
public:
    SuperpowerSurrenderAnnouncer(AnnouncementData v, AnnouncerServices s)
        : SuperpowerAnnouncer(std::move(v), std::move(s), "Tabellenblatt1/14_GiveUp") {}
};
class ConquerUnlocksAnnouncer final : public SuperpowerAnnouncer {
public:
    ConquerUnlocksAnnouncer(AnnouncementData v, AnnouncerServices s)
        : SuperpowerAnnouncer(std::move(v), std::move(s), "Tabellenblatt1/11_TM_UnlockMessage") {}
};
class DravelAnnouncer final : public SuperpowerAnnouncer {
public:
    DravelAnnouncer(AnnouncementData v, AnnouncerServices s, std::string icon)
        : SuperpowerAnnouncer(std::move(v), std::move(s), "Tabellenblatt1/14_Alert_Dravel", std::move(icon)) {
    }
};
class ArsenalReductionAnnouncer final : public SuperpowerAnnouncer {
public:
    ArsenalReductionAnnouncer(AnnouncementData v, AnnouncerServices s, std::string icon)
        : SuperpowerAnnouncer(std::move(v), std::move(s), "Tabellenblatt1/14_Alert_debuild",
                              std::move(icon)) {}
};

// Drops the posts that arrive within the buffer time after an accepted one. The buffer runs in
// real time, so it also runs out while the match is paused.
template <class TData>
class BufferedAnnouncer final : public UiSystem::IAnnouncer<TData>,
                                public Quor::QuorTime::Update::IUpdateable {
public:
    BufferedAnnouncer(std::shared_ptr<UiSystem::IAnnouncer<TData>> reporter, float bufferTime,
                      std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
        : reporter_(std::move(reporter)), bufferTime_(bufferTime), loopManager_(std::move(loopManager)) {}
    ~BufferedAnnouncer() override {
        if (loopManager_) {
            loopManager_->Detach(*this);
        }
    }
    BufferedAnnouncer(const BufferedAnnouncer&) = delete;
    BufferedAnnouncer& operator=(const BufferedAnnouncer&) = delete;

    void Post(const TData& data) override {
        if (timer_ > 0.0f) {
            return;
        }
        if (reporter_) {
            reporter_->Post(data);
        }
        timer_ = bufferTime_;
        if (loopManager_ && timer_ > 0.0f) {
            loopManager_->Subscribe(*this);
        }
    }
    void OnUpdate(float deltaTime) override {
        if (timer_ > 0.0f) {
            timer_ -= deltaTime;
        }
        if (timer_ <= 0.0f && loopManager_) {
            loopManager_->Unsubscribe(*this);
        }
    }
    int UpdatePriority() const override { return 0; }

private:
    std::shared_ptr<UiSystem::IAnnouncer<TData>> reporter_;
    float bufferTime_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    float timer_ = 0.0f;
};

// The outcome of pact talks, on the diplomacy window's own banner (priority 0, white icon, no
// sound). A result outside the three values is std::out_of_range.
class DiplomacyAnnouncer final : public UiSystem::IAnnouncer<Diplomacy::DiplomacyAnnouncementData> {
public:
    DiplomacyAnnouncer(AnnouncerServices services, std::weak_ptr<AnnouncementView> banner)
        : services_(std::move(services)), queue_(std::move(banner)) {}

    void Post(const Diplomacy::DiplomacyAnnouncementData& data) override;
    const AnnouncementsPlaybackQueue& Queue() const { return queue_; }

private:
    AnnouncerServices services_;
    AnnouncementsPlaybackQueue queue_;
};

// The superpowers a won match unlocked, one after the other on the banner of the ending window
// that opens. Unlocks posted before that window has entered wait for it in order; posted while
// one is already shown, they start at once.
class WinUnlocksAnnouncer final : public UiSystem::IAnnouncer<std::string> {
public:
    struct EndingWindow {
        std::weak_ptr<UiSystem::IUiController> Window;
        std::weak_ptr<AnnouncementView> Banner;
    };
    WinUnlocksAnnouncer(AnnouncerServices services, std::vector<EndingWindow> windows)
        : services_(std::move(services)), windows_(std::move(windows)) {}
    ~WinUnlocksAnnouncer() override;
    WinUnlocksAnnouncer(const WinUnlocksAnnouncer&) = delete;
    WinUnlocksAnnouncer& operator=(const WinUnlocksAnnouncer&) = delete;

    void Post(const std::string& superpowerName) override;
    std::size_t PendingCount() const { return presentationQueue_.size(); }

private:
    void ListenForEnter();
    void StartChain(const std::weak_ptr<AnnouncementView>& banner);
    void ShowNext();

    AnnouncerServices services_;
    std::vector<EndingWindow> windows_;
    std::deque<AnnouncementPresentationData> presentationQueue_;
    std::vector<Quor::Reactive::Subscription> entered_;
    std::weak_ptr<AnnouncementView> banner_;
    bool showing_ = false;
};

}  // namespace Quorvel::UiImplementation::Announcements
