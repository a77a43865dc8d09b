#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "mvrp/Serialization/Serializer.h"

namespace Quor::MVRP::Serialization {

// Rebuilds one model of a saved kind from its record.
class ISerializableModelFactory {
public:
    virtual ~ISerializableModelFactory() = default;
    // The concrete model class this factory rebuilds.
    virtual const std::type_info& ModelType() const = 0;
    // Builds a model with the saved id and default creation parameters, applies its
    // record (index at the patch-length field) and returns it without adding it anywhere.
    virtual std::shared_ptr<ISerializableModel> CreateFromRecord(int id, const ByteBuffer& buffer,
                                                                 std::size_t& index, std::string* log) = 0;
};

template <class TSerializableModel, class TConcreteModel, class... TParams>
class SerializableModelFactory : public Model::ModelFactory<TSerializableModel, TConcreteModel, TParams...>,
                                 public ISerializableModelFactory {
    using Base = Model::ModelFactory<TSerializableModel, TConcreteModel, TParams...>;

public:
    using Base::Base;
    using Base::Create;

    const std::type_info& ModelType() const override { return typeid(TConcreteModel); }

    std::shared_ptr<ISerializableModel> CreateFromRecord(int id, const ByteBuffer& buffer, std::size_t& index,
                                                         std::string* log) override {
        return Create(id, buffer, index, log);
    }

    std::shared_ptr<TConcreteModel> Create(int id, const ByteBuffer& buffer, std::size_t& index,
                                           std::string* log) {
        std::shared_ptr<TConcreteModel> model = this->Instantiate(id, TParams{}...);
        Serializer::Deserialize(*model, buffer, index, log);
        return model;
    }
};

}  // namespace Quor::MVRP::Serialization
