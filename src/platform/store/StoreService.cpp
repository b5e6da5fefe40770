// StoreService: commits the profile store's pending writes at the engine's safe points.
#include "platform/store/StoreService.h"

#include "platform/core/Application.h"
#include "platform/core/LaunchOptions.h"
#include "platform/store/ProfileStore.h"

namespace mc {

StoreService::StoreService(const std::string& path, bool noSave)
    : store_(std::make_unique<ProfileStore>()) {
    ProfileStore::Options options;
    // Without saving: the values are read and the file is left exactly as it is.
    options.readOnly = noSave;
    options.makeBackup = !noSave;
    store_->open(path, options);
    ProfileStore::setActive(store_.get());
}

StoreService::~StoreService() {
    store_->close();
    if (&ProfileStore::active() == store_.get()) ProfileStore::setActive(nullptr);
}

void StoreService::commit() {
    const bool failing = store_->saveFailing();
    store_->commit();
    if (!failing && store_->saveFailing() && saveFailedPresenter) saveFailedPresenter();
}

void StoreService::endOfFrame() { commit(); }
void StoreService::sceneUnloading() { commit(); }
void StoreService::sceneLoaded() { commit(); }
void StoreService::applicationPause(bool) { commit(); }
void StoreService::shutdown() { store_->close(); }

std::string StoreService::defaultPath() {
    std::string dir = Application::dataFolderName();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "profile.db";
}

std::unique_ptr<EngineService> makeStoreService(const LaunchOptions& options) {
    return makeStoreService(options.profilePath, options.noSave);
}

std::unique_ptr<EngineService> makeStoreService(const std::string& profilePath, bool noSave) {
    if (profilePath.empty()) Application::dataFolder();  // the default store's folder is made
    return std::make_unique<StoreService>(
        profilePath.empty() ? StoreService::defaultPath() : profilePath, noSave);
}

}  // namespace mc
