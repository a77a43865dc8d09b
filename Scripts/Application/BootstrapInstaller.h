#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Achievements/IAchievementsDatabase.h"
#include "Data/TextAsset.h"
#include "Superpowers/SuperpowersInfo.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "di/IInstaller.h"
#include "engine/Application/Application.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Display.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/IPreferencesStore.h"
#include "logging/EarlyLogBuffer.h"
#include "logging/LogSeverity.h"

namespace Quorvel::Application {

// What the start-up scope is given by the engine and by the start-up scene's authored values.
struct BootstrapContext {
    std::shared_ptr<Engine::FrameLoop> Frames;
    std::shared_ptr<Engine::Application> Application;
    // The touches, mouse and keys of the run; a run without one has no globe input.
    std::shared_ptr<Engine::Input> Input;
    std::shared_ptr<Engine::SceneManager> Scenes;
    std::shared_ptr<Engine::IPreferencesStore> Preferences;
    std::shared_ptr<Engine::IDisplay> Display;
    std::shared_ptr<Engine::AssetCatalogue> Assets;
    std::filesystem::path PersistentDataPath;
    // What was logged before the logger existed; the logger takes it when it is built.
    std::shared_ptr<Utilities::Logging::EarlyLogBuffer> EarlyLog;
    // The start of the run, for the log file's name.
    std::chrono::system_clock::time_point StartTime = std::chrono::system_clock::now();
    // Authored: the superpower catalogue and the data documents.
    std::shared_ptr<Superpowers::SuperpowersInfo> Superpowers;
    std::vector<Data::TextAsset> StaticData;
    // Authored: the achievements and the superweapon bindings they unlock.
    std::shared_ptr<Achievements::IAchievementsDatabase> Achievements;
    std::vector<Superweapons::SuperweaponBinding> SuperweaponBindings;
};

// The application-wide services, bound once per run in a fixed order (lists injected from
// the container, the pausables and the late initializers, follow it). The engine's own
// services come first.
class BootstrapInstaller final : public Quor::DI::IInstaller {
public:
    // The least severity the logger keeps.
    static constexpr Utilities::Logging::LogSeverity LOGGING_LEVEL = Utilities::Logging::LogSeverity::Error;
    // How many log files of past runs, this one included, stay in the persistent data folder.
    static constexpr std::size_t KEPT_LOG_FILES = 10;

    explicit BootstrapInstaller(BootstrapContext context) : context_(std::move(context)) {}

    void InstallBindings(Quor::DI::Container& container) override;
    // The logger, with the HTML log file in the persistent data folder.
    void InstallLogger(Quor::DI::Container& container);

    // "<product> - <platform> - <yyy-MM-dd_HH_mm>.html", in local time.
    static std::string LogFileName(const Engine::ApplicationInfo& info,
                                   std::chrono::system_clock::time_point time);

private:
    // Makes room among the kept log files and creates this run's; its path.
    std::string ReserveLogFile(const Engine::ApplicationInfo& info) const;

    BootstrapContext context_;
};

}  // namespace Quorvel::Application
