#pragma once

#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Cities {

// One city of the globe's list (its id is its index there). Observed: "IsDestroyed".
class ICity : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual int CityId() const = 0;
    virtual bool IsDestroyed() const = 0;
    // A destroyed city never becomes whole again.
    virtual void SetIsDestroyed(bool value) = 0;
};

// Saved entries: "CityId", "IsDestroyed" (read through the guarded setter).
class CityModel final : public Quor::MVRP::Serialization::SerializableModel<CityModel, ICity> {
public:
    explicit CityModel(int id = 0, int cityId = 0) : SerializableModel(id), cityId_(cityId) {
        namespace MS = Quor::MVRP::Serialization;
        Save({"CityId", [this] { return MS::Bytes::OfInt(cityId_); }, [this](MS::ByteArrayConverter& c) { cityId_ = c.ReadInt(); }});
        Save({"IsDestroyed", [this] { return MS::Bytes::OfBool(IsDestroyed()); },
              [this](MS::ByteArrayConverter& c) { SetIsDestroyed(c.ReadBool()); }});
        RegisterDataStreams({Quor::MVRP::Model::Single("_isDestroyed", &_isDestroyed)});
    }

    int CityId() const override { return cityId_; }
    bool IsDestroyed() const override { return _isDestroyed.Value(); }
    void SetIsDestroyed(bool value) override {
        if (!_isDestroyed.Value()) {
            _isDestroyed.SetValue(value);
        }
    }

    Quor::MVRP::Model::SingleProperty<bool> _isDestroyed{false};

private:
    int cityId_;
};

// The marker that shows a destroyed city comes with the desktop front end.
using CityReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<CityModel>;

struct CityKind : Quor::MVRP::Installer::ModelKindDefinition<ICity, CityModel, CityReactivePresenter, int> {};

namespace Generated {
using CityFactory = Quor::MVRP::Installer::ModelKind<CityKind>::Factory;
using CityStorage = Quor::MVRP::Installer::ModelKind<CityKind>::Storage;
using CityInstallerBase = Quor::MVRP::Installer::ModelKind<CityKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Cities
