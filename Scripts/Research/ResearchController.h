#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Game/Session/ISession.h"
#include "GameActions/GameActionFactory.h"
#include "Nations/INation.h"
#include "Research/Data/IResearchEffectsReader.h"
#include "Research/Data/IResearchLibrary.h"
#include "Research/IResearchAdsContext.h"
#include "Research/IResearchController.h"
#include "Research/IResearchJob.h"
#include "Research/ISuperpowerResearch.h"
#include "Research/ResearchAnnouncements.h"
#include "Research/ResearchType.h"
#include "Superpowers/ISuperpower.h"
#include "UiSystem/IAnnouncer.h"
#include "ads/IAdsCommandFactory.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "mvrp/Storage/StorageIndex.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Research {

// Runs research jobs: one per superpower and research, sped up by every nation working on it
// (superweapon research runs at speed 1 and needs a capital), finished once by its action's
// completion or by the advert, cancelled when its last nation is lost.
class ResearchController final : public IResearchController,
                                 public IResearchAdsProvider,
                                 public Quor::Reactive::IDisposable,
                                 public std::enable_shared_from_this<ResearchController> {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    using JobFactory =
        Quor::MVRP::Model::IModelFactory<IResearchJob, std::shared_ptr<GameActions::IGameAction>, std::string,
                                         int>;

    struct Services {
        float BaseResearchTime = 0.0f;
        std::shared_ptr<Storage<IResearchJob>> Jobs;
        std::shared_ptr<ResearchController::JobFactory> NewJobs;
        std::shared_ptr<Storage<ISuperpowerResearch>> Research;
        std::shared_ptr<Storage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Storage<Nations::INation>> Nations;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Data::IResearchEffectsReader> Effects;
        // A tree of its own, asked only what the authored data says.
        std::shared_ptr<Data::IResearchLibrary> Library;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        // The remaining ones may be missing (a match without banners or adverts).
        std::shared_ptr<UiSystem::IAnnouncer<ResearchAnnouncementData>> ResearchAnnouncer;
        std::shared_ptr<UiSystem::IAnnouncer<SuperweaponResearchAnnouncementData>> SuperweaponAnnouncer;
        std::shared_ptr<Ads::IAdsCommandFactory> Adverts;
        std::shared_ptr<IResearchAdsContext> AdsContext;
    };

    // The command of the advert; see CreateResearchAdsCommand.
    class WatchAdsCommand final : public Quor::MVRP::Command::Command {
    public:
        WatchAdsCommand(std::weak_ptr<ResearchController> controller,
                        std::shared_ptr<Quor::MVRP::Command::ICommand> ad)
            : controller_(std::move(controller)), ad_(std::move(ad)) {}
        bool CanExecute() override;
        using Quor::MVRP::Command::Command::CanExecute;

    protected:
        void ExecuteImpl() override { ad_->Execute(); }

    private:
        std::weak_ptr<ResearchController> controller_;
        std::shared_ptr<Quor::MVRP::Command::ICommand> ad_;
    };

    explicit ResearchController(Services services);
    ~ResearchController() override;
    ResearchController(const ResearchController&) = delete;
    ResearchController& operator=(const ResearchController&) = delete;

    std::shared_ptr<GameActions::IGameAction> StartResearch(
        const std::shared_ptr<Nations::INation>& startingNation, const std::string& researchName) override;
    // Asked for every node of a tree by every idle nation each frame, so kept in the header.
    bool IsResearchAvailable(std::string_view name, int superpowerId) override {
        auto* subjects = SubjectsOf(superpowerId);
        auto* node = subjects ? subjects->FindResearch(name) : nullptr;
        if (!node || !node->CanBeResearched().Value()) {
            return false;
        }
        return node->Type() != ResearchType::SuperWeapon || HasCapital(superpowerId);
    }
    // The researches of the superpower's tree that can be researched now, in table order; a
    // superweapon's also needs a capital before IsResearchAvailable allows it. Empty for a
    // superpower without research.
    std::span<Data::ResearchTreeNode* const> ResearchableOf(int superpowerId) const {
        const auto* subjects = SubjectsOf(superpowerId);
        return subjects ? std::span<Data::ResearchTreeNode* const>(subjects->ResearchableNodes())
                        : std::span<Data::ResearchTreeNode* const>();
    }
    std::shared_ptr<Quor::MVRP::Command::ICommand> CreateResearchAdsCommand() override;

    // Marks the research, applies its effect and drops its job's completion watch.
    void FinishResearch(int superpowerId, std::string researchName);
    // The same, announced to the local player for a research that is not a superweapon's.
    void FinishResearchWithAnnouncement(int superpowerId, std::string researchName);

    bool IsSuperweaponResearch(std::string_view name) const {
        return services_.Library->IsSuperweaponResearch(name);
    }
    // The superpower of the local player, when a match description names one.
    std::optional<int> LocalSuperpower() const;
    std::shared_ptr<ISuperpowerResearch> ResearchOf(int superpowerId) const;
    std::shared_ptr<IResearchJob> JobOf(int superpowerId, std::string_view researchName) const;

    void Dispose() override;

private:
    struct SuperpowerResearch {
        int Superpower = 0;
        std::string Research;
        bool operator==(const SuperpowerResearch&) const = default;
    };
    struct SuperpowerResearchHash {
        std::size_t operator()(const SuperpowerResearch& key) const {
            return static_cast<std::size_t>(key.Superpower) * 397u ^ std::hash<std::string>()(key.Research);
        }
    };
    // A running job's completion watch and the nations working on it (by model id).
    struct Job {
        Quor::Reactive::Subscription Completion;
        std::vector<int> Nations;
    };

    using ResearchIndex =
        Quor::MVRP::Storage::StorageIndex<ISuperpowerResearch,
                                          std::optional<int> (*)(const ISuperpowerResearch&)>;
    static std::optional<int> SuperpowerKey(const ISuperpowerResearch& research) {
        return research.SuperpowerId();
    }
    ISuperpowerResearch* FindResearchOf(int superpowerId) const;
    bool HasCapital(int superpowerId) const;
    // The tree of a superpower's research, or null.
    Data::ResearchLibrary* SubjectsOf(int superpowerId) const {
        const auto slot = static_cast<std::size_t>(superpowerId);
        if (services_.Research->Revision() == subjectsRevision_ && slot < subjects_.size() &&
            subjects_[slot]) {
            return subjects_[slot];
        }
        return FindSubjectsOf(superpowerId);
    }
    Data::ResearchLibrary* FindSubjectsOf(int superpowerId) const;

    void OnJobAdded(const std::shared_ptr<IResearchJob>& job);
    void OnNationRemoved(const std::shared_ptr<Nations::INation>& nation);
    void OnResearchAdsWatched();

    Services services_;
    // Asked for every research a nation weighs.
    mutable ResearchIndex bySuperpower_{&SuperpowerKey};
    // Each superpower's tree by superpower id, kept as asked while the research storage's
    // revision stays and never while a load resolves; null where not asked yet.
    mutable std::vector<Data::ResearchLibrary*> subjects_;
    mutable std::uint64_t subjectsRevision_ = 0;
    std::unordered_map<SuperpowerResearch, Job, SuperpowerResearchHash> jobs_;
    // Set while StartResearch makes a job: any other job comes from a save.
    bool starting_ = false;
    std::vector<std::shared_ptr<Nations::INation>> nationsFound_;
    Quor::Reactive::Subscription jobAdded_;
    Quor::Reactive::Subscription nationRemoved_;
};

}  // namespace Quorvel::Research
