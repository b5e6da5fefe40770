// StoreService: installs the profile store for a run and commits its pending writes at the end
// of every frame, at every scene change, when the application is paused and at exit.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "platform/core/EngineService.h"

namespace mc {

class ProfileStore;
struct LaunchOptions;

class StoreService final : public EngineService {
public:
    // Opens the store at path (created when missing) and makes it the one Prefs uses; with
    // noSave the values are only read and nothing is ever written.
    explicit StoreService(const std::string& path, bool noSave = false);
    ~StoreService() override;

    const char* serviceName() const override { return "store"; }
    int serviceOrder() const override { return 1000; }  // after every other end-of-frame step
    void endOfFrame() override;
    void sceneUnloading() override;
    void sceneLoaded() override;
    void applicationPause(bool paused) override;
    void shutdown() override;

    ProfileStore& store() { return *store_; }

    // Shows the player that saving started failing (set by the interface; called once per
    // stretch of failed commits, which go on being retried every frame).
    static inline std::function<void()> saveFailedPresenter;

    // The data folder's "profile.db" (the folder is not made here).
    static std::string defaultPath();

private:
    void commit();

    std::unique_ptr<ProfileStore> store_;
};

// The store service for a run: the --profile PATH of the options, else the default path.
std::unique_ptr<EngineService> makeStoreService(const LaunchOptions& options);
std::unique_ptr<EngineService> makeStoreService(const std::string& profilePath,
                                                bool noSave = false);

}  // namespace mc
