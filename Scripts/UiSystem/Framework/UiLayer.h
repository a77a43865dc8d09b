/*
 * Keeps a registry of screens and turns calls by id into calls on the screen itself. RegisterUi
 * stores a screen with its subscriptions and places it under the layer's object; Show and Hide
 * look it up and pass it to the virtual ShowUi and HideUi, where a derived layer can add its own
 * rules. Leaving the registry, by UnregisterUi or through the screen's destroyed notification,
 * drops the entry together with its subscriptions.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiSystem/Framework/IUiController.h"
#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiSystem {

// The screens of one kind (windows or groups) by id, placed under the layer's object.
// Main thread only.
template <class TUiController>
class UiLayer {
public:
    // `layerObject` (may be null) is where the layer's screens are placed.
    explicit UiLayer(std::weak_ptr<Engine::GameObject> layerObject) : layerObject_(std::move(layerObject)) {}
    virtual ~UiLayer() = default;
    // Handlers made in ProcessUiRegister capture this, so a layer has to stay at the address where
    // it registered its screens.
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    virtual void ShowUi(TUiController& ui) { ui.Show(); }
    virtual void ShowUi(TUiController& ui, std::shared_ptr<const IUiProperties> properties) {
        ui.Show(std::move(properties));
    }
    virtual void HideUi(TUiController& ui, bool withAnimation) { ui.Hide(withAnimation); }
    // Forgets the screens and their subscriptions without hiding them; screens registered earlier
    // must be registered again.
    virtual void Initialize() { registered_.clear(); }
    // Places the screen under the layer's object, keeping its local placement.
    virtual void SetUiParent(IUiController& ui) {
        auto layer = layerObject_.lock();
        // A screen whose object is gone, or lives in another scene than the layer's object, stays
        // where it is.
        if (auto* object = ui.Object(); object && layer && object->GetScene() == layer->GetScene()) {
            object->SetParent(layer.get(), false);
        }
    }
    virtual void HideAll(bool animate) {
        // Walks a copy, because hiding a screen may lead to code that changes registered_ and
        // would invalidate a direct loop.
        for (const auto& entry : Snapshot()) {
            HideUi(*entry, animate);
        }
    }

    // The first screen to take an id keeps it; a second one is logged and left out, with no
    // subscription and no new parent.
    void RegisterUi(const std::shared_ptr<TUiController>& ui) {
        if (IsUiRegistered(ui->Id())) {
            Utilities::Logging::QuorLog::Error("Screen controller with id: " + ui->Id() +
                                               " already registered");
            return;
        }
        ProcessUiRegister(ui);
    }
    void UnregisterUi(const std::string& id) {
        if (!IsUiRegistered(id)) {
            Utilities::Logging::QuorLog::Error("Ui controller with id: " + id + " not registered");
            return;
        }
        ProcessUiUnregister(id);
    }
    bool IsUiRegistered(const std::string& id) const { return Find(id) != nullptr; }
    // The registered screen of that id, or nullptr.
    std::shared_ptr<TUiController> Find(const std::string& id) const {
        auto it =
            std::find_if(registered_.begin(), registered_.end(), [&](const Entry& e) { return e.Id == id; });
        return it == registered_.end() ? nullptr : it->Ui;
    }
    // The registered screen of that id; an unregistered id is logged and gives nullptr.
    std::shared_ptr<TUiController> Lookup(const std::string& id) const {
        auto ui = Find(id);
        if (!ui) {
            Utilities::Logging::QuorLog::Error("Ui controller with id: " + id + " not registered");
        }
        return ui;
    }
    void Show(const std::string& id) {
        // The local shared pointer keeps the screen alive for the whole call, even if it is
        // unregistered meanwhile.
        if (auto ui = Lookup(id)) {
            ShowUi(*ui);
        }
    }
    void Show(const std::string& id, std::shared_ptr<const IUiProperties> properties) {
        if (auto ui = Lookup(id)) {
            ShowUi(*ui, std::move(properties));
        }
    }
    void Hide(const std::string& id, bool withAnimation) {
        if (auto ui = Lookup(id)) {
            HideUi(*ui, withAnimation);
        }
    }
    // A destroyed screen leaves the layer.
    void OnUiDestroyed(IUiController& ui) {
        // Compares the object as well as the id, so a destroyed screen can't remove another one
        // registered under the same id.
        if (!ui.Id().empty() && Find(ui.Id()).get() == &ui) {
            ProcessUiUnregister(ui.Id());
        }
    }
    // Every registered screen, in registration order.
    std::vector<std::shared_ptr<TUiController>> Snapshot() const {
        std::vector<std::shared_ptr<TUiController>> all;
        for (const auto& entry : registered_) {
            all.push_back(entry.Ui);
        }
        return all;
    }

protected:
    // An override has to call this base version before Follow, which only finds ids already in
    // registered_.
    virtual void ProcessUiRegister(const std::shared_ptr<TUiController>& ui) {
        Entry entry{ui->Id(), ui, {}};
        entry.Subscriptions.push_back(
            ui->NotifyUiDestroyed().Subscribe([this](IUiController& c) { OnUiDestroyed(c); }));
        registered_.push_back(std::move(entry));
        if (ui->Object()) {
            SetUiParent(*ui);
        }
    }
    virtual void ProcessUiUnregister(const std::string& id) {
        std::erase_if(registered_, [&](const Entry& e) { return e.Id == id; });
    }
    // Subscriptions that end when the screen leaves the layer.
    void Follow(const std::string& id, Quor::Reactive::Subscription subscription) {
        for (auto& entry : registered_) {
            if (entry.Id == id) {
                entry.Subscriptions.push_back(std::move(subscription));
            }
        }
    }

private:
    struct Entry {
        // Copied at registration. The screen must keep its id while registered, since
        // OnUiDestroyed searches by the screen's current one.
        std::string Id;
        std::shared_ptr<TUiController> Ui;
        std::vector<Quor::Reactive::Subscription> Subscriptions;
    };
    std::weak_ptr<Engine::GameObject> layerObject_;
    std::vector<Entry> registered_;
};

}  // namespace Quorvel::UiSystem
