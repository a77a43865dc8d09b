/*
 * Builds a small but complete match for the serialization tests from two model kinds that refer to
 * each other and one singleton kind. Each model lists its saved entries in its constructor, each
 * kind tells the container how to make its presenter and, where needed, its model, and the match
 * struct installs the kinds, binds a serializer and starts the scope. Models made through a
 * factory get a presenter that writes their name into one trail shared by the whole match. Tests
 * then judge a save or load by that trail, the storages and the captured text.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/SessionModel.h"
#include "Serialization/ModelSerializer.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

// A small saved world: towns that reference their realm, realms that list their towns.
namespace SavedWorld {

using namespace Quor::MVRP;
using namespace Quorvel::Serialization;
namespace MM = Quor::MVRP::Model;

class IRealm;

class ITown : public Serialization::ISerializableModel {
public:
    virtual int Population() const = 0;
};

class IRealm : public Serialization::ISerializableModel {};

// The order of the Save calls fixes both the mask bits and the record layout: population is bit 0,
// name bit 1, realm bit 2. A town named "town5" with a realm gives a patch of 4 + (4 + 5) + 4 = 17
// bytes. Tests index into those bytes, so a moved or added entry shifts their offsets.
class TownModel final : public Serialization::SerializableModel<TownModel, ITown> {
public:
    TownModel(int id, int population, std::shared_ptr<IPropertySerializationFactory<IRealm>> realms)
        : SerializableModel(id), _population(population) {
        Save("Population", _population);
        Save("Name", _name);
        // With a null factory the realm is left out of the saved entries, though its stream is
        // still registered below.
        if (realms) {
            // The two lambdas hold this, so the model has to stay at its address. Optional lets a
            // town without a realm be saved; its entry is then the id -1.
            Save(realms->Create(
                "Realm", [this] { return _realm.Value(); },
                [this](std::shared_ptr<IRealm> r) { _realm.SetValue(std::move(r)); }, Presence::Optional));
        }
        RegisterDataStreams({MM::Single("_population", &_population), MM::Single("_name", &_name),
                             MM::Single("_realm", &_realm)});
    }
    int Population() const override { return _population.Value(); }

    MM::SingleProperty<int> _population;
    MM::SingleProperty<std::string> _name;
    MM::SingleModelProperty<IRealm> _realm;
};

class RealmModel final : public Serialization::SerializableModel<RealmModel, IRealm> {
public:
    // Ruler is bit 0 of the mask and the town list bit 1, again by the order of the Save calls.
    RealmModel(int id, std::shared_ptr<IPropertySerializationFactory<ITown>> towns) : SerializableModel(id) {
        Save("Ruler", _ruler);
        if (towns) {
            // The entry is handed the collection itself instead of a getter and a setter, so a
            // loaded list shows up directly in _towns.
            Save(towns->Create("Towns", _towns.SharedCollection(), Presence::Optional));
        }
        RegisterDataStreams({MM::Single("_ruler", &_ruler), MM::Collection("_towns", &_towns)});
    }
    MM::SingleProperty<std::string> _ruler;
    MM::ModelCollectionProperty<ITown> _towns;
};

// The one chronicle of a match: a saved singleton.
class IChronicle : public Serialization::ISerializableModel {
public:
    using Singleton = Attributes::SingletonAttribute;
};

// Its single saved int gives each record the same length, which lets a test split two serialized
// chronicles at the halfway point.
class ChronicleModel final : public Serialization::SerializableModel<ChronicleModel, IChronicle> {
public:
    explicit ChronicleModel(int id) : SerializableModel(id) {
        Save("Year", _year);
        RegisterDataStreams({MM::Single("_year", &_year)});
    }
    MM::SingleProperty<int> _year;
};

// Records the order in which presenters were bound; a presenter bound to the model named
// `failingBind` throws.
struct Trail {
    std::vector<std::string> events;
    std::string failingBind;
};

template <class TModel>
class TrailPresenter final : public Presenter::ReactivePresenter<TModel> {
public:
    TrailPresenter(const std::shared_ptr<TModel>& m, std::shared_ptr<Trail> trail)
        : Presenter::ReactivePresenter<TModel>(m), trail_(std::move(trail)) {}
    // Checks for the failing name before recording, so a presenter that throws leaves no event
    // behind. The name has the form "TownModel#12", made of the model's class and id.
    void BindDataSourceImpl(const std::shared_ptr<TModel>& m) override {
        if (m->ToString() == trail_->failingBind) {
            throw std::runtime_error("The view of " + m->ToString() + " is broken");
        }
        trail_->events.push_back(m->ToString());
    }

private:
    std::shared_ptr<Trail> trail_;
};

// The trailing int is the extra argument of the factory's Create, passed on to MakeModel as the
// population after the id.
struct TownKind : Installer::ModelKindDefinition<ITown, TownModel, TrailPresenter<TownModel>, int> {
    static std::shared_ptr<TownModel> MakeModel(Quor::DI::Container& c, int id, int population) {
        // The realm factory is resolved each time a town is made, not while the kinds are
        // installed. That is why towns and realms can each need a factory for the other.
        return std::make_shared<TownModel>(id, population,
                                           c.Resolve<IPropertySerializationFactory<IRealm>>());
    }
    static std::shared_ptr<TrailPresenter<TownModel>> MakePresenter(Quor::DI::Container& c,
                                                                    const std::shared_ptr<TownModel>& m) {
        return std::make_shared<TrailPresenter<TownModel>>(m, c.Resolve<Trail>());
    }
};
struct RealmKind : Installer::ModelKindDefinition<IRealm, RealmModel, TrailPresenter<RealmModel>> {
    static std::shared_ptr<RealmModel> MakeModel(Quor::DI::Container& c, int id) {
        return std::make_shared<RealmModel>(id, c.Resolve<IPropertySerializationFactory<ITown>>());
    }
    static std::shared_ptr<TrailPresenter<RealmModel>> MakePresenter(Quor::DI::Container& c,
                                                                     const std::shared_ptr<RealmModel>& m) {
        return std::make_shared<TrailPresenter<RealmModel>>(m, c.Resolve<Trail>());
    }
};
// Has no MakeModel of its own, because its model is constructed from nothing but an id.
struct ChronicleKind
    : Installer::ModelKindDefinition<IChronicle, ChronicleModel, TrailPresenter<ChronicleModel>> {
    static std::shared_ptr<TrailPresenter<ChronicleModel>> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<ChronicleModel>& m) {
        return std::make_shared<TrailPresenter<ChronicleModel>>(m, c.Resolve<Trail>());
    }
};
using Towns = Installer::ModelKind<TownKind>;
using Realms = Installer::ModelKind<RealmKind>;
using Chronicles = Installer::ModelKind<ChronicleKind>;

// One match scope with the three kinds (towns, realms, the chronicle), a session holding a description and a
// serializer that writes into `savedText`.
struct Match {
    // Some lambdas below capture this and live on inside the scope, so a match must not be copied
    // or moved once it is built.
    std::shared_ptr<Quor::DI::Container> scope = Quor::DI::Container::CreateRoot("GameScene");
    std::shared_ptr<Trail> trail = std::make_shared<Trail>();
    std::shared_ptr<SerializationUtility> utility = std::make_shared<SerializationUtility>(nullptr);
    std::shared_ptr<SerializationRequest> request = std::make_shared<SerializationRequest>();
    std::string savedText;
    int writes = 0;

    explicit Match(std::vector<Quorvel::Game::Session::RemotePlayerSetup> bots = {}) {
        // Bound as an instance, so presenters of all three kinds append to the same list and their
        // order can be compared across kinds.
        scope->Bind<Trail>().FromInstance(trail);
        scope->Bind<SerializationUtility>().FromInstance(utility);
        scope->Install(Quorvel::Game::Session::Generated::SessionInstallerBase{});
        // The install order decides the type index written in front of each saved block: towns 0,
        // realms 1, chronicles 2. Tests that write blocks by hand rely on these numbers.
        scope->Install(Towns::Installer{});
        scope->Install(Realms::Installer{});
        scope->Install(Chronicles::Installer{});
        BindPropertySerializationFactory<PropertySerializationFactory<IRealm>, IRealm>(*scope);
        BindPropertySerializationFactory<PropertySerializationFactory<ITown>, ITown>(*scope);
        // NonLazy builds the serializer when the scope starts. A save request therefore finds it
        // listening even in a test that never resolves it.
        scope->Bind<ModelSerializer>()
            .AsSingle([this](Quor::DI::Container& c) {
                return std::make_shared<ModelSerializer>(
                    c.ResolveAll<Serialization::ISerializedStorage>(),
                    c.ResolveAll<Serialization::ISerializableModelFactory>(),
                    c.Resolve<Storage::ISingletonStorage<Quorvel::Game::Session::ISession>>(),
                    [this](const std::string& text) {
                        // Keeps only the latest text, while the counter shows how many saves were
                        // made.
                        savedText = text;
                        ++writes;
                    },
                    request, utility);
            })
            .NonLazy();
        // Start comes after the last binding, since it builds the serializer and that in turn
        // resolves the storages and the session storage.
        scope->Start();
        auto session = scope->Resolve<MM::IModelFactory<Quorvel::Game::Session::ISession>>()->Create();
        // A saved frame begins with the session's description, so the session needs one before the
        // first save or load.
        session->SetGameSessionDescription(std::make_shared<Quorvel::Game::Session::GameSessionDescription>(
            3, true, std::move(bots), std::nullopt, std::vector<int>{},
            std::vector<Quorvel::Rockets::WeaponType>{}, glm::vec3(0)));
    }

    std::shared_ptr<Towns::Factory> TownFactory() { return scope->Resolve<Towns::Factory>(); }
    std::shared_ptr<Realms::Factory> RealmFactory() { return scope->Resolve<Realms::Factory>(); }
    std::shared_ptr<Towns::Storage> TownStorage() { return scope->Resolve<Towns::Storage>(); }
    std::shared_ptr<Realms::Storage> RealmStorage() { return scope->Resolve<Realms::Storage>(); }
    std::shared_ptr<Chronicles::Storage> ChronicleStorage() { return scope->Resolve<Chronicles::Storage>(); }
    std::shared_ptr<ModelSerializer> Serializer() { return scope->Resolve<ModelSerializer>(); }
};

}  // namespace SavedWorld
