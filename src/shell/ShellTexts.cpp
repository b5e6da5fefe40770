// ShellTexts: English-to-Chinese caption dictionary of the shell panels.
#include "shell/ShellTexts.h"
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "shell/LanguageManager.h"
#include "shell/LocalizedLabel.h"

namespace mc {

namespace {
const std::map<std::string, std::string>& chinese() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        std::ifstream in(Application::assetsFolder() + "/texts/shell_zh.json");
        if (!in) {
            Log::info("no caption table texts/shell_zh.json");
            return t;
        }
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) {
            Log::info("texts/shell_zh.json is not a caption table");
            return t;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.value().is_string()) t[it.key()] = it.value().get<std::string>();
        return t;
    }();
    return table;
}
}  // namespace

bool ShellTexts::Known(const std::string& english) { return chinese().count(english) > 0; }

std::string ShellTexts::Tr(const std::string& english) {
    if (!LanguageManager::isChinese()) return english;
    auto it = chinese().find(english);
    return it == chinese().end() ? english : it->second;
}

void ShellTexts::Localize(Node* root) {
    if (!root) return;
    for (Label* l : root->getComponentsInChildren<Label>(true)) {
        auto* tag = l->node()->getComponent<LocalizedLabel>();
        if (!tag) {
            if (!Known(l->text)) continue;
            tag = l->node()->addComponent<LocalizedLabel>();
            tag->english = l->text;
        }
        l->setText(Tr(tag->english));
    }
}

}  // namespace mc
