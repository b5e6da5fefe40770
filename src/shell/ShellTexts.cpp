// ShellTexts: English-to-Chinese caption dictionary of the shell panels.
#include "shell/ShellTexts.h"
#include <map>
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "shell/LanguageImageComponent.h"
#include "shell/LanguageManager.h"
#include "shell/LocalizedLabel.h"

namespace mc {

namespace {
// Translates shell captions through one dictionary, read from JSON on first use and kept from then
// on. Tr, Known and EnglishOf all consult that table, which is keyed by the English text. Localize
// walks the labels under a node, stores the English caption of each known one in a LocalizedLabel
// and sets the text from it, so it can run again after a language switch.
constexpr size_t kMaxCaption = 1024;

const std::map<std::string, std::string>& chinese() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        const JsonReader r =
            JsonReader::fromFile(Application::assetsFolder() + "/texts/shell_zh.json",
                                 "texts/shell_zh.json", "the captions stay in English");
        const JsonValue table = r.root();
        for (const std::string& english : table.keys()) {
            std::string zh;
            // An entry that require turns down is left out, so Tr falls back to its English text.
            if (table.require(english, zh, kMaxCaption)) t[english] = zh;
        }
        return t;
    }();
    return table;
}
}  // namespace

bool ShellTexts::Known(const std::string& english) { return chinese().count(english) > 0; }

std::string ShellTexts::EnglishOf(const std::string& zh) {
    // A linear search by value: when two English captions share one Chinese text, the first in key
    // order is returned.
    for (const auto& [english, text] : chinese())
        if (text == zh) return english;
    return {};
}

std::string ShellTexts::Tr(const std::string& english) {
    if (!LanguageManager::isChinese()) return english;
    auto it = chinese().find(english);
    return it == chinese().end() ? english : it->second;
}

void ShellTexts::Localize(Node* root) {
    if (!root) return;
    for (Label* l : root->getComponentsInChildren<Label>(true)) {
        auto* tag = l->node()->getComponent<LocalizedLabel>();
        // Only an untagged label is looked up by its current text. A tagged one may already show
        // Chinese, which is no key of the table, so its stored English is used.
        if (!tag) {
            if (!Known(l->text)) continue;
            tag = l->node()->addComponent<LocalizedLabel>();
            tag->english = l->text;
        }
        l->setText(Tr(tag->english));
    }
    for (auto* picture : root->getComponentsInChildren<LanguageImageComponent>(true))
        picture->ChangLanguage(LanguageManager::currentLanguage());
}

}  // namespace mc
