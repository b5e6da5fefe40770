// LaunchRegistry: the commands, start-up hooks and options of a run.
#include "platform/core/LaunchRegistry.h"

namespace mc {

namespace {
// Function-local statics are built on first use, so modules may register from their own static
// initialisers in whatever order those run.
std::vector<LaunchRegistry::CommandEntry>& commandList() {
    static std::vector<LaunchRegistry::CommandEntry> c;
    return c;
}
std::vector<std::string>& assetList() {
    static std::vector<std::string> a;
    return a;
}
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
LaunchOptions& current() {
    static LaunchOptions o;
    return o;
}
}  // namespace

void LaunchRegistry::registerCommand(std::string flag, bool takesValue, std::string help,
                                     Command fn, Check check) {
    // "cartest" and "--cartest" register the same command. The lookups below do not add the dashes
    // and need the full flag.
    if (flag.rfind("--", 0) != 0) flag = "--" + flag;
    CommandEntry entry{flag, takesValue, std::move(help), std::move(fn), std::move(check)};
    for (auto& c : commandList())
        if (c.flag == flag) {
            // A replacement keeps its place in the list but starts with readsProfileOnly false, so
            // mark it again afterwards.
            c = std::move(entry);
            return;
        }
    commandList().push_back(std::move(entry));
}

// Call after registerCommand; an unknown flag changes nothing.
void LaunchRegistry::setReadsProfileOnly(const std::string& flag) {
    for (auto& c : commandList())
        if (c.flag == flag) c.readsProfileOnly = true;
}

void LaunchRegistry::requireAsset(std::string relativePath) {
    for (const std::string& r : assetList())
        if (r == relativePath) return;
    assetList().push_back(std::move(relativePath));
}

const std::vector<std::string>& LaunchRegistry::requiredAssets() { return assetList(); }

// Null when nothing matches. The pointer leads into the list, so do not keep it across another
// registration.
const LaunchRegistry::CommandEntry* LaunchRegistry::findCommand(const std::string& flag) {
    for (auto& c : commandList())
        if (c.flag == flag) return &c;
    return nullptr;
}

const std::vector<LaunchRegistry::CommandEntry>& LaunchRegistry::commands() {
    return commandList();
}

void LaunchRegistry::addStartupHook(std::function<void()> hook) {
    hooks().push_back(std::move(hook));
}

// Runs in registration order. Hooks stay listed, so a second call repeats them, and a hook must
// not add another while this loop runs.
void LaunchRegistry::runStartupHooks() {
    for (auto& h : hooks()) h();
}

const LaunchOptions& LaunchRegistry::options() { return current(); }
LaunchOptions& LaunchRegistry::mutableOptions() { return current(); }

// The options are left as they are.
void LaunchRegistry::clear() {
    commandList().clear();
    assetList().clear();
    hooks().clear();
}

}  // namespace mc
