// GarageContent: map templates, map pictures and colour-editor sprites.
#include "content/garage/GarageContent.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "content/city/CityParams.h"
#include "content/city/CityPlan.h"
#include "garage/MapKeeper.h"
#include "garage/TuningColorSetter.h"
#include "profile/TheManager.h"
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Loads the list of garage maps from JSON and registers builders for their resources: a template
// with each map's title, price and scene, and a picture painted pixel by pixel from the city
// layout. Three small gradient sprites are registered beside them. The list is read once into a
// static that both public functions share, so the paths reported and the paths registered come
// from the same entries. The city parameters and plan are likewise built on the first picture and
// reused by later ones.
struct MapEntry {
    std::string id, title, scene, region;
    int price = 0;
};

std::vector<MapEntry> loadMaps() {
    std::vector<MapEntry> out;
    const JsonReader r = JsonReader::fromFile(Application::assetsFolder() + "/garage/maps.json",
                                              "garage/maps.json", "no maps");
    for (const JsonValue& m : r.root().elements("maps", JsonNeed::Required)) {
        MapEntry e;
        e.scene = "Freeroam";
        e.region = "city";
        // Identifiers become resource paths: plain names only.
        if (!m.require("id", e.id, 32) || !TheManager::isPlainName(e.id)) {
            m.problem("the map needs a plain id (letters, digits, _); it is left out");
            continue;
        }
        // The id is put in as the title before the optional read, so a map without a title still
        // shows something.
        e.title = e.id;
        m.get("title", e.title, 40);
        m.get("price", e.price, 0, 100000000);
        m.get("scene", e.scene, 64);
        m.get("region", e.region, 16);
        out.push_back(e);
    }
    return out;
}

// The file is read on the first call only; later changes to it are not seen while the program
// runs.
const std::vector<MapEntry>& maps() {
    static const std::vector<MapEntry> list = loadMaps();
    return list;
}

// The world seen from above over one region: water, ground, streets, blocks and buildings.
std::shared_ptr<Texture> mapPicture(const std::string& region) {
    // The plan is built from the parameters, so the two statics have to stay in this order.
    static const CityParams params = CityParams::load();
    static const CityPlan plan(params);
    // Any region name other than the three tested, "city" included, falls through to the whole
    // city, a rectangle centred on the world origin.
    CityRect r;
    if (region == "port")
        r = params.port;
    else if (region == "airport")
        r = params.airport;
    else if (region == "offroad")
        r = params.offroad;
    else
        r = {{-params.cityHalfX(), -params.cityHalfZ()}, {params.cityHalfX(), params.cityHalfZ()}};
    const int w = 256, h = 148;
    auto t = std::make_shared<Texture>(w, h);
    // Keep the region's aspect: fit its longer side, centred.
    const Vec2 size = r.size(), centre = r.center();
    // World units per pixel. The larger ratio wins so both sides fit, and 1.08 leaves a margin: a
    // region of 2560 x 740 gives max(10, 5) * 1.08 = 10.8 and fills about 237 of the 256 columns.
    const float scale = std::max(size.x / w, size.y / h) * 1.08f;
    // Edges count as inside. The y of these points holds the world's z.
    auto inRect = [](Vec2 p, const CityRect& q) {
        return p.x >= q.min.x && p.x <= q.max.x && p.y >= q.min.y && p.y <= q.max.y;
    };
    // Widened by 20 units on each side, so a rim of street colour surrounds the city before the
    // water begins.
    const CityRect city{{-params.cityHalfX() - 20, -params.cityHalfZ() - 20},
                        {params.cityHalfX() + 20, params.cityHalfZ() + 20}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row 0 is the picture's bottom (south).
            const Vec2 p{centre.x + (x - w * 0.5f) * scale, centre.y + (y - h * 0.5f) * scale};
            // Water stays where no rectangle matches. The first match wins, so offroad covers
            // airport, port and city where they overlap. Airport strips are 26 units deep in every
            // 140, and the port alternates 60 units of quay with 30 of water.
            Color c = Color::hex(0x2E6F95);  // water
            const float n = std::sin(p.x * 0.05f) * std::cos(p.y * 0.043f);
            if (inRect(p, params.offroad))
                c = Color(0.55f + 0.08f * n, 0.47f + 0.06f * n, 0.32f, 1);
            else if (inRect(p, params.airport))
                c = (std::fmod(std::fabs(p.y - params.airport.min.y), 140.0f) < 26 &&
                     p.x > params.airport.min.x + 60 && p.x < params.airport.max.x - 60)
                        ? Color::hex(0x3B3F45)
                        : Color::hex(0x6F9A55);
            else if (inRect(p, params.port))
                c = std::fmod(std::fabs(p.y), 90.0f) < 60 ? Color::hex(0x8C8F94)
                                                          : Color::hex(0x2E6F95);
            else if (inRect(p, city))
                c = Color::hex(0x4A4F57);  // streets
            t->setPixel(x, y, c);
        }
    // Inverts the pixel-to-world formula above, then clips to the picture. The first corner must
    // be the lower one, or the loops run zero times. Both ends are inclusive, so a building
    // smaller than a pixel still leaves a dot.
    auto fill = [&](Vec2 a, Vec2 b, Color c) {
        const int x0 = static_cast<int>((a.x - centre.x) / scale + w * 0.5f);
        const int x1 = static_cast<int>((b.x - centre.x) / scale + w * 0.5f);
        const int y0 = static_cast<int>((a.y - centre.y) / scale + h * 0.5f);
        const int y1 = static_cast<int>((b.y - centre.y) / scale + h * 0.5f);
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) t->setPixel(x, y, c);
    };
    for (const CityBlock& b : plan.blocks()) {
        const Color c = b.kind == "park"       ? Color::hex(0x5E9A4E)
                        : b.kind == "plaza"    ? Color::hex(0xB9B1A0)
                        : b.kind == "parking"  ? Color::hex(0x6B7079)
                        : b.kind == "jumpPark" ? Color::hex(0xC8A25A)
                                               : Color::hex(0xA7ACB3);
        fill(b.min, b.max, c);
    }
    // Buildings come after the blocks because each fill overwrites what is already there.
    for (const CityBuilding& b : plan.buildings()) {
        // Taller means lighter: a height of 24 gives 0.35 + 0.15 = 0.5, and from 72 upwards the
        // shade stays at 0.8.
        const float shade = std::clamp(0.35f + b.size.y / 160.0f, 0.35f, 0.8f);
        fill({b.base.x - b.size.x * 0.5f, b.base.z - b.size.z * 0.5f},
             {b.base.x + b.size.x * 0.5f, b.base.z + b.size.z * 0.5f},
             Color(shade * 0.9f, shade * 0.85f, shade * 0.8f, 1));
    }
    return t;
}

std::shared_ptr<Texture> gradient(int w, int h, const std::function<Color(float, float)>& f) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->setPixel(x, y, f((x + 0.5f) / w, (y + 0.5f) / h));  // row 0 is the bottom
    // Wrapping would let filtering at one end mix in the colour of the opposite end.
    t->repeat = false;
    return t;
}

}  // namespace

// The three sprite names are repeated by hand here and must match those in
// registerGarageContent().
std::vector<std::string> garageResourcePaths() {
    std::vector<std::string> out = {"UI/Sprites/HueStrip", "UI/Sprites/WhiteToClear",
                                    "UI/Sprites/ClearToBlack"};
    for (const MapEntry& m : maps()) {
        out.push_back("MapObjects/" + m.id);
        out.push_back("MapTextures/" + m.id);
    }
    return out;
}

void registerGarageContent() {
    Resources::registerAsset("UI/Sprites/HueStrip", [] {
        return gradient(256, 4, [](float u, float) {
            // Keeps the hue below 1, where the colour circle closes. At width 256 the largest u is
            // 0.998, so the cap acts only on strips wider than 500 pixels.
            return TuningColorSetter::fromHSB({std::min(u, 0.999f), 1, 1, 1});
        });
    });
    Resources::registerAsset("UI/Sprites/WhiteToClear", [] {
        return gradient(64, 4, [](float u, float) { return Color(1, 1, 1, 1 - u); });
    });
    Resources::registerAsset("UI/Sprites/ClearToBlack", [] {
        // Row 0 is the bottom, so the black is strongest there and clears towards the top.
        return gradient(4, 64, [](float, float v) { return Color(0, 0, 0, 1 - v); });
    });
    for (const MapEntry& m : maps()) {
        // The builder runs after this loop has ended, so it keeps its own copy of the entry.
        Resources::registerAsset("MapObjects/" + m.id, [m] {
            Node* root = Node::createTemplate(m.id);
            auto* k = root->addComponent<MapKeeper>();
            k->mapTitle = m.title;
            k->mapPrice = m.price;
            k->mapSceneName = m.scene;
            return std::make_shared<Template>(root);
        });
        Resources::registerAsset("MapTextures/" + m.id,
                                 [region = m.region] { return mapPicture(region); });
    }
}

}  // namespace mc
