/*
 * Loads the look, sounds and timing of the announcements from a JSON file into a repository that
 * starts out with default values. The file is parsed without exceptions, and a Reader then copies
 * the values over field by field, logging those it rejects, so one bad entry does not cost the
 * others. A file that gives no JSON object leaves the repository at its defaults.
 */
#include "UiImplementation/Announcements/AnnouncementData.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation::Announcements {

namespace {

using nlohmann::json;
using Utilities::Logging::QuorLog;

// The authored values are checked one by one: a wrong one keeps its default, the rest are read.
class Reader {
public:
    // Keeps a reference to the values, so they must outlive the reader; Load holds both as locals,
    // the values declared first.
    Reader(const json& values, std::string file) : values_(values), file_(std::move(file)) {}

    void Kind(const char* key, AnnouncementData& data) const {
        const auto it = values_.find(key);
        if (it == values_.end() || !it->is_object()) {
            Problem(key);
            return;
        }
        const json& kind = *it;
        const std::string where = std::string(key) + ".";
        // The priority is required and must be written as an integer: 3.0 is reported like a
        // missing one.
        if (const auto p = kind.find("priority"); p != kind.end() && p->is_number_integer()) {
            data.Priority = p->get<int>();
        } else {
            Problem(where + "priority");
        }
        if (const auto p = kind.find("isMajor"); p != kind.end() && p->is_boolean()) {
            data.IsMajor = p->get<bool>();
        } else if (p != kind.end()) {
            // Optional: absence is silent, and only a value of another type is reported.
            Problem(where + "isMajor");
        }
        String(kind, "color", data.ColorId, where);
        String(kind, "sound", data.Sound, where);
    }
    // An absent key is silent, so strings are optional. The prefix serves the log alone, turning
    // "color" into "dravel.color".
    void String(const json& from, const char* key, std::string& value, const std::string& where = {}) const {
        const auto it = from.find(key);
        if (it == from.end()) {
            return;
        }
        if (it->is_string()) {
            value = it->get<std::string>();
        } else {
            Problem(where + key);
        }
    }
    void Seconds(const char* key, float& value) const {
        const auto it = values_.find(key);
        // The end check comes first because the later ones dereference the iterator.
        if (it == values_.end() || !it->is_number() || !(it->get<double>() >= 0.0)) {
            Problem(key);
            if (it != values_.end() && it->is_number() && it->get<double>() < 0.0) {
                // A negative number becomes 0, so -2 means no time at all, while a missing or
                // non-numeric entry leaves the value as it was.
                value = 0.0f;
            }
            return;
        }
        value = it->get<float>();
    }

private:
    void Problem(const std::string& key) const {
        QuorLog::Error("The announcements' " + key + " in " + file_ +
                       " is missing or wrong; its default is used");
    }
    const json& values_;
    std::string file_;
};

}  // namespace

AnnouncementsVisualsRepository AnnouncementsVisualsRepository::Load(const std::filesystem::path& file) {
    AnnouncementsVisualsRepository repository;
    json values;
    {
        std::ifstream in(file);
        // With exceptions off, malformed text gives a discarded value, and a file that cannot be
        // opened gives null. Neither is an object, so the one check below covers both.
        values = in ? json::parse(in, nullptr, false) : json();
    }
    if (!values.is_object()) {
        QuorLog::Error("The announcements cannot be read from " + file.string() +
                       "; their defaults are used");
        return repository;
    }
    const Reader read(values, file.filename().string());
    read.Kind("cityDestroyed", repository.CityDestroyed);
    read.Kind("researchCompleted", repository.ResearchCompleted);
    read.Kind("superweaponResearchStarted", repository.SuperweaponResearchStarted);
    read.Kind("imminentImpact", repository.ImminentImpact);
    read.Kind("dravel", repository.Dravel);
    read.Kind("superpowerSurrender", repository.SuperpowerSurrender);
    read.Kind("superpowerDestruction", repository.SuperpowerDestruction);
    read.Kind("arsenalReduction", repository.ArsenalReduction);
    read.Kind("superpowerUnlock", repository.SuperpowerUnlock);
    // The icons are read from the top level of the file, not from inside their announcement's
    // object.
    read.String(values, "cityDestroyedIcon", repository.CityDestroyedIcon);
    read.String(values, "imminentImpactIcon", repository.ImminentImpactIcon);
    read.String(values, "dravelIcon", repository.DravelIcon);
    read.String(values, "arsenalReductionIcon", repository.ArsenalReductionIcon);
    // Unlike the icons, the buffer times are reported when they are absent.
    read.Seconds("cityDestroyedBufferTime", repository.CityDestroyedBufferTime);
    read.Seconds("imminentImpactBufferTime", repository.ImminentImpactBufferTime);
    return repository;
}

}  // namespace Quorvel::UiImplementation::Announcements
