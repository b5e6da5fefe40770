// UiLayout: reading layout files, the component-type registry and the assets/ui registration.
#include "platform/ui/UiLayout.h"
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/ui/UiLayoutBuilder.h"

namespace mc {

namespace {

// A function-local static is built on the first call, so factories can be registered during static
// initialisation. std::less<> allows lookup by string_view without making a string.
std::map<std::string, UiLayout::ComponentFactory, std::less<>>& factories() {
    static std::map<std::string, UiLayout::ComponentFactory, std::less<>> f;
    return f;
}

// Layout paths are relative, plain segments (no "..", no absolute paths): only files below the
// assets folder are read.
bool safeRelative(const std::string& p) {
    // A backslash is refused on every platform because Windows reads it as a separator, and a NUL
    // because it would end the path early in C file calls.
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
        p.find('\0') != std::string::npos)
        return false;
    // Whole segments are compared, so "a..b.json" passes while "a/../b.json" does not.
    for (const auto& seg : std::filesystem::path(p))
        if (seg == ".." || seg == ".") return false;
    return true;
}

}  // namespace

void UiLayout::registerComponentFactory(std::string name, ComponentFactory make) {
    // Registering a name again replaces its earlier factory.
    factories()[std::move(name)] = std::move(make);
}

const UiLayout::ComponentFactory* UiLayout::componentFactory(std::string_view name) {
    auto it = factories().find(name);
    // Points into the map. std::map keeps its elements in place, so the pointer survives later
    // registrations.
    return it == factories().end() ? nullptr : &it->second;
}

std::shared_ptr<Template> UiLayout::parse(std::string_view json, const std::string& source) {
    Node* root = UiLayoutBuilder::build(json, source);
    return root ? std::make_shared<Template>(root) : nullptr;
}

std::shared_ptr<Template> UiLayout::load(const std::string& relativePath) {
    if (!safeRelative(relativePath)) {
        Log::info("layout path refused: " + relativePath);
        return nullptr;
    }
    std::filesystem::path file = std::filesystem::path(Application::assetsFolder()) / relativePath;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::missing("layout file " + relativePath);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), relativePath);
}

bool UiLayout::registerFile(const std::string& resourcePath, const std::string& relativePath) {
    if (!Resources::isValidPath(resourcePath) || !safeRelative(relativePath)) {
        Log::info("layout not registered: " + resourcePath);
        return false;
    }
    // The path is captured by value because the loader outlives this call. The file is not opened
    // here, so true means only that both paths were accepted; a missing file shows up when the
    // loader runs.
    Resources::registerAsset(
        resourcePath, [relativePath]() -> std::shared_ptr<Asset> { return load(relativePath); });
    return true;
}

int registerUiLayouts() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(Application::assetsFolder()) / "ui";
    std::vector<std::string> names;
    // With the error code overload, a folder that can't be opened yields an empty range instead of
    // an exception.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file(ec) && e.path().extension() == ".json")
            names.push_back(e.path().stem().string());
    if (ec) Log::info("no layout folder " + dir.string());
    int n = 0;
    // The stem drops only the last extension: "Shop.v2.json" becomes "UI/Shop.v2".
    for (const auto& name : names)
        if (UiLayout::registerFile("UI/" + name, "ui/" + name + ".json")) ++n;
    return n;
}

}  // namespace mc
