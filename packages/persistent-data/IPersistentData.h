#pragma once

#include "persistent-data/Converters/TypeInfo.h"

namespace Quorvel::PersistentData {

// The record of one persistent container: a copyable value type. Derive records from
// PersistentRecord<T>.
class IPersistentData {
public:
    virtual ~IPersistentData() = default;
    virtual const Converters::TypeInfo& DataType() const = 0;

protected:
    IPersistentData() = default;
    IPersistentData(const IPersistentData&) = default;
    IPersistentData& operator=(const IPersistentData&) = default;
};

template <class T>
class PersistentRecord : public IPersistentData {
public:
    const Converters::TypeInfo& DataType() const override { return Converters::TypeOf<T>(); }
};

}  // namespace Quorvel::PersistentData
