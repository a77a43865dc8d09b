#pragma once

#include <memory>
#include <string>

#include "PersistentData/PersistentProgressionData.h"
#include "Progression/IProgressionNotifier.h"
#include "Progression/MatchResult.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/Event.h"

namespace Quorvel::Progression {

// The one writer of the "Progression" container during play: folds finished matches and
// conquering achievements into it and announces every write.
class PlayerProgressionTracker final : public IProgressionNotifier {
public:
    using ProgressionAccess = Quorvel::PersistentData::IPersistentDataAccess<
        Quorvel::Game::PersistentData::PersistentProgressionData>;

    explicit PlayerProgressionTracker(std::shared_ptr<ProgressionAccess> persistentDataAccess);

    // A win raises the best opponent count and the hidden-message letters; every result but
    // a true win counts a game and a play of the superpower; a true win only records world peace.
    void SubmitMatchResult(const MatchResult& result);
    // Records the superpower's conquering achievement once; announces also when it was known.
    void SubmitConquerAchievement(const std::string& superpowerName);

    Quor::Reactive::HandlerId AddProgressionUpdated(std::function<void()> handler) override {
        return progressionUpdated_.Add(std::move(handler));
    }
    void RemoveProgressionUpdated(Quor::Reactive::HandlerId id) override { progressionUpdated_.Remove(id); }

private:
    void WriteAndNotify(const Quorvel::Game::PersistentData::PersistentProgressionData& data);

    std::shared_ptr<ProgressionAccess> persistentDataAccess_;
    Quor::Reactive::Event<> progressionUpdated_;
};

}  // namespace Quorvel::Progression
