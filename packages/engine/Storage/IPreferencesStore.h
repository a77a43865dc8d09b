#pragma once

#include <cstdint>
#include <string>

namespace Quorvel::Engine {

// The engine's key-value preferences: typed entries that persist across runs. A getter
// returns its default when the key is absent or holds another type.
class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Writes pending changes to disk now (the store also saves when it is destroyed).
    virtual void Save() = 0;
};

}  // namespace Quorvel::Engine
