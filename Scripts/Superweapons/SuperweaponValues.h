#pragma once

#include <memory>

#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Superweapons {

// Reads a superweapon's single-row table. A value that does not parse reads 0 (the reader logs
// it); the values that divide a time or give one are held to a small positive minimum, logged,
// so no rocket hangs or flies backwards in time.
class SuperweaponValues {
public:
    // The least a divisor or a duration read here may be.
    static constexpr float SmallestPositive = 0.01f;

    explicit SuperweaponValues(std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> reader)
        : reader_(std::move(reader)) {}

    float Float(Quor::DataManagement::DataName table, Quor::DataManagement::DataName column) const;
    int Int(Quor::DataManagement::DataName table, Quor::DataManagement::DataName column) const;
    // At least SmallestPositive; a smaller (or not finite) value is logged with `what` and raised.
    float Positive(Quor::DataManagement::DataName table, Quor::DataManagement::DataName column) const;
    // At least 0; a negative value is logged and read as 0.
    float NotNegative(Quor::DataManagement::DataName table, Quor::DataManagement::DataName column) const;

    // `value` held to at least SmallestPositive, logged as `what` when raised.
    static float AtLeastSmallest(float value, const std::string& what);

private:
    std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> reader_;
};

}  // namespace Quorvel::Superweapons
