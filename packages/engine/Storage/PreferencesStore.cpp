/*
 * Keeps the preferences in memory, loads them once in the constructor and writes them back in
 * Save, which the destructor also calls. Getters and setters work on entries_ alone; a change
 * raises dirty_, and Save does nothing without it. file_ is emptied when an unreadable item cannot
 * be moved out of the way, and from then on nothing is written. File errors are logged, not
 * thrown, so the caller carries on with defaults or unsaved values.
 */
#include "engine/Storage/PreferencesStore.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"

namespace Quorvel::Engine {

using Utilities::Logging::QuorLog;

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PreferencesStore::~PreferencesStore() {
    try {
        Save();
    } catch (...) {
        // Save() logs its own failures; nothing may escape a destructor.
    }
}

void PreferencesStore::Load() {
    if (!FileSystem::Exists(*file_)) {
        return;
    }
    std::optional<PreferencesFile::Contents> contents;
    std::string failure;
    try {
        auto bytes = FileSystem::ReadWholeFile(*file_, MaxFileSize);
        contents = PreferencesFile::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!contents) {
            failure = "it is not a preferences document";
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!contents) {
        // Keep the unreadable file for whoever wants to recover it; the next save would replace it.
        QuorLog::Error(fmt::format("Failed to read preferences from {}: {}. Starting with default options",
                                   file_->string(), failure));
        // Stays false both when the move throws and when MoveAside declines because no regular
        // file is there.
        bool movedAside = false;
        try {
            movedAside = FileSystem::MoveAside(*file_, CorruptSuffix);
        } catch (const std::exception& e) {
            QuorLog::Error(fmt::format("Failed to move unreadable preferences aside: {}", e.what()));
        }
        // If the name is free by now, file_ is kept and the next save creates a new file under it.
        if (!movedAside && FileSystem::Exists(*file_)) {
            // Something that is not our file (a FIFO, a folder) holds the name: leave it alone.
            QuorLog::Error(
                fmt::format("{} is left as it is; options are kept for this run only", file_->string()));
            file_.reset();
        }
        return;
    }
    for (const auto& problem : contents->problems) {
        QuorLog::Error(fmt::format("Ignoring preference {} in {}", problem, file_->string()));
    }
    // Loading does not raise dirty_, so members dropped above remain in the file until some change
    // is saved.
    entries_ = std::move(contents->entries);
}

void PreferencesStore::Save() {
    if (!file_ || !dirty_) {
        return;
    }
    try {
        FileSystem::WriteFileAtomically(*file_, PreferencesFile::Write(entries_));
        // Cleared only once the write has succeeded, so after a failure the next Save() tries
        // again.
        dirty_ = false;
    } catch (const std::exception& e) {
        QuorLog::Error(fmt::format("Failed to save preferences to {}: {}", file_->string(), e.what()));
    }
}

bool PreferencesStore::HasKey(const std::string& key) const {
    return entries_.contains(key);
}

void PreferencesStore::ReportTypeMismatch(const std::string& key, const char* wanted) const {
    // Getters run every frame in places; say it once per key.
    if (reportedMismatches_.insert(key).second) {
        QuorLog::Error(fmt::format("Preference \"{}\" is not {}; using the default", key, wanted));
    }
}

// An absent key gives the default silently; only a stored value of the wrong type is reported.
// Integers widen to float but not the reverse: GetInt on a stored 1.5 reports a mismatch and
// returns the default.
template <class T>
T PreferencesStore::GetTyped(const std::string& key, const T& defaultValue, const char* wanted) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return defaultValue;
    }
    if (const auto* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    if constexpr (std::is_same_v<T, float>) {
        // A hand-edited "1" for a float option means 1.
        if (const auto* value = std::get_if<std::int32_t>(&it->second)) {
            return static_cast<float>(*value);
        }
    }
    ReportTypeMismatch(key, wanted);
    return defaultValue;
}

std::int32_t PreferencesStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return GetTyped(key, defaultValue, "an integer");
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    return GetTyped(key, defaultValue, "a number");
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return GetTyped(key, defaultValue, "a text");
}

void PreferencesStore::Set(const std::string& key, PreferenceValue value) {
    // Passes a copy, because value is still needed for the comparison and the assignment below.
    auto [it, inserted] = entries_.try_emplace(key, value);
    if (!inserted) {
        // Setting an equal value causes no save. Variants holding different types compare unequal,
        // so integer 1 over float 1.0 does count as a change.
        if (it->second == value) {
            return;
        }
        it->second = std::move(value);
    }
    // The stored type may be different now, so a mismatch on this key may be logged afresh.
    reportedMismatches_.erase(key);
    dirty_ = true;
}

void PreferencesStore::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}
void PreferencesStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PreferencesStore::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves dirty_ alone and so causes no write.
    if (entries_.erase(key) > 0) {
        dirty_ = true;
    }
}

}  // namespace Quorvel::Engine
