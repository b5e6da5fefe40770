// LaunchRegistry: the commands, start-up hooks and options of a run.
#include "platform/core/LaunchRegistry.h"

namespace mc {

namespace {
std::vector<LaunchRegistry::CommandEntry>& commandList() {
    static std::vector<LaunchRegistry::CommandEntry> c;
    return c;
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
                                     Command fn) {
    if (flag.rfind("--", 0) != 0) flag = "--" + flag;
    for (auto& c : commandList())
        if (c.flag == flag) {
            c = {flag, takesValue, std::move(help), std::move(fn)};
            return;
        }
    commandList().push_back({std::move(flag), takesValue, std::move(help), std::move(fn)});
}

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

void LaunchRegistry::runStartupHooks() {
    for (auto& h : hooks()) h();
}

const LaunchOptions& LaunchRegistry::options() { return current(); }
LaunchOptions& LaunchRegistry::mutableOptions() { return current(); }

void LaunchRegistry::clear() {
    commandList().clear();
    hooks().clear();
}

}  // namespace mc
