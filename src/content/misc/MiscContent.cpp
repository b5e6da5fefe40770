// Misc content: the table from resource path to template builder, and its registration.
#include "content/misc/MiscContent.h"

#include <functional>
#include <memory>
#include "content/misc/MiscEffects.h"
#include "content/misc/MiscMarkers.h"
#include "content/misc/MiscMaterials.h"
#include "content/misc/ShatteredBox.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc {

namespace {

// Keeps one static table that pairs each resource path with the function that builds its node
// tree. Both the registration and the path list walk this table, so a template added to it appears
// in both. Registration only stores the builders; a node tree is made when its asset's builder is
// called.
struct TemplateEntry {
    std::string path;
    std::function<Node*()> make;
};

const std::vector<TemplateEntry>& templates() {
    static const std::vector<TemplateEntry> list = [] {
        std::vector<TemplateEntry> t = {
            {MiscMarkers::kNavArrow, &MiscMarkers::navArrow},
            {MiscMarkers::kSpeedBooster, &MiscMarkers::speedBooster},
            {MiscEffects::kTntEffect, &MiscEffects::tntEffect},
            {MiscEffects::kEngineCrashedSmoke, &MiscEffects::engineCrashedSmoke},
            {ShatteredBox::kPointBox, &ShatteredBox::pointBox},
            {ShatteredBox::kAntiBox, &ShatteredBox::antiBox},
        };
        // Each builder keeps its own copy of the name, since shopIcon() needs an argument and the
        // table stores functions without one.
        for (const std::string& name : MiscMarkers::shopIconNames())
            t.push_back({"Misc/" + name, [name] { return MiscMarkers::shopIcon(name); }});
        return t;
    }();
    return list;
}

}  // namespace

const std::vector<std::string>& miscResourcePaths() {
    static const std::vector<std::string> paths = [] {
        // Materials are not in the table, so a new one has to be added both here and in
        // MiscMaterials::registerAll().
        std::vector<std::string> p = {MiscMaterials::kSolid, MiscMaterials::kGlow,
                                      MiscMaterials::kFire, MiscMaterials::kSmoke,
                                      MiscMaterials::kSpark};
        for (const TemplateEntry& e : templates()) p.push_back(e.path);
        return p;
    }();
    return paths;
}

void registerMiscContent() {
    // The template builders fetch these materials by path when they run, so they must be
    // registered before the first template is loaded.
    MiscMaterials::registerAll();
    for (const TemplateEntry& e : templates()) {
        auto make = e.make;
        // The return type is spelled out so the template pointer converts to the asset pointer.
        Resources::registerAsset(e.path, [make]() -> std::shared_ptr<Asset> {
            return std::make_shared<Template>(make());
        });
    }
}

}  // namespace mc
