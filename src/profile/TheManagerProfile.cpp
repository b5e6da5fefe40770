// TheManager: profile accessors, first-run preparation, car configuration defaults, the tween
// restart helpers and the checks that stored identifiers pass before they become paths.
#include <cctype>
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/TweenPlayer.h"
#include "platform/store/Prefs.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {

// ---- Helpers ----

std::string TheManager::carTemplatePath(std::string_view carID) {
    // The id goes into the path unchecked, so one read from the store has to pass isPlainName
    // first; 010 gives "CarPrefabs/010_Car".
    return "CarPrefabs/" + std::string(carID) + "_Car";
}

// Reads the car's template, not the built car, so it works before anything is instantiated.
// Returns null for an id that is not a plain name, a missing template or a root without the
// component; stockOrDefaults turns that null into usable values.
const StockCarProperties* TheManager::stockPropertiesOf(std::string_view carID) {
    if (!isPlainName(carID)) {
        Log::missing("car template for car id \"" + std::string(carID) + "\"");
        return nullptr;
    }
    const Node* root = Resources::loadTemplate(carTemplatePath(carID));
    const StockCarProperties* s = root ? root->getComponent<StockCarProperties>() : nullptr;
    if (root && !s) Log::missing("StockCarProperties on " + carTemplatePath(carID));
    return s;
}

const StockCarProperties& TheManager::stockOrDefaults(const StockCarProperties* stock) {
    // One shared default object is made on first use and lives to the end of the program, so a
    // reference to it stays valid.
    static const StockCarProperties kDefaults;
    return stock ? *stock : kDefaults;
}

// Accepts 1 to 32 letters, digits or underscores, which keeps separators and dots out of resource
// paths: "010" passes, "a/b" and an empty string do not.
bool TheManager::isPlainName(std::string_view s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string TheManager::storedName(const std::string& key) {
    std::string v = Prefs::getString(key);
    // An empty value is returned without a log line; a rejected one is logged and also comes back
    // empty, while the store keeps it. Callers therefore handle both cases with one empty test.
    if (v.empty() || isPlainName(v)) return v;
    Log::info("Profile: ignoring stored \"" + key + "\" (not a plain name)");
    return {};
}

int TheManager::storedLevel(const std::string& key) {
    int v = Prefs::getInt(key);
    return v < 0 ? 0 : v > kMaxUpgradeLevel ? kMaxUpgradeLevel : v;
}

// ---- Accessors ----

int TheManager::currentLevelPoint() {
    // The player name comes from the store here, while AddLevelPoints builds the same key from
    // currentPlayerName, so the two names must agree.
    return Prefs::getInt(Prefs::getString("CurrentPlayerName") + "LevelPoint");
}
int TheManager::currentCup() {
    return Prefs::getInt(Prefs::getString("CurrentPlayerName") + "Cup");
}
float TheManager::currentCarAttraction() {
    return Prefs::getFloat(currentCarID + "CurrentCarAttraction");
}
float TheManager::currentCarPointMultiplier() {
    return Prefs::getFloat(currentCarID + "CurrentCarPointMultiplier");
}
int TheManager::currentGraphicsLevel() { return Prefs::getInt("CurrentGraphicsLevel"); }
int TheManager::currentGearShiftingType() {
    return Prefs::getInt(currentPlayerName + "CurrentGearShiftingType");
}

// ---- Configuration defaults and first run ----

void TheManager::SetCarConfigurationDefaults(const std::string& carID) {
    SetCarConfigurationDefaults(carID, stockPropertiesOf(carID));
}

// Overwrites the car's stored look, stance and weight without checking what is there, so it resets
// an existing configuration too. Upgrade levels are not touched. A null stock is allowed and gives
// the default properties.
void TheManager::SetCarConfigurationDefaults(const std::string& id,
                                             const StockCarProperties* stock) {
    const StockCarProperties& s = stockOrDefaults(stock);
    const Color white = Color::white();
    Prefs::setString(id + "CurrentSpoilerID", "010");
    Prefs::setString(id + "CurrentRoofScoopID", "010");
    Prefs::setString(id + "CurrentTireSizeID", s.stockTireSizeID);
    Prefs::setString(id + "CurrentTireType", "Standard");
    Prefs::setString(id + "CurrentRimID", s.stockRimID);
    for (const char* k :
         {"CurrentBodyColor", "CurrentHoodColor", "CurrentRoofColor", "CurrentSpoilerColor"})
        Prefs::setColor(id + k, s.stockColor);
    Prefs::setColor(id + "CurrentCaliperColor", s.stockCaliperColor);
    Prefs::setString(id + "CurrentVinylType", "Camouflage");
    // SetPartColors applies the vinyl colour only when this name is not "000", so here the body
    // keeps its own colour.
    Prefs::setString(id + "CurrentVinylName", "000");
    Prefs::setColor(id + "CurrentVinylColor", white);
    Prefs::setColor(id + "CurrentWindowColor", Color::clear());
    Prefs::setColor(id + "CurrentWindowStickerColor", white);
    Prefs::setString(id + "CurrentWindowStickerID", "000");
    Prefs::setString(id + "CurrentWindowStickerType", "First");
    Prefs::setColor(id + "CurrentRimColor", s.stockRimColor);
    Prefs::setString(id + "CurrentTireSideID", "010");
    // SetPartColors multiplies these softness values by softnessMultiplier, but takes the rim's as
    // stored.
    for (const char* k : {"CurrentBodySoftness", "CurrentSpoilerSoftness", "CurrentHoodSoftness",
                          "CurrentRoofSoftness", "CurrentCaliperSoftness"})
        Prefs::setFloat(id + k, 0.97f);
    for (const char* k : {"CurrentBodyMetallic", "CurrentSpoilerMetallic", "CurrentHoodMetallic",
                          "CurrentRoofMetallic", "CurrentCaliperMetallic"})
        Prefs::setFloat(id + k, 0.0f);
    Prefs::setFloat(id + "CurrentRimSoftness", s.stockRimSoftness);
    Prefs::setFloat(id + "CurrentRimMetallic", s.stockRimMetallic);
    Prefs::setColor(id + "CurrentWindowColor", s.stockWindowColor);
    Prefs::setString(id + "CurrentBuildType", "Street");
    Prefs::setFloat(id + "CurrentWeight", s.weight);
    // With this key present CreateCarForGamePlay calls SetSuspension; the stock height then gives
    // a rise of 0.
    Prefs::setFloat(id + "CurrentSuspensionHeightValue", s.stockSuspensionHeight);
    Prefs::setFloat(id + "CurrentCamberValue", s.stockCamber);
    Prefs::setFloat(id + "StockCarViewDistance", s.stockCarViewDistance);
    Prefs::setFloat(id + "CurrentCarPointMultiplier", s.stockLevelPointMultiplier);
}

// Writes only to the store; currentCarID stays as it was, which is why PrepareGarageFirstRun sets
// it itself.
void TheManager::PrepareFirstCar() {
    const StockCarProperties* stock = stockPropertiesOf("010");
    Prefs::setString("CurrentCarID", "010");
    Prefs::setInt("010", 1);
    SetCarConfigurationDefaults("010", stock);
}

bool TheManager::PrepareGarageFirstRun() {
    if (Prefs::getInt("GameStatus") != 0) return false;
    Prefs::setInt("CurrentGraphicsLevel", 1);
    Prefs::setString("DistanceUnit", "KM");
    Prefs::setFloat("AudioVolume", 1.0f);
    Prefs::setFloat("CarViewDistanceMultiplier", 1.0f);
    PrepareFirstCar();
    currentCarID = "010";
    // Written last, so a preparation that breaks off earlier is repeated on the next call.
    Prefs::setInt("GameStatus", 1);
    return true;
}

// Keeps its own flag but also sets GameStatus, so a later PrepareGarageFirstRun returns false
// without writing anything.
bool TheManager::PrepareShellFirstRun() {
    if (Prefs::getInt("FirstBrennockValue") != 0) return false;
    PrepareFirstCar();
    Prefs::setInt("GameStatus", 1);
    Prefs::setInt("FirstBrennockValue", 1);
    Prefs::flush();
    return true;
}

// ---- Tween restart helpers ----

namespace {
template <class T>
void restartTween(Node* obj) {
    // A null node is passed over silently, whereas a node without the tween is logged.
    if (!obj) return;
    T* t = obj->getComponent<T>();
    if (!t) {
        Log::missing(std::string(T::kTypeName) + " on " + obj->name());
        return;
    }
    // Enabled before play, so that a tween that was switched off can be restarted.
    t->setEnabled(true);
    t->play();
}
}  // namespace

void TheManager::AlphaTweener(Node* obj) { restartTween<TweenAlpha>(obj); }
void TheManager::PositionTweener(Node* obj) { restartTween<TweenPosition>(obj); }
void TheManager::ScaleTweener(Node* obj) { restartTween<TweenScale>(obj); }
void TheManager::RotationTweener(Node* obj) { restartTween<TweenRotation>(obj); }
void TheManager::ColorTweener(Node* obj) { restartTween<TweenColor>(obj); }

}  // namespace mc
