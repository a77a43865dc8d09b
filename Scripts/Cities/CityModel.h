#pragma once

#include "Cities/CityView.h"
#include "di/Container.h"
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
        Save("CityId", cityId_);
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

// Shows a city's fall on its marker: at once for a continued match whose city is already
// destroyed, else when it is destroyed. Without a marker it binds nothing.
class CityReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<CityModel> {
public:
    explicit CityReactivePresenter(const std::shared_ptr<CityModel>& model,
                                   std::shared_ptr<const ICityViewRepository> views = nullptr)
        : ReactivePresenter(model), views_(std::move(views)) {}

    void BindDataSourceImpl(const std::shared_ptr<CityModel>& model) override {
        auto view = views_ && model ? views_->GetCityView(model->CityId()) : nullptr;
        if (!view) {
            return;
        }
        if (model->IsDestroyed()) {
            view->SetDestroyed();
            return;
        }
        std::weak_ptr<CityView> weak = view;
        Subscriptions().Add(model->GetProperty<bool>("IsDestroyed").Subscribe([weak](const bool& destroyed) {
            if (auto v = weak.lock(); v && destroyed) {
                v->SetDestroyed();
            }
        }));
    }

private:
    std::shared_ptr<const ICityViewRepository> views_;
};

struct CityKind : Quor::MVRP::Installer::ModelKindDefinition<ICity, CityModel, CityReactivePresenter, int> {
    static std::shared_ptr<CityReactivePresenter> MakePresenter(Quor::DI::Container& c,
                                                                const std::shared_ptr<CityModel>& model) {
        return std::make_shared<CityReactivePresenter>(model, c.TryResolve<ICityViewRepository>());
    }
};

namespace Generated {
using CityFactory = Quor::MVRP::Installer::ModelKind<CityKind>::Factory;
using CityStorage = Quor::MVRP::Installer::ModelKind<CityKind>::Storage;
using CityInstallerBase = Quor::MVRP::Installer::ModelKind<CityKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Cities

// Instantiated once, in CityInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Cities::CityKind);
