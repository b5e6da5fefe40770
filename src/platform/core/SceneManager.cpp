// Scene registry and deferred loading: at the end of the frame the old scene's nodes (all but
// persistent ones) are destroyed, the builder runs, then the creation steps in run order.
#include "platform/core/SceneManager.h"
#include <map>
#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneLoader.h"

namespace mc {

namespace {
// Holds the scene builders and the progress of the current load in one state object that
// SceneManager and SceneLoader share. load just notes a name; runPendingLoad later clears the old
// scene and builds the new one, and startsRan then marks it started. Services hear of the
// unloading before the old nodes are destroyed, and of the new scene after its creation batch has
// closed.
struct SceneState {
    std::vector<std::pair<std::string, SceneManager::Builder>> scenes;  // registration order
    std::string active;
    std::string pending;
    bool hasPending = false;
    bool started = false;
    bool startPending = false;
    int loads = 0;
    std::map<std::string, int, std::less<>> starts;  // by scene name
};
SceneState& ss() {
    static SceneState s;
    return s;
}
const SceneManager::Builder* builderOf(std::string_view name) {
    for (auto& [n, b] : ss().scenes)
        if (n == name) return &b;
    return nullptr;
}
}  // namespace

void SceneManager::registerScene(std::string name, Builder build) {
    for (auto& [n, b] : ss().scenes)
        if (n == name) {
            b = std::move(build);
            return;
        }
    ss().scenes.emplace_back(std::move(name), std::move(build));
}

bool SceneManager::isRegistered(std::string_view name) { return builderOf(name) != nullptr; }

std::vector<std::string> SceneManager::registeredScenes() {
    std::vector<std::string> out;
    for (auto& [n, b] : ss().scenes) out.push_back(n);
    return out;
}

void SceneManager::load(std::string_view name) {
    if (!isRegistered(name)) {
        Log::missing("scene " + std::string(name));
        return;
    }
    // A second call before the load runs overwrites the first: after load("A") and load("B") just
    // B is built, and loadCount rises by one.
    ss().pending = std::string(name);
    ss().hasPending = true;
}

const std::string& SceneManager::activeScene() { return ss().active; }
bool SceneManager::loadPending() { return ss().hasPending; }
bool SceneManager::sceneStarted() { return ss().started; }
int SceneManager::loadCount() { return ss().loads; }
int SceneManager::startCount(std::string_view name) {
    auto it = ss().starts.find(name);
    return it == ss().starts.end() ? 0 : it->second;
}

void SceneLoader::runPendingLoad() {
    SceneState& s = ss();
    if (!s.hasPending) return;
    std::string name = std::move(s.pending);
    // Cleared before the builder runs, so a load asked for by the builder stays pending for the
    // next call.
    s.hasPending = false;
    const SceneManager::Builder* b = builderOf(name);
    if (!b) return;
    SceneManager::Builder build = *b;  // the builder may register scenes
    auto& services = Engine::instance().services();
    for (auto& svc : services) svc->sceneUnloading();
    Lifecycle::flushDestroyed();
    // Destroying a node can run code that removes other roots, so ids are gathered first and each
    // is looked up again just before use.
    std::vector<ObjectId> doomed;
    for (Node* r : Node::roots())
        if (!r->persistent()) doomed.push_back(r->id());
    for (ObjectId id : doomed)
        if (auto* r = static_cast<Node*>(Object::lookup(id))) Lifecycle::destroyNow(r);
    Lifecycle::flushDestroyed();  // whatever onDestroy asked for
    s.active = name;
    s.started = false;
    s.startPending = true;
    ++s.loads;
    Lifecycle::beginBatch();
    build();
    Lifecycle::endBatch();
    for (auto& svc : Engine::instance().services()) svc->sceneLoaded();
}

void SceneLoader::startsRan() {
    SceneState& s = ss();
    // startPending lets just the first call after a load count, so later frames leave the tally
    // alone.
    if (s.startPending) {
        s.startPending = false;
        s.started = true;
        ++s.starts[s.active];
    }
}

// The registered scenes go too, so they must be registered again before the next load.
void SceneLoader::reset() { ss() = SceneState{}; }

}  // namespace mc
