/*
 * Gives the audio tests a world without a sound device or decoded clips: a frame loop, the game's
 * update loop on top of it, and an audio system driven by the same frames. Time passes only when a
 * test calls Step. A fake storage stands in for the match's storages and raises its events
 * synchronously from Add and RemoveLast.
 */
#pragma once

#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Frame/FrameLoop.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Testing {

// Clips of a given length that nothing decodes: the silent run plays them all the same.
inline std::shared_ptr<Engine::Audio::AudioClip> TestClip(float length, const char* name = "clip") {
    return std::make_shared<Engine::Audio::AudioClip>(name, length);
}

// A frame loop with the game's default loop on it, pausable, and the silent audio system.
struct AudioWorld {
    // Members are built in declaration order: the update loop takes time and frames, and the audio
    // system takes the frame loop, so these must stay above them.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    std::shared_ptr<Engine::Audio::AudioSystem> audio = std::make_shared<Engine::Audio::AudioSystem>(*frames);

    // Step takes the duration first and StepFrames the count first: Step(0.5f, 2) runs two frames
    // of half a second each.
    void Step(float dt = 1.0f / 60.0f, int count = 1) { frames->StepFrames(count, dt); }
};

// A storage of the match's kind that only holds and announces.
template <class T>
class FakeStorage final : public Quor::MVRP::Storage::ISingletonStorage<T> {
public:
    using Pointer = std::shared_ptr<T>;
    using List = typename Quor::MVRP::Storage::IEntitiesStorage<T>::EntityList;
    using EntityEvent = typename Quor::MVRP::Storage::IEntitiesStorage<T>::EntityEvent;

    Quor::MVRP::Storage::ModelsView Models() const override {
        return {
            &list_,
            [](const void*, std::size_t) -> Quor::MVRP::Model::IModel& { throw std::logic_error("none"); },
            [](const void* list) { return static_cast<const List*>(list)->size(); }};
    }
    const std::type_info& ModelType() const override { return typeid(T); }
    void SetSuppressNotifications(bool) override {}
    bool SuppressNotifications() const override { return false; }
    bool IsSingleton() const override { return false; }
    // Only the typed overload below stores anything; a model added through this one is dropped.
    void Add(const std::shared_ptr<Quor::MVRP::Model::IModel>&) override {}
    void Dispose() override {}
    const List& Entities() const override { return list_; }
    EntityEvent& Added() override { return added_; }
    EntityEvent& Removed() override { return removed_; }
    void Add(const Pointer& model) override {
        // Stored before the event is raised, so a handler that counts the entities already
        // includes the new one. Null pointers are kept and counted too.
        list_.push_back(model);
        added_.Raise(model);
    }
    Pointer Value() const override { return list_.empty() ? nullptr : list_.front(); }
    void RemoveLast() {
        // Needs a non-empty list. The entry is copied out first, so handlers still receive it
        // after the list has shrunk.
        auto last = list_.back();
        list_.pop_back();
        removed_.Raise(last);
    }

private:
    List list_;
    EntityEvent added_;
    EntityEvent removed_;
};

}  // namespace Quorvel::Testing
