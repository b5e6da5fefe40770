// UiLayout: builds widget trees from JSON layout files (format: LayoutFormat.md) into templates
// that the game instantiates, and registers every assets/ui/*.json file as template "UI/<name>".
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include "platform/core/Node.h"

namespace mc {

class Component;
class Template;

class UiLayout {
public:
    using ComponentFactory = std::function<Component*(Node&)>;

    // Reads a layout file below Application::assetsFolder() ("ui/MainPanel.json") and builds its
    // template; nullptr (one log line) when the file is missing or malformed.
    static std::shared_ptr<Template> load(const std::string& relativePath);
    // Builds a template from layout text; `source` names it in log lines.
    static std::shared_ptr<Template> parse(std::string_view json,
                                           const std::string& source = "layout");
    // Registers resource `resourcePath` as the template of a layout file, built on first load.
    static bool registerFile(const std::string& resourcePath, const std::string& relativePath);

    // Component types a layout may attach by name ("components": ["GasButton"]).
    template <class T>
    static void registerComponent(const char* name) {
        registerComponentFactory(name, [](Node& n) -> Component* { return n.addComponent<T>(); });
    }
    static void registerComponentFactory(std::string name, ComponentFactory make);
    static const ComponentFactory* componentFactory(std::string_view name);
};

// Every *.json file directly in assets/ui/ becomes the template "UI/" + its file name without
// the extension (UI/MainPanel from ui/MainPanel.json). Returns how many were registered.
int registerUiLayouts();

}  // namespace mc
