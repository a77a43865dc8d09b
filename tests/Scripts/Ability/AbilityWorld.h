/*
 * Builds a playable match for the ability tests and puts recorders in place of the tutorial,
 * abilities window, hotkeys, nation selection and session states, so a test can read back what the
 * game told them. AbilityWorld passes two binding callbacks to MatchWorld: the first installs the
 * rockets and the data reader, the second binds the recorders and the two test superweapon
 * controllers. A test then joins a superpower, takes an ability slot or weapon, uses it and runs
 * match time until the build or the flight is over. Helpers that take a superpower id dereference
 * what Power finds, so that superpower has to be in the match first.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ability/State/AirplaneStateMachine.h"
#include "Ability/State/DefaultSuperweaponStateMachine.h"
#include "Cooldowns/FixedTimeCooldownFactory.h"
#include "Game/Match/IGameSession.h"
#include "Game/State/IGameSessionState.h"
#include "GameActions/GameActionFactory.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "MatchWorld.h"
#include "Nations/NationSilos.h"
#include "Research/IResearchSelection.h"
#include "Research/ResearchCommand.h"
#include "Research/ResearchController.h"
#include "Research/ResearchInstaller.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Rockets/Offenders/LaunchData.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/RocketsInstaller.h"
#include "ShippedWorld.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/Abilities/ISuperpowerAbilitiesView.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "Superweapons/SuperweaponController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "TestSuperweapons.h"
#include "Tutorial/ITutorialTrigger.h"
#include "time/Coroutines/CoroutineDispatcher.h"

// A match on the shipped globe and data with research, the offence, the ability slots and a
// superweapon controller per slot weapon that builds in kBuildTime seconds and whose use is a
// flight of kUseTime seconds (the aircraft flies as an offender, the others stand for an impact).
namespace Quorvel::Testing {

// The fixed time given to the cooldown of every machine MakeStateMachine creates. MakeReady runs a
// little longer than this, so a change here carries over to it.
inline constexpr float kBuildTime = 10.0f;
inline constexpr float kUseTime = 5.0f;

// Holds both the container and itself weakly. The container keeps this controller as a single
// instance, so a strong pointer back to the scope would be an ownership cycle, and a strong
// pointer to itself would keep it alive forever.
class TestSuperweaponController final : public Superweapons::SuperweaponController {
public:
    TestSuperweaponController(Rockets::WeaponType type, bool aircraft,
                              std::weak_ptr<Quor::DI::Container> scope)
        : type_(type), aircraft_(aircraft), scope_(std::move(scope)) {}

    float EffectRange() const override { return 0.0f; }
    Rockets::WeaponType Superweapon() const override { return type_; }
    // Picks the machine by kind: the aircraft gets the airplane machine, which also needs the
    // weapon type, and every other weapon gets the default one. Both share the kBuildTime cooldown
    // made for the ability's owner. The scope must still be alive, because the locked pointer is
    // used unchecked, and SetSelf must have run, or the machine is handed a null controller.
    std::shared_ptr<Ability::State::IAbilityStateMachine> MakeStateMachine(
        const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
        const std::string& researchName) override {
        auto c = scope_.lock();
        auto cooldowns =
            c->Resolve<Cooldowns::FixedTimeCooldownFactory::Provider>()->Create(ability->Owner(), kBuildTime);
        if (aircraft_) {
            return c->Resolve<Ability::State::AirplaneStateMachine::Factory>()->Create(
                ability, shared(), cooldowns, researchName, type_);
        }
        return c->Resolve<Ability::State::DefaultSuperweaponStateMachine::Factory>()->Create(
            ability, shared(), cooldowns, researchName);
    }
    // Must be called right after make_shared: the constructor cannot do it, since no shared
    // pointer owns the object yet at that point.
    void SetSelf(const std::shared_ptr<TestSuperweaponController>& self) { self_ = self; }

protected:
    // Both branches give an Attack action of kUseTime seconds for the using superpower, so callers
    // can wait for the same length either way. The plain weapon creates the action directly and
    // ignores the target, while the aircraft returns the action that belongs to its launched
    // flight. The object aimed at is not used.
    std::shared_ptr<GameActions::IGameAction> UseImpl(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                                      const glm::vec3& target,
                                                      const std::shared_ptr<Engine::GameObject>&) override {
        const auto scope = scope_.lock();
        const int id = power->StaticData()->SuperpowerId();
        if (!aircraft_) {
            return scope->Resolve<GameActions::GameActionFactory>()->Create(
                id, kUseTime, GameActions::GameActionType::Attack, false);
        }
        // The aircraft takes off from the capital as an offender; a crash loses it.
        Rockets::Offenders::LaunchData launch;
        // The flight starts at the capital's country, so the superpower needs a capital when an
        // aircraft is used.
        launch.Start = power->Capital()->Country()->Position();
        launch.Destination = target;
        launch.SuperpowerId = id;
        // This is the address of the repository's own entry. The shared pointer resolved here is
        // gone at the end of the statement, so the entry stays valid only as long as the container
        // keeps the repository.
        launch.OffenderData = &scope->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(type_);
        launch.CrashState = GameActions::GameActionState::Cancelled;
        launch.Actions = {{id, kUseTime, GameActions::GameActionType::Attack}};
        return scope->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->Launch(launch)->Action();
    }

private:
    // Gives null until SetSelf has run.
    std::shared_ptr<Superweapons::ISuperweaponController> shared() const { return self_.lock(); }

    Rockets::WeaponType type_;
    bool aircraft_;
    std::weak_ptr<Quor::DI::Container> scope_;
    std::weak_ptr<TestSuperweaponController> self_;
};

// Keeps each triggered step in order, repeats included. Tests clear the list to watch a single
// stretch of play.
struct RecordingTutorial final : Tutorial::ITutorialTrigger {
    void TriggerTutorialSequence(Tutorial::TutorialStepId step) override { steps.push_back(step); }
    std::vector<Tutorial::TutorialStepId> steps;
};

// An interaction state that counts how often it was entered.
struct CountingState final : Game::State::IGameSessionState {
    explicit CountingState(Game::State::GameSessionStateType type) : type(type) {}
    Game::State::GameSessionStateType Type() const override { return type; }
    // Entering only counts. The state raises no transition of its own, so a test sees exactly the
    // entries the game asked for.
    void Enter() override { ++entered; }
    void Exit() override {}
    Quor::Reactive::Event<Game::State::GameSessionStateType>& TransitionRequested() override {
        return requested;
    }
    Game::State::GameSessionStateType type;
    int entered = 0;
    Quor::Reactive::Event<Game::State::GameSessionStateType> requested;
};

// All four commands append to one list, so `set` shows the order in which abilities arrived and
// does not say which slot each was meant for.
struct RecordingView final : Superpowers::Abilities::ISuperpowerAbilitiesView {
    using Ability = std::shared_ptr<Superpowers::Abilities::IAbility>;
    void DravelCommand(Ability a) override {
        // What the Dravel ability's cooldown holds when the window gets it.
        const auto* progress =
            dynamic_cast<const Superpowers::Abilities::IDravelLoadProgress*>(a->Cooldown().get());
        // Two things can leave `timed` null: the cooldown is of another type, or it has no fixed
        // time part at this moment. Both are recorded as -1, which cannot be taken for a cooldown
        // that has just started at 0.
        const auto timed = progress ? progress->FixedTimeCooldown() : nullptr;
        dravelTimeCooldownAtShow = timed ? timed->Progress() : -1.0f;
        set.push_back(std::move(a));
    }
    void ScanCommand(Ability a) override { set.push_back(std::move(a)); }
    void Superweapon1Command(Ability a) override { set.push_back(std::move(a)); }
    void Superweapon2Command(Ability a) override { set.push_back(std::move(a)); }
    std::vector<Ability> set;
    float dravelTimeCooldownAtShow = -1.0f;
};

// The nations the research window's start button works with.
struct NationSelection final : Research::IResearchSelection {
    // Returned by value, so changing `selected` later does not alter a list that was already
    // handed out.
    std::vector<std::shared_ptr<Nations::INation>> SelectedNations() const override { return selected; }
    void OnResearchStarted(const std::string&) override {}
    std::vector<std::shared_ptr<Nations::INation>> selected;
};

// Unregistering is ignored, so `entries` is the history of registrations and not the set now in
// force. Each entry also keeps its command alive.
struct RecordingHotkeys final : Hotkeys::IHotkeyMonitor {
    struct Entry {
        Hotkeys::HotkeyAction action;
        Hotkeys::HotkeyGroup group;
        std::shared_ptr<Quor::MVRP::Command::ICommand> command;
    };
    void RegisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        entries.push_back({action, group, std::move(command)});
    }
    void UnregisterCommand(Hotkeys::HotkeyAction, Hotkeys::HotkeyGroup) override {}
    std::vector<Entry> entries;
};

struct AbilityWorld : MatchWorld {
    using Abilities = Superpowers::Abilities::ISuperpowerAbilities;
    using S = Ability::State::AbilityState;

    // Superpower 1 is the local one by default; the others are computer opponents as far as the
    // abilities are concerned. The first callback brings in the shipped rocket data and the second
    // the doubles declared above.
    explicit AbilityWorld(bool newMatch = true, int localSuperpower = 1)
        : MatchWorld(
              Shipped().asset, Shipped().staticData, newMatch, nullptr, localSuperpower,
              [](Quor::DI::Container& c) {
                  // The shipped weapon tables and flight paths, and the nations' attack command.
                  c.Install(Rockets::RocketsInstaller(Shipped().rockets));
                  c.Bind<Quor::DataManagement::DataRepository>()
                      .FromInstance(Shipped().data)
                      .As<Quor::DataManagement::IDataRepositoryReader>();
              },
              [](Quor::DI::Container& c) {
                  // Each recorder is one instance bound under its own type and under its
                  // interface. A test that resolves the concrete type therefore reads the same
                  // object the game wrote to through the interface.
                  c.Bind<RecordingTutorial>()
                      .AsSingle([](Quor::DI::Container&) { return std::make_shared<RecordingTutorial>(); })
                      .As<Tutorial::ITutorialTrigger>();
                  c.Bind<RecordingView>()
                      .AsSingle([](Quor::DI::Container&) { return std::make_shared<RecordingView>(); })
                      .As<Superpowers::Abilities::ISuperpowerAbilitiesView>();
                  c.Bind<RecordingHotkeys>()
                      .AsSingle([](Quor::DI::Container&) { return std::make_shared<RecordingHotkeys>(); })
                      .As<Hotkeys::IHotkeyMonitor>();
                  c.Bind<NationSelection>()
                      .AsSingle([](Quor::DI::Container&) { return std::make_shared<NationSelection>(); })
                      .As<Research::IResearchSelection>();
                  // The three states share one C++ type and differ only in their value, so StateOf
                  // has to find them by Type(). The factory captures `type` by copy because it can
                  // run after the loop variable is gone.
                  for (const auto type : {Game::State::GameSessionStateType::Idle,
                                          Game::State::GameSessionStateType::DravelPending,
                                          Game::State::GameSessionStateType::AttackSuperweaponPending}) {
                      c.BindInterfaces<CountingState>()
                          .AsSingle(
                              [type](Quor::DI::Container&) { return std::make_shared<CountingState>(type); })
                          .As<Game::State::IGameSessionState>();
                  }
                  // The match's provider, over a test controller per slot weapon.
                  BindSuperweaponProvider(c);
                  // One weapon of each kind, so that both branches of MakeStateMachine and UseImpl
                  // can be reached: Tsar is the plain one and StealthBomber the aircraft.
                  for (const auto& [type, aircraft] : {std::pair{Rockets::WeaponType::Tsar, false},
                                                       std::pair{Rockets::WeaponType::StealthBomber, true}}) {
                      c.BindInterfaces<TestSuperweaponController>()
                          .AsSingle([type, aircraft](Quor::DI::Container& s) {
                              auto controller = std::make_shared<TestSuperweaponController>(
                                  type, aircraft, s.weak_from_this());
                              // Done before the controller leaves the factory, because the first
                              // MakeStateMachine call already passes the self pointer on.
                              controller->SetSelf(controller);
                              return controller;
                          })
                          .As<Superweapons::ISuperweaponController>();
                  }
              }) {
        // The results are dropped, so the calls are made for their effect alone. Join calls Entry
        // again with the same id and countries, which means Entry has to accept a repeated id.
        for (const auto& [id, countries] : kPowers) {
            Entry(id, countries);
        }
    }

    // Superpower `id` on its countries carrying `weapons` in its two slots.
    std::shared_ptr<Superpowers::ISuperpower> Join(int id, std::vector<Rockets::WeaponType> weapons = {
                                                               Rockets::WeaponType::Tsar,
                                                               Rockets::WeaponType::Tsar}) {
        // Only ids listed in kPowers can join. Join(2) finds {2, {40, 41}} and adds the superpower
        // on those two countries; an id such as 3 falls through to null.
        for (const auto& [known, countries] : kPowers) {
            if (known == id) {
                return superpowers->AddSuperpower(Entry(id, countries), weapons);
            }
        }
        return nullptr;
    }
    // Looks the superpower up again on each call, so it also finds one that joined after the world
    // was built.
    std::shared_ptr<Superpowers::ISuperpower> Power(int id) {
        return Superpowers::SuperpowerExtensions::Find(
            *scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(), id);
    }
    std::shared_ptr<Abilities> AbilitiesOf(int id) { return Power(id)->Abilities(); }
    std::shared_ptr<Superweapons::ISuperweaponController> Weapon(Rockets::WeaponType type) {
        return scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(type);
    }
    std::shared_ptr<Rockets::Offenders::IDravelNotifier> Notifier() {
        return scene->Resolve<Rockets::Offenders::IDravelNotifier>();
    }
    // Plans the superpower's Dravel strike at a point and launches it through the offence; the
    // number of rockets that left.
    std::size_t Strike(int id, const glm::vec3& target) {
        const auto offence = scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>();
        Rockets::Offenders::AttackCollection plan;
        // The plan is filled in place and then launched. The count comes from the plan itself, so
        // a strike that found nothing to launch gives 0.
        offence->GetDravelOnTargetNonAlloc(Power(id), target, plan);
        offence->PerformDravel(plan);
        return plan.Attacks.size();
    }
    // Comes from the root container, unlike the other helpers, which ask the scene.
    std::shared_ptr<Quor::QuorTime::Coroutines::CoroutineDispatcher> Routines() {
        return root->Resolve<Quor::QuorTime::Coroutines::CoroutineDispatcher>();
    }
    std::shared_ptr<CountingState> StateOf(Game::State::GameSessionStateType type) {
        for (const auto& state : scene->ResolveAll<Game::State::IGameSessionState>()) {
            if (state->Type() == type) {
                // The cast is unchecked. It holds because the states bound for these types in the
                // constructor are CountingState; binding a real state under one of them would
                // break it.
                return std::static_pointer_cast<CountingState>(state);
            }
        }
        return nullptr;
    }
    // The local superpower `id` starts the research with every one of its nations selected, through
    // the research window's start button; the research's action, none when it did not start.
    std::shared_ptr<GameActions::IGameAction> Research(int id, const std::string& research) {
        // The selection has to be filled before the command runs, as the command takes its nations
        // from there. Execute returns nothing, so the job is looked up afterwards by superpower
        // and research name.
        scene->Resolve<NationSelection>()->selected = NationsOf(*Power(id));
        scene->Resolve<Quor::DI::IFactory<Research::ResearchCommand>>()->Create()->Execute(research);
        const auto job = scene->Resolve<Research::ResearchController>()->JobOf(id, research);
        return job ? job->Action() : nullptr;
    }
    // Uses the slot's weapon at a point as the targeting state does; the use's action.
    std::shared_ptr<GameActions::IGameAction> Fire(int id, Rockets::WeaponType type) {
        auto weapon = Weapon(type);
        // The target is a fixed point with no object under it. NotifyUsed follows only when there
        // is an action, so a refused use gives null and notifies nobody.
        auto action = weapon->Use(Power(id), glm::vec3(0.0f, 0.0f, 1.0f), nullptr);
        if (action) {
            weapon->NotifyUsed(action);
        }
        return action;
    }
    // Researched through the blackboard, built and ready.
    void MakeReady(const std::shared_ptr<Superpowers::Abilities::IAbility>& slot, int id,
                   const std::string& key) {
        // The research effect is set first and the slot is then used twice. The run lasts 10.5 s,
        // half a second beyond kBuildTime, so that rounding in the frame steps cannot leave the
        // build just short of its end.
        Power(id)->Effects().Set(key, true);
        slot->Use();
        slot->Use();
        Run(kBuildTime + 0.5f);
    }
    int ReadyRockets(int id) {
        int sum = 0;
        for (const auto& nation : NationsOf(*Power(id))) {
            sum += nation->Silos()->Ready();
        }
        return sum;
    }

    // Superpower id with the country ids it starts on. Country 12 belongs to neither, which leaves
    // it free for tests that conquer a third nation.
    inline static const std::vector<std::pair<int, std::vector<int>>> kPowers{{1, {10, 11}}, {2, {40, 41}}};
};

}  // namespace Quorvel::Testing
