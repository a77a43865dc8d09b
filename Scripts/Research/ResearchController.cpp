/*
 * Carries a research from its start to its effect. StartResearch joins a running job or makes an
 * action and a job; the job's arrival in storage runs OnJobAdded, which records the working
 * nations in jobs_ and watches the action, and completion marks the tree node and applies the
 * effect. Loaded jobs enter through the same handler, and starting_ tells the two apart. The
 * nation lists in jobs_ must stay in step with the action's speed, since losing a nation takes its
 * share back.
 */
#include "Research/ResearchController.h"

#include <algorithm>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "analytics/AnalyticsEventID.h"
#include "mvrp/Storage/StorageExtensions.h"
#include "text/Ascii.h"

namespace Quorvel::Research {

namespace {

using GameActions::GameActionType;
using GameActions::IGameAction;
using Quor::MVRP::Storage::StorageExtensions;

// The research of superweapon slot 1; the other superweapon research is slot 2's.
constexpr std::string_view FirstSuperweaponResearch = "SUPERWEAPON_1";
// Superpower ids from 0 below this have their tree kept by id.
constexpr int CachedSuperpowers = 1 << 16;

}  // namespace

ResearchController::ResearchController(Services services) : services_(std::move(services)) {
    // Both handlers capture a bare this, so the subscriptions must end before the object does; the
    // destructor calls Dispose for that.
    jobAdded_ = services_.Jobs->Added().Subscribe(
        [this](const std::shared_ptr<IResearchJob>& job) { OnJobAdded(job); });
    nationRemoved_ = services_.Nations->Removed().Subscribe(
        [this](const std::shared_ptr<Nations::INation>& nation) { OnNationRemoved(nation); });
}

ResearchController::~ResearchController() {
    Dispose();
}

std::optional<int> ResearchController::LocalSuperpower() const {
    const auto session = services_.Session ? services_.Session->Value() : nullptr;
    if (!session || !session->GameSessionDescription()) {
        return std::nullopt;
    }
    return session->GameSessionDescription()->SelectedSuperpower();
}

std::shared_ptr<ISuperpowerResearch> ResearchController::ResearchOf(int superpowerId) const {
    const auto* research = bySuperpower_.Find(*services_.Research, superpowerId);
    return research ? *research : nullptr;
}

// The lookup of ResearchOf without shared ownership: the pointer is good only while the storage
// keeps the research.
ISuperpowerResearch* ResearchController::FindResearchOf(int superpowerId) const {
    const auto* research = bySuperpower_.Find(*services_.Research, superpowerId);
    return research ? research->get() : nullptr;
}

// The slow path of SubjectsOf, taken when the revision has moved or the slot is not filled yet.
Data::ResearchLibrary* ResearchController::FindSubjectsOf(int superpowerId) const {
    const std::uint64_t revision = services_.Research->Revision();
    // A raw pointer kept from an earlier revision may name a tree that is gone, so every slot is
    // emptied before the new revision is recorded.
    if (revision != subjectsRevision_) {
        std::fill(subjects_.begin(), subjects_.end(), nullptr);
        subjectsRevision_ = revision;
    }
    const auto slot = static_cast<std::size_t>(superpowerId);
    auto* research = FindResearchOf(superpowerId);
    if (!research) {
        return nullptr;
    }
    auto* subjects = &research->Subjects();
    // At an odd revision the tree is returned but not kept. The id bounds protect the resize: id 5
    // on an empty vector makes six slots, while a negative id, cast to size_t, would ask for a
    // huge one.
    if (revision % 2 == 0 && superpowerId >= 0 && superpowerId < CachedSuperpowers) {
        if (slot >= subjects_.size()) {
            subjects_.resize(slot + 1, nullptr);
        }
        subjects_[slot] = subjects;
    }
    return subjects;
}

std::shared_ptr<IResearchJob> ResearchController::JobOf(int superpowerId,
                                                        std::string_view researchName) const {
    return StorageExtensions::FirstOrDefault(*services_.Jobs, [&](const auto& job) {
        return job->SuperpowerId() == superpowerId && job->ResearchName() == researchName;
    });
}

bool ResearchController::HasCapital(int superpowerId) const {
    const auto power = Superpowers::SuperpowerExtensions::Find(*services_.Superpowers, superpowerId);
    return power && power->Capital() != nullptr;
}

std::shared_ptr<IGameAction> ResearchController::StartResearch(
    const std::shared_ptr<Nations::INation>& startingNation, const std::string& researchName) {
    const int owner = startingNation->Owner();
    const bool superweapon = services_.Library->IsSuperweaponResearch(researchName);
    if (const auto job = JobOf(owner, researchName)) {
        // A joining nation adds 1 to the speed, so a job at 2 goes to 3, and its id is listed
        // because OnNationRemoved takes 1 back for a listed nation. A superweapon's job is
        // returned unchanged. Either way the nation's activity is left to the caller.
        if (!superweapon) {
            job->Action()->SetSpeedMultiplier(job->Action()->SpeedMultiplier() + 1.0f);
            if (const auto found = jobs_.find(SuperpowerResearch{owner, researchName});
                found != jobs_.end()) {
                found->second.Nations.push_back(startingNation->Id());
            }
        }
        return job->Action();
    }
    if (superweapon) {
        const auto power = Superpowers::SuperpowerExtensions::Find(*services_.Superpowers, owner);
        // Checked before the announcement and before the action is made, so a refusal leaves
        // nothing behind.
        if (!power || !power->Capital()) {
            return nullptr;
        }
        // With no local superpower the comparison also holds, so the start is announced then too.
        if (services_.SuperweaponAnnouncer && LocalSuperpower() != owner) {
            const auto& weapons = power->Superweapons();
            const std::size_t slot = Text::EqualsIgnoreCase(researchName, FirstSuperweaponResearch) ? 0 : 1;
            if (slot < weapons.size()) {
                services_.SuperweaponAnnouncer->Post({weapons[slot], owner});
            }
        }
    }
    auto action =
        services_.Actions->Create(owner, services_.BaseResearchTime, GameActionType::Research, false);
    // Must come before the job is made: OnJobAdded takes the speed from the number of nations
    // whose activity is this action. Set afterwards, the count would be 0 and so would the speed.
    if (!superweapon) {
        startingNation->SetActivity(action);
    }
    starting_ = true;
    // Clears the flag even when Create throws; left set, it would make the next loaded job lose
    // its saved speed.
    struct Started {
        bool& flag;
        ~Started() { flag = false; }
    } started{starting_};
    services_.NewJobs->Create(action, researchName, owner);
    return action;
}

void ResearchController::OnJobAdded(const std::shared_ptr<IResearchJob>& job) {
    const auto holder = job->Action();
    const auto action = holder ? holder->WhenType(GameActionType::Research) : nullptr;
    if (!action) {
        return;
    }
    const SuperpowerResearch key{job->SuperpowerId(), job->ResearchName()};
    // The entry must exist before the completion is subscribed, since a completion that fires at
    // once erases it.
    jobs_[key] = Job{};
    // The lookup its end uses is built now, in the frame that makes the job, not in the frame
    // it ends in.
    (void)FindResearchOf(key.Superpower);
    const bool superweapon = services_.Library->IsSuperweaponResearch(key.Research);
    if (!superweapon) {
        StorageExtensions::WhereNonAlloc(
            *services_.Nations,
            [&](const auto& nation) {
                return nation->Owner() == key.Superpower && nation->Activity() == holder;
            },
            nationsFound_);
        // A new job finds just its starting nation here and so gets speed 1; a loaded one finds
        // each nation whose activity already is its action.
        for (const auto& nation : nationsFound_) {
            jobs_[key].Nations.push_back(nation->Id());
        }
    }
    // A job started here runs at its nations' speed (a superweapon's at 1). A loaded one keeps
    // the speed it was saved with: its nations' stuns may hold it back, and each stun gives its
    // share back when it ends.
    if (starting_) {
        action->SetSpeedMultiplier(superweapon ? 1.0f : static_cast<float>(nationsFound_.size()));
    }
    // Emptied so that this reused list does not keep nations alive between jobs.
    nationsFound_.clear();
    // A loaded action may already be complete: the watch then finishes the research at once.
    auto completion = GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *action, [this, superpower = key.Superpower, research = key.Research](IGameAction&) {
            FinishResearchWithAnnouncement(superpower, research);
        });
    // Looked up again because the research may have finished during the subscription. Writing
    // through jobs_[key] would then bring back an entry for a job that is over.
    if (const auto found = jobs_.find(key); found != jobs_.end()) {
        found->second.Completion = std::move(completion);
    }
}

// The job is found by the nations it keeps, not by the leaving nation's Activity, which need
// not name the research any more when the removal arrives.
void ResearchController::OnNationRemoved(const std::shared_ptr<Nations::INation>& nation) {
    const int id = nation->Id();
    for (auto entry = jobs_.begin(); entry != jobs_.end(); ++entry) {
        auto& nations = entry->second.Nations;
        // Superweapon jobs list no nations, so losing one never slows or cancels them.
        const auto member = std::find(nations.begin(), nations.end(), id);
        if (member == nations.end()) {
            continue;
        }
        nations.erase(member);
        // Resolved before the entry is erased, because the lookup reads the entry's key.
        const auto job = JobOf(entry->first.Superpower, entry->first.Research);
        const auto action = job ? job->Action() : nullptr;
        // With nations left the job goes on slower: three nations at speed 3 become two at speed
        // 2.
        if (!nations.empty()) {
            if (action) {
                action->SetSpeedMultiplier(action->SpeedMultiplier() - 1.0f);
            }
            return;
        }
        // The completion watch goes with the entry, before the interrupt, so that ending the
        // action cannot finish the research through it. The erase also invalidates the iterator,
        // which is why the loop has to end here.
        jobs_.erase(entry);
        if (action) {
            action->Interrupt();
        }
        return;
    }
}

// The name is taken by value because erasing the job drops the subscription whose callback may be
// running and holding that string. A missing tree, node, superpower or effect skips only its own
// step.
void ResearchController::FinishResearch(int superpowerId, std::string researchName) {
    if (const auto research = ResearchOf(superpowerId)) {
        if (const auto node = research->Subjects().GetResearch(researchName)) {
            node->IsResearched().SetValue(true);
        }
    }
    const auto power = Superpowers::SuperpowerExtensions::Find(*services_.Superpowers, superpowerId);
    const auto* effect = services_.Effects->Get(researchName);
    if (power && effect) {
        power->Effects().Set(*effect);
    }
    jobs_.erase(SuperpowerResearch{superpowerId, std::move(researchName)});
}

void ResearchController::FinishResearchWithAnnouncement(int superpowerId, std::string researchName) {
    const bool announce = services_.ResearchAnnouncer && LocalSuperpower() == superpowerId &&
                          !services_.Library->IsSuperweaponResearch(researchName);
    // Copied first, since the name is moved into FinishResearch; posting afterwards means the
    // research is already marked when the announcement goes out.
    std::string announced = announce ? researchName : std::string();
    FinishResearch(superpowerId, std::move(researchName));
    if (announce) {
        services_.ResearchAnnouncer->Post({std::move(announced)});
    }
}

std::shared_ptr<Quor::MVRP::Command::ICommand> ResearchController::CreateResearchAdsCommand() {
    if (!services_.Adverts) {
        return nullptr;
    }
    // The controller must be owned by a shared_ptr, or this is empty and the command can never
    // execute. Holding it weakly lets an advert outlive the controller, its callbacks then doing
    // nothing.
    std::weak_ptr<ResearchController> weak = weak_from_this();
    Ads::AdsCallbacks callbacks{[weak] {
                                    if (const auto self = weak.lock(); self && self->services_.AdsContext) {
                                        self->services_.AdsContext->PauseGameplay();
                                    }
                                },
                                [weak](Ads::AdsFinishStatus) {
                                    // Gameplay resumes whatever the finish status is; the research
                                    // is granted only by the separate watched callback below.
                                    if (const auto self = weak.lock(); self && self->services_.AdsContext) {
                                        self->services_.AdsContext->UnpauseGameplay();
                                    }
                                },
                                [weak] {
                                    if (const auto self = weak.lock()) {
                                        self->OnResearchAdsWatched();
                                    }
                                }};
    return std::make_shared<WatchAdsCommand>(
        weak, services_.Adverts->Create(Analytics::AnalyticsEventID::AdsFastResearch, std::move(callbacks)));
}

bool ResearchController::WatchAdsCommand::CanExecute() {
    const auto controller = controller_.lock();
    if (!controller || !controller->services_.AdsContext ||
        !controller->services_.AdsContext->HasLocalPlayer() || !ad_->CanExecute()) {
        return false;
    }
    const std::string focused = controller->services_.AdsContext->FocusedResearch();
    const auto local = controller->LocalSuperpower();
    // IsResearchAvailable also covers the capital a superweapon research needs.
    return !focused.empty() && local && controller->IsResearchAvailable(focused, *local);
}

void ResearchController::OnResearchAdsWatched() {
    const auto local = LocalSuperpower();
    if (!local || !services_.AdsContext) {
        return;
    }
    // The focus is read when the advert has been watched, not when it was started.
    std::string focused = services_.AdsContext->FocusedResearch();
    if (const auto job = JobOf(*local, focused)) {
        // A running job is filled to its end and left to its completion watch, so the research
        // finishes by one path; without a job it is finished directly.
        job->Action()->SetProgress(1.0f);
    } else {
        FinishResearchWithAnnouncement(*local, std::move(focused));
    }
}

void ResearchController::Dispose() {
    // The subscriptions end first so that no event can add to jobs_ afterwards. Clearing it drops
    // the completion watches but does not interrupt the actions.
    jobAdded_.Dispose();
    nationRemoved_.Dispose();
    jobs_.clear();
}

}  // namespace Quorvel::Research
