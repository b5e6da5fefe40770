// GaragePaintShop: colour, metal, vinyl, LED and tint editors; confirmation and storing.
#include "garage/GaragePaintShop.h"
#include "garage/GarageNavigation.h"
#include "garage/MainGarageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Tween.h"
#include "garage/TuningColorSetter.h"
#include "platform/core/GameMath.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/render/Projector.h"
#include "platform/render/Texture.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/CarKeeper.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {

using G = MainGarageManager;

// The result is a reference and may point at one of the arguments. Callers pass literals, so the
// temporary strings end with the statement: use the result there and don't keep it.
const std::string& tr(const std::string& zh, const std::string& en) {
    return LanguageManager::pick(zh, en);
}

// Switches the group's direct children and leaves the group node itself as it is. A name that
// finds no node changes nothing.
void showChildren(const char* group, bool on) {
    if (Node* n = Node::findByName(group))
        for (Node* c : n->children()) c->setActive(on);
}

// The LED glow lights the ground under the bike: the blob shadow fades so the glow shows.
void fadeShadowForLeds(CarKeeper* keeper) {
    if (!keeper) return;
    if (Node* sh = keeper->shadowProjector.get())
        if (Projector* p = sh->getComponent<Projector>(); p && p->material)
            p->material->setFloat("_Alpha", 0.1f);
}

// Turns a resource path into the bare name kept in the prefs: "Vinyls/Plain/000" gives "000". A
// path without a slash comes back whole.
std::string lastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The part a customisation name stores, and whether it is a metal swatch.
struct StoredEdit {
    // Compared letter for letter with currentCustomizationName in ApplyChanges, so it must equal
    // the name the editor was opened with.
    const char* name;
    // Middle piece of the pref keys: "Body" leads to car ID + "CurrentBodyColor",
    // "CurrentBodySoftness" and "CurrentBodyMetallic".
    const char* part;
    // Chooses the colour source in storeColorEdit: true saves the swatch's colorToSet, false saves
    // the setter's rgb().
    bool metal;
};
// A paint or metal name with no row here is neither stored nor charged by ApplyChanges. The names
// are all different, so one edit matches one row at most.
constexpr StoredEdit kEdits[] = {
    {"FULL BODY PAINT", "Body", false},  {"FULL BODY METAL", "Body", true},
    {"RIMS PAINT", "Rim", false},        {"RIMS METAL", "Rim", true},
    {"CALIPER PAINT", "Caliper", false}, {"CALIPER METAL", "Caliper", true},
    {"HOOD PAINT", "Hood", false},       {"HOOD METAL", "Hood", true},
    {"ROOF PAINT", "Roof", false},       {"ROOF METAL", "Roof", true},
    {"SPOILER PAINT", "Spoiler", false}, {"SPOILER METAL", "Spoiler", true}};

}  // namespace

// The install button and its cost go on and off together. SoftnessChanged relies on this, since it
// reads the cost node to learn whether a metal has been priced yet.
void GaragePaintShop::showInstall(bool on) {
    if (Button* b = g_.installButton.get()) b->node()->setActive(on);
    G::show(g_.customizationCostParent, on);
}

// Swaps the visual button row for a list of parts. The new row is first put at y -200 so that it
// rises from below, while the visual row slides down to -200.
void GaragePaintShop::openPartList(const char* buttons, Node* pivot, Node* parent,
                                   const char* level) {
    g_.currentTuningType = "Visual";
    showChildren("allVisualButtons", false);
    showChildren(buttons, true);
    // The arguments run rotY, z, y, x, rotX, as the call in openPartPaint shows; this is not the
    // x, y, z order of the openers' own parameters.
    g_.TweenCamera(-140, -4.5f, 0.2f, 0, 5);
    if (pivot) pivot->transform().setLocalPosition({0, -200, 0});
    GarageNavigation::slideY(pivot, 0, 0.6f);
    GarageNavigation::slideY(g_.visualButtonsPivot.get(), -200, 0.4f);
    if (parent) parent->setActive(true);
    g_.currentCustomizationMenu = level;
}

void GaragePaintShop::OpenPaint() {
    openPartList("allPaintButtons", g_.paintButtonsPivot.get(), g_.paintButtonsParent.get(),
                 "PaintMain");
}

void GaragePaintShop::OpenMetal() {
    openPartList("allMetalButtons", g_.metalButtonsPivot.get(), g_.metalButtonsParent.get(),
                 "MetalMain");
}

// Loads the part's stored finish into the shared TuningColorSetter, then shows the colour picker,
// slider and price. Nothing is written to the prefs here; that waits for ApplyChanges.
void GaragePaintShop::openPartPaint(const std::shared_ptr<Material>& target, const char* part,
                                    float rotY, float x, float y, float z, float rotX,
                                    int basePrice, const char* name) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    showChildren("allPaintButtons", false);
    g_.TweenCamera(rotY, z, y, x, rotX);
    // Softness uses the range 0.75 to 1, which the slider shows as 0 to 1. A stored 0.9 puts the
    // slider at (0.9 - 0.75) * 4 = 0.6, shown as "% 60".
    const float stored = Prefs::getFloat(g_.currentCarID + "Current" + part + "Softness");
    t->paintingType = "singlePart";
    t->colorToSet = target ? target->color() : Color::white();
    if (Slider* s = g_.softnessSlider.get()) s->setValue((stored - 0.75f) * 4, false);
    t->softness = stored;
    // storeColorEdit saves whatever metallic the setter holds, so without this reset a paint job
    // would be stored with the value left by an earlier metal swatch.
    t->metallic = 0;
    t->materialToSet = target;
    currentTarget = target;
    currentPart = part;
    GarageNavigation::slideY(g_.paintButtonsPivot.get(), -200, 0.5f);
    G::show(g_.colorSetterParent, true);
    if (Slider* s = g_.softnessSlider.get()) {
        s->node()->setActive(true);
        G::setText(g_.softnessPercentage, "% " + std::to_string(roundToInt(s->value() * 100)));
    }
    t->SetThumpPositions();
    showInstall(true);
    G::setText(g_.installTextLabel, tr("油漆", "PAINT"));
    g_.currentCustomizationMenu = "Paint";
    // This field is both the price on the label and the one ConfirmationAskCustomization hands to
    // the dialog, so set it before the label is written.
    g_.currentCustomizationPrice = TheManager::paintPrice(static_cast<float>(basePrice));
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    g_.currentCustomizationName = name;
}

// Opens the metal page in a waiting state: swatches are shown, but there is no install button or
// cost until MetalSwatch has picked a metal and worked out its price.
void GaragePaintShop::openPartMetal(const std::shared_ptr<Material>& target, const char* part,
                                    bool full, float rotY, float x, float y, float z,
                                    int metalPrice, const char* name) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    showChildren("allMetalButtons", false);
    g_.TweenCamera(rotY, z, y, x, 5);
    GarageNavigation::slideY(g_.metalButtonsPivot.get(), -200, 0.5f);
    const std::string id = g_.currentCarID;
    const float stored = Prefs::getFloat(id + "Current" + part + "Softness");
    if (Slider* s = g_.softnessSlider.get()) s->setValue((stored - 0.75f) * 4, false);
    t->paintingType = full ? "metallicFull" : "metallicSingle";
    t->softness = stored;
    // Starts from the stored metallic value, so moving the softness slider before a swatch is
    // picked doesn't reset it to zero.
    t->metallic = Prefs::getFloat(id + "Current" + part + "Metallic");
    // Only a single part names its material here. In the full mode materialToSet keeps its earlier
    // value, and paintingType tells the two modes apart.
    if (!full) t->materialToSet = target;
    currentTarget = target;
    currentPart = part;
    G::show(g_.metalSelectorParent, true);
    // Only a base figure: the price to pay depends on the swatch and is worked out in MetalSwatch.
    g_.currentMetalPrice = metalPrice;
    g_.currentCustomizationMenu = "Metal";
    G::show(g_.paintedSprite, true);
    // The hidden cost node doubles as the "no swatch yet" flag that SoftnessChanged tests.
    showInstall(false);
    G::setText(g_.installTextLabel, tr("电镀", "PLATE"));
    g_.currentCustomizationName = name;
}

// Previews a swatch on the car and prices it. Calls made while another editor is open are ignored,
// so a late press can't overwrite that editor's colour or price.
void GaragePaintShop::MetalSwatch(float r, float gr, float b, float metallic, int priceMultiplier) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t || g_.currentCustomizationMenu != "Metal") return;
    t->colorToSet = Color(r, gr, b, 1);
    t->metallic = metallic;
    t->ApplyColor();
    if (Slider* s = g_.softnessSlider.get()) {
        s->node()->setActive(true);
        G::setText(g_.softnessPercentage, "% " + std::to_string(roundToInt(s->value() * 100)));
    }
    if (Button* bt = g_.installButton.get()) bt->node()->setActive(true);
    G::show(g_.paintedSprite, false);
    // The multiplier is applied before paintPrice: a base of 300 with multiplier 2 passes 600 to
    // it.
    g_.currentCustomizationPrice =
        TheManager::paintPrice(static_cast<float>(g_.currentMetalPrice * priceMultiplier));
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    // Showing the cost ends the waiting state, so later slider moves may show the install button
    // again.
    G::show(g_.customizationCostParent, true);
}

// Reverses the slider mapping of the openers: 0.6 becomes 0.6 * 0.25 + 0.75 = 0.9. The label shows
// the slider's percentage, not the softness itself.
void GaragePaintShop::SoftnessChanged(float v) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    t->softness = v * 0.25f + 0.75f;
    G::setText(g_.softnessPercentage, "% " + std::to_string(roundToInt(v * 100)));
    // On the metal page a hidden cost means no swatch has been picked, so
    // currentCustomizationPrice may still belong to another edit. Install stays hidden then,
    // though the new softness is still previewed.
    const bool metalWaiting = g_.currentCustomizationMenu == "Metal" &&
                              g_.customizationCostParent &&
                              !g_.customizationCostParent->activeSelf();
    if (!metalWaiting) {
        G::show(g_.paintedSprite, false);
        showInstall(true);
    }
    t->ApplyColor();
}

// Previews a window tint. A full slider gives 1 / 1.1, about 0.91, so the glass never reaches full
// opacity through a slider range of 0 to 1.
void GaragePaintShop::TintChanged(float v) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    t->transparency = v / 1.1f;
    G::setText(g_.transparencyPercentage, "% " + std::to_string(roundToInt(v * 100)));
    G::show(g_.paintedSprite, false);
    showInstall(true);
    t->ApplyColor();
}

// Camouflage is the family shown first. openVinylFamily also sets up the price, dots and arrows,
// so this method only has to bring in the button row.
void GaragePaintShop::OpenVinyls() {
    g_.currentTuningType = "Visual";
    showChildren("allVisualButtons", false);
    G::show(g_.vinylButtonsPivot, true);
    showChildren("vinylButtonsPivot", true);
    GarageNavigation::slideY(g_.vinylButtonsPivot.get(), 0, 0.6f);
    GarageNavigation::slideY(g_.visualButtonsPivot.get(), -200, 0.4f);
    g_.currentCustomizationMenu = "Vinyls";
    openVinylFamily("Camouflage");
}

// Builds one dot per entry, downwards from 0 in steps of dotDistance. Old dots are removed first,
// so calling it again doesn't pile them up; a count of 0 just leaves the list empty.
void GaragePaintShop::makeDots(int count) {
    destroyDots();
    Node* parent = g_.partSelectorDots.get();
    const Node* dot = g_.selectorDot.get();
    for (int i = 0; i < count && parent && dot; ++i) {
        Node* d = instantiate(dot, parent);
        d->setActive(true);
        d->transform().setLocalPosition({0, static_cast<float>(-i * g_.dotDistance), 0});
        d->transform().setLocalScale({1, 1, 1});
        g_.selectorDots.push_back(d);
    }
}

// Moves the whole column instead of a marker. With a distance of 30, dot 2 sits at -60 and the
// column moves to +60, which brings that dot to the fixed centre.
void GaragePaintShop::moveDots(int index) {
    if (Node* p = g_.partSelectorDots.get())
        Tween::moveTo(p, {0, static_cast<float>(index * g_.dotDistance), 0}, 0.5f, Ease::InOutCubic,
                      false);
}

// Same position as moveDots but at once, for opening a family where there is no earlier dot to
// slide from.
void GaragePaintShop::placeDots(int index) {
    if (Node* p = g_.partSelectorDots.get())
        p->transform().setLocalPosition({0, static_cast<float>(index * g_.dotDistance), 0});
}

// The list is cleared after the nodes are destroyed, so no entry is left pointing at a removed
// dot.
void GaragePaintShop::destroyDots() {
    for (auto& d : g_.selectorDots)
        if (Node* n = d.get()) destroy(n);
    g_.selectorDots.clear();
}

// Loads a family's textures and selects the stored vinyl if it belongs to this family; otherwise
// it previews entry 0. The selection must be settled before the install button, painted mark, dots
// and arrows are set from it.
void GaragePaintShop::openVinylFamily(const std::string& family) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    g_.paintShop.destroyDots();
    const bool camouflage = family == "Camouflage";
    g_.TweenCamera(-130, -5, 0.2f, 1.1f, 9);
    currentFamily = family;
    // These two lists run in parallel and are filled together, only for textures that load. One
    // index therefore gives both the picture to preview and the name to store.
    currentTextureNames.clear();
    currentShowingTextures.clear();
    for (const std::string& path : Resources::list("Vinyls/" + family + "/"))
        if (auto tex = Resources::load<Texture>(path)) {
            currentTextureNames.push_back(lastSegment(path));
            currentShowingTextures.push_back(tex);
        }
    g_.currentTextureSelectingType = "Vinyls";
    t->transparency = 1;
    t->paintingType = "vinyl";
    if (!camouflage) {
        t->colorToSet = Color::white();
        G::show(g_.colorSetterParent, true);
        t->SetThumpPositions();
    }
    const int base = family == "Plain" ? 600 : 700;
    g_.currentCustomizationPrice = TheManager::paintPrice(static_cast<float>(base));
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    // A value no index can take, meaning the stored vinyl is not in this list. Without it, entry 0
    // could pass for the one already on the car.
    g_.currentArrayNumberToRemember = -1000;
    makeDots(static_cast<int>(currentTextureNames.size()));
    g_.currentArrayNumber = 0;
    // If the family matches but no name does, the index stays 0 and the remembered one -1000, so
    // install is offered. If the name is found at 3, both become 3 and the painted mark shows
    // instead.
    if (TheManager::currentVinylType == family) {
        for (size_t i = 0; i < currentTextureNames.size(); ++i)
            if (currentTextureNames[i] == TheManager::currentVinylID) {
                g_.currentArrayNumber = static_cast<int>(i);
                g_.currentArrayNumberToRemember = static_cast<int>(i);
            }
    } else {
        // Another family than the stored one is previewed straight away from entry 0, which has no
        // colour choice, so the picker is hidden.
        UpdateShowingTexture();
        G::show(g_.colorSetterParent, false);
    }
    // An empty family offers nothing to install.
    const bool onStored = g_.currentArrayNumber == g_.currentArrayNumberToRemember;
    showInstall(!onStored && !currentTextureNames.empty());
    G::show(g_.paintedSprite, onStored);
    G::show(g_.selectorDotsParent, true);
    placeDots(g_.currentArrayNumber);
    g_.currentCustomizationName = camouflage          ? "CAMOUFLAGE VINYLS"
                                  : family == "Plain" ? "PLAIN VINYLS"
                                                      : "COLORFUL VINYLS";
    G::setText(g_.installTextLabel, tr("油漆", "PAINT"));
    DisableSelectorArrow();
}

// Moves one step in currentDirection, then refreshes the preview before deciding between install
// and the painted mark. At either end only the arrow state is refreshed; index, sound and preview
// stay as they were.
void GaragePaintShop::SelectorArrow() {
    const int count = static_cast<int>(currentTextureNames.size());
    const int next = g_.currentArrayNumber + g_.currentDirection;
    if (next < 0 || next >= count) return DisableSelectorArrow();  // never outside the list
    g_.currentArrayNumber = next;
    g_.playClip(g_.clickAudioSource.get(), g_.visualSelectorClip, 1);
    moveDots(next);
    UpdateShowingTexture();
    const bool onStored = next == g_.currentArrayNumberToRemember;
    showInstall(!onStored);
    G::show(g_.paintedSprite, onStored);
    DisableSelectorArrow();
}

// Puts the selected texture on the main material and resets the colour for it. An index outside
// the list, as with an empty family, changes nothing.
void GaragePaintShop::UpdateShowingTexture() {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    const int i = g_.currentArrayNumber;
    if (!t || i < 0 || i >= static_cast<int>(currentShowingTextures.size())) return;
    G::show(g_.colorSetterParent, i > 0);
    if (TheManager::carMainMaterial)
        TheManager::carMainMaterial->setMainTexture(currentShowingTextures[static_cast<size_t>(i)]);
    // Entry 0 uses the car's stored body colour and has no picker; later entries start from white.
    // A colour picked for one vinyl is therefore dropped on stepping to the next.
    t->colorToSet = i > 0 ? Color::white() : Prefs::getColor(g_.currentCarID + "CurrentBodyColor");
    t->SetThumpPositions();
    t->ApplyColor();
}

// Enables both arrows, then switches off the one at the end of the list. With 5 entries, index 0
// disables up and index 4 disables down; an empty list disables both.
void GaragePaintShop::DisableSelectorArrow() {
    Button* up = g_.selectorUpArrow.get();
    Button* down = g_.selectorDownArrow.get();
    if (up) up->setInteractable(true);
    if (down) down->setInteractable(true);
    int count = 0;
    // The arrows serve two lists: rims on the parts page, vinyl textures elsewhere. Outside the
    // parts page the up arrow must already be active in the hierarchy, so show the selector before
    // calling this.
    if (g_.currentTuningType == "Parts")
        count = static_cast<int>(g_.wheelShop.rimIDs.size());
    else if (up && up->node()->activeInHierarchy())
        count = static_cast<int>(currentTextureNames.size());
    else
        return;
    if (down && g_.currentArrayNumber >= count - 1) down->setInteractable(false);
    if (up && g_.currentArrayNumber <= 0) up->setInteractable(false);
}

// Shared start of the LED and tint editors, which go straight to their controls instead of opening
// a second row of part buttons.
void GaragePaintShop::openColorMenu(const char* menu) {
    g_.currentTuningType = "Visual";
    showChildren("allVisualButtons", false);
    GarageNavigation::slideY(g_.visualButtonsPivot.get(), -200, 0.4f);
    g_.currentCustomizationMenu = menu;
}

void GaragePaintShop::OpenLeds() {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    openColorMenu("Leds");
    g_.TweenCamera(-130, -4, 0.2f, 1.1f, 5);
    t->paintingType = "carLed";
    t->materialToSet = TheManager::carLedMat;
    t->colorToSet = TheManager::carLedMat ? TheManager::carLedMat->color() : Color::white();
    G::show(g_.colorSetterParent, true);
    t->SetThumpPositions();
    g_.currentCustomizationPrice = TheManager::paintPrice(500);
    // The glow is switched on as a preview, even for a car without LEDs. UpdateCarLeds later sets
    // it from what was really stored.
    G::show(g_.carLedProjector, true);
    fadeShadowForLeds(g_.carKeeper.get());
    g_.currentCustomizationName = "LEDS";
    G::setText(g_.installTextLabel, tr("安装", "INSTALL"));
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    showInstall(true);
}

// Sets the glow from the prefs: the LED flag written by ApplyChanges and the pref under the bare
// car ID must both be 1. The stored colour is put back too, replacing one that was only previewed.
void GaragePaintShop::UpdateCarLeds() {
    const bool on = Prefs::getInt(g_.currentCarID + "CarLedEnabled") == 1 &&
                    Prefs::getInt(g_.currentCarID) == 1;
    G::show(g_.carLedProjector, on);
    if (!on) return;
    fadeShadowForLeds(g_.carKeeper.get());
    if (TheManager::carLedMat)
        TheManager::carLedMat->setColor(Prefs::getColor(g_.currentCarID + "CurrentCarLedColor"));
}

void GaragePaintShop::OpenWindowTint() {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    if (!t) return;
    openColorMenu("WindowTint");
    g_.TweenCamera(-130, -4, 0.5f, 0.6f, 9);
    t->paintingType = "windows";
    // The stored alpha is the tint strength. An alpha of 0.5 puts the slider at 0.55, shown as "%
    // 55", and TintChanged turns 0.55 back into 0.5.
    const Color stored = Prefs::getColor(g_.currentCarID + "CurrentWindowColor");
    // The slider shows the stored tint; the edit starts from it (so opening never darkens).
    if (Slider* s = g_.tintSlider.get()) s->setValue(stored.a * 1.1f, false);
    t->transparency = stored.a;
    t->colorToSet = stored;
    G::show(g_.colorSetterParent, true);
    t->SetThumpPositions();
    if (Slider* s = g_.tintSlider.get()) {
        s->node()->setActive(true);
        G::setText(g_.transparencyPercentage, "% " + std::to_string(roundToInt(s->value() * 100)));
    }
    g_.currentCustomizationPrice = TheManager::paintPrice(200);
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    g_.currentCustomizationName = "WINDOW TINT";
    G::setText(g_.installTextLabel, tr("应用", "APPLY"));
    showInstall(true);
}

// Asks before buying. An empty name means no edit has been chosen; cash equal to the price is
// enough to go on.
void GaragePaintShop::ConfirmationAskCustomization() {
    if (g_.currentCustomizationName.empty()) return;
    if (Prefs::getInt("Cash") < g_.currentCustomizationPrice) return g_.NotEnoughCash();
    g_.openDialog(G::Pending::Customization, g_.currentCustomizationPrice,
                  g_.currentCustomizationName, false);
    g_.SetActiveAllButtons(false);
}

// Expects the setter to exist; ApplyChanges checks that first. The keys use TheManager's car ID
// while the openers read with the garage's, so both must name the same car.
void GaragePaintShop::storeColorEdit(const char* part, bool fromSwatch) {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    const std::string id = TheManager::currentCarID + "Current" + part;
    Prefs::setColor(id + "Color", fromSwatch ? t->colorToSet : t->rgb());
    Prefs::setFloat(id + "Softness", t->softness);
    Prefs::setFloat(id + "Metallic", t->metallic);
}

void GaragePaintShop::ApplyChanges() {
    TuningColorSetter* t = g_.tuningColorSetter.get();
    // A reference, not a copy: it follows the garage's field, so the name must not change until
    // the matching below is done.
    const std::string& name = g_.currentCustomizationName;
    // Only the change the dialog was opened for, at the price it showed, and only a change
    // that is stored is charged.
    if (!t || g_.pending != G::Pending::Customization || g_.pendingItem != name) return;
    const int price = g_.pendingPrice;
    const int cash = Prefs::getInt("Cash");
    // Cash is read and checked again here, since the earlier check was made when the dialog opened
    // and the balance may have changed since.
    if (cash < price) return g_.NotEnoughCash();
    // Set only by a branch that has written the edit; it decides further down whether any money is
    // taken.
    bool stored = false;
    bool installClip = false;
    const std::string id = TheManager::currentCarID;
    // The parts page sells the same rims and stance as the customisation page.
    if (g_.currentMenu == "Visual" || g_.currentMenu == "Parts") {
        for (const StoredEdit& e : kEdits)
            if (name == e.name) {
                storeColorEdit(e.part, e.metal);
                stored = true;
            }
        if (name == "WINDOW TINT") {
            Prefs::setColor(id + "CurrentWindowColor", t->rgb());
            stored = true;
        } else if (name == "LEDS") {
            Prefs::setColor(id + "CurrentCarLedColor", t->rgb());
            Prefs::setInt(id + "CarLedEnabled", 1);
            stored = installClip = true;
        } else if (name == "CAMOUFLAGE VINYLS" || name == "PLAIN VINYLS" ||
                   name == "COLORFUL VINYLS") {
            // The index is checked again before it is used, so an empty family stores nothing and
            // costs nothing.
            const int i = g_.currentArrayNumber;
            if (i >= 0 && i < static_cast<int>(currentTextureNames.size())) {
                Prefs::setString(id + "CurrentVinylType", currentFamily);
                Prefs::setString(id + "CurrentVinylName",
                                 currentTextureNames[static_cast<size_t>(i)]);
                // Entry 0 is saved with white, not the body colour that UpdateShowingTexture
                // loaded for its preview.
                Prefs::setColor(id + "CurrentVinylColor", i > 0 ? t->rgb() : Color::white());
                TheManager::GetCurrentCarValues(true);
                stored = true;
            }
        } else if (name == "RIMS") {
            g_.wheelShop.storeRims();
            stored = installClip = true;
        } else if (name == "TUNING STANCE") {
            g_.wheelShop.storeStance();
            stored = installClip = true;
        }
    }
    // Leaves before the charge, so an unknown name or a page that sells nothing here costs no
    // cash.
    if (!stored) return;
    // The price is widened to 64 bits before the minus sign, so negating it can't overflow. Cash
    // of 5000 and a price of 600 leave 4400.
    Prefs::setInt("Cash", saturatingAdd(cash, -static_cast<int64_t>(price)));
    if (installClip)
        g_.playInstallClip(0.7f);
    else
        g_.playClip(g_.effectAudioSource.get(), g_.visualPaintClip, 1);
    // Once cleared, a second confirmation fails the check at the top of this method, so one dialog
    // is charged once.
    g_.pending = G::Pending::None;
    g_.UpdateMainLabels();
    g_.navigation.BackButton();
}

// Puts the stock look on the live materials without touching the prefs, so stored edits remain.
// Materials that are not set are skipped.
void GaragePaintShop::UpdateMaterials() {
    StockCarProperties* s = g_.scp.get();
    if (!s) return;
    // The multiplier scales the body gloss, which the calipers share: 0.9 * 0.8 gives 0.72. The
    // rims below use their own softness and metallic values unscaled.
    const float gloss = TheManager::softnessMultiplier * s->stockBodySoftness;
    for (Material* m : {TheManager::carMainMaterial.get(), TheManager::hoodMat.get(),
                        TheManager::roofMat.get(), TheManager::spoilerMat.get()}) {
        if (!m) continue;
        m->setColor(s->stockColor);
        m->setFloat("_Glossiness", gloss);
        m->setFloat("_Metallic", 0);
    }
    if (Material* m = TheManager::carMainMaterial.get())
        m->setMainTexture(Resources::load<Texture>("Vinyls/Plain/000"));
    if (Material* c = TheManager::caliperMat.get()) {
        c->setColor(s->stockCaliperColor);
        c->setFloat("_Glossiness", gloss);
        c->setFloat("_Metallic", 0);
    }
    if (Material* r = TheManager::rimMat.get()) {
        r->setColor(s->stockRimColor);
        r->setFloat("_Glossiness", s->stockRimSoftness);
        r->setFloat("_Metallic", s->stockRimMetallic);
    }
    // The side and back glass has its own material, so both need the stock colour or the windows
    // would differ.
    if (TheManager::windowMat) TheManager::windowMat->setColor(s->stockWindowColor);
    if (TheManager::sideBackWindowMat) TheManager::sideBackWindowMat->setColor(s->stockWindowColor);
}

}  // namespace mc
