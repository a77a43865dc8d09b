#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/Storage/IPreferencesStore.h"
#include "engine/Storage/PreferencesFile.h"

namespace Quorvel::Engine {

// The preferences store: entries held in memory and, when given a file, loaded from it
// at construction and written back atomically by Save() and on destruction.
// Main thread only.
class PreferencesStore final : public IPreferencesStore {
public:
    static constexpr const char* FileName = "preferences.json";
    // Far above any real preferences file (a few KiB); a larger one is refused unread.
    static constexpr std::uintmax_t MaxFileSize = 1024u * 1024u;
    static constexpr const char* CorruptSuffix = ".corrupt";

    // Kept in memory only (tests, tools).
    PreferencesStore() = default;
    // Backed by `file`. An unreadable file is logged, moved aside and the store starts empty.
    explicit PreferencesStore(std::filesystem::path file);
    ~PreferencesStore() override;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    void Save() override;

private:
    void Load();
    void Set(const std::string& key, PreferenceValue value);
    template <class T>
    T GetTyped(const std::string& key, const T& defaultValue, const char* wanted) const;
    void ReportTypeMismatch(const std::string& key, const char* wanted) const;

    std::optional<std::filesystem::path> file_;
    PreferenceEntries entries_;
    bool dirty_ = false;
    mutable std::set<std::string> reportedMismatches_;
};

}  // namespace Quorvel::Engine
