// GarageWheelShop: rim previews, rim size and tyres, stance, storing and closing.
#include "garage/GarageWheelShop.h"
#include "garage/GarageNavigation.h"
#include "garage/MainGarageManager.h"
#include "garage/RimThumbnail.h"
#include "platform/core/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Tween.h"
#include "garage/TuningStanceSetter.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/PartKeeperSimple.h"
#include "profile/PartProperties.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {

using G = MainGarageManager;
// The index is the rim size level: level 0 is "070" and level 6 is "010", so the number falls as
// the rim grows. Both lookups below, the limits 0 and 6 of the size buttons and the slider step
// rely on these seven entries.
const char* const kTireSizes[7] = {"070", "060", "050", "040", "030", "020", "010"};

}  // namespace

// A level outside 0 to 6 gives "040", which is level 3, the same middle size that
// getRimSizeLevel() falls back to for an unknown ID.
std::string GarageWheelShop::getTireSizeID(int level) {
    return level >= 0 && level <= 6 ? kTireSizes[level] : "040";
}

int GarageWheelShop::getRimSizeLevel(const std::string& id) {
    for (int i = 0; i < 7; ++i)
        if (id == kTireSizes[i]) return i;
    return 3;
}

// Clears the local position and rotation so that the copy sits exactly on its anchor, whatever
// offset the template had.
Node* GarageWheelShop::makeAt(const Node* tmpl, Node* anchor, bool right) {
    Node* n = instantiate(tmpl, anchor);
    n->transform().setLocalPosition({});
    // The right-hand anchors are already turned half a circle; the copies sit square in them.
    (void)right;
    n->transform().setLocalEulerAngles({});
    return n;
}

// The templates, IDs and prices are loaded on the first call and kept; one index serves all three
// lists. The preview nodes are made anew each time, and assign() only drops the old handles, so
// destroyPreviews() has to run first or the earlier nodes would stay on the bike.
void GarageWheelShop::InstantiateRims() {
    if (showingRims.empty())
        for (const std::string& path : Resources::list("Wheels/Rims/"))
            if (const Node* t = Resources::loadTemplate(path)) {
                const PartProperties* p = t->getComponent<PartProperties>();
                showingRims.push_back(const_cast<Node*>(t));
                rimIDs.push_back(p ? p->partNo : std::string());
                // A template without PartProperties still adds an ID and a price, which keeps the
                // lists the same length.
                rimPrices.push_back(p ? p->price : 0);
            }
    PartKeeperSimple* parts = g_.currentPartKeeper.get();
    previewRims.assign(showingRims.size(), {});
    // Without a part keeper there are no anchors. The ID and price lists are already filled, so
    // stepping through the rims still works, with no models on the bike.
    if (!parts) return;
    for (size_t i = 0; i < showingRims.size(); ++i)
        for (size_t k = 0; k < parts->wheelPositions.size() && k < 4; ++k) {
            Node* anchor = parts->wheelPositions[k].get();
            const Node* t = showingRims[i].get();
            if (!anchor || !t) continue;
            Node* r = makeAt(t, anchor, k == 1 || k == 3);
            // Every model is built up front and switched on or off later. At first just the model
            // whose ID matches the current rim is visible.
            r->setActive(rimIDs[i] == TheManager::currentRimID);
            previewRims[i].push_back(r);
        }
}

// Unlike the rims, the tyre list is read again on each call. An ID and a preview entry are added
// together, even when there is no anchor to hang a tyre on, because SetRimSize() uses one index
// for both lists.
void GarageWheelShop::InstantiateTires() {
    TheManager::currentTireType = "Standard";
    PartKeeperSimple* parts = g_.currentPartKeeper.get();
    tireIDs.clear();
    previewTires.clear();
    StockCarProperties* s = g_.scp.get();
    for (const std::string& path : Resources::list("Wheels/Tires/Standard/")) {
        const Node* t = Resources::loadTemplate(path);
        if (!t) continue;
        const PartProperties* p = t->getComponent<PartProperties>();
        tireIDs.push_back(p ? p->partNo : std::string());
        previewTires.emplace_back();
        for (size_t k = 0; parts && k < parts->wheelPositions.size() && k < 4; ++k)
            if (Node* anchor = parts->wheelPositions[k].get())
                previewTires.back().push_back(makeAt(t, anchor, k == 1 || k == 3));
        (void)s;
    }
}

// Opens the rims editor. The order matters: old previews go, rims and tyres are built, and only
// then is the size set, since SetRimSize() works on the preview nodes that exist at that moment.
void GarageWheelShop::OpenRims() {
    StockCarProperties* s = g_.scp.get();
    if (!s) return;
    g_.currentTuningType = "Parts";
    rimEditing = true;
    g_.currentCustomizationMenu = "Rims";
    G::show(g_.selectorDotsParent, true);
    G::show(g_.rimSizeSetterParent, true);
    g_.TweenCamera(-130, -4.5f, 0.2f, 0, 5);
    if (Node* n = Node::findByName("allVisualButtons"))
        for (Node* c : n->children()) c->setActive(false);
    destroyPreviews();
    InstantiateRims();
    InstantiateTires();
    TheManager::currentTireSizeID = s->stockTireSizeID;
    SetRimSize(s->stockTireSizeID);
    // The level is derived from the ID, so "050" gives level 2. The slider and the two size
    // buttons read this level and therefore follow it.
    currentRimSizeLevel = getRimSizeLevel(s->stockTireSizeID);
    SetRimSizeSlider();
    SetActiveRimSizeButtons();
    // The bike's own wheel parts give way to the previews.
    for (int k = 0; k < 4; ++k) {
        if (Node* t = s->tiresFirst[k].get()) t->setActive(false);
        if (Node* r = s->rimsFirst[k].get()) r->setActive(false);
    }
    if (PartKeeperSimple* parts = g_.currentPartKeeper.get())
        for (auto& a : parts->wheelPositions)
            if (Node* anchor = a.get())
                for (const char* stock : {"StockRim", "StockTire"})
                    if (Node* n = anchor->find(stock)) n->setActive(false);
    // The dots are made before the pictures because showRimPictures() draws into the dots that are
    // already there.
    g_.paintShop.makeDots(static_cast<int>(rimIDs.size()));
    showRimPictures();
    // An unmatched stored rim opens at the first.
    g_.currentArrayNumber = 0;
    for (size_t i = 0; i < rimIDs.size(); ++i)
        if (rimIDs[i] == TheManager::currentRimID) g_.currentArrayNumber = static_cast<int>(i);
    UpdateShowingRim();
    g_.paintShop.placeDots(g_.currentArrayNumber);
    GarageNavigation::slideY(g_.visualButtonsPivot.get(), -200, 0.5f);
    // With an empty rim list the index stays 0, and the bounds check gives a price of 0 instead of
    // reading past the end.
    const int i = g_.currentArrayNumber;
    g_.currentCustomizationPrice =
        i < static_cast<int>(rimPrices.size()) ? rimPrices[static_cast<size_t>(i)] : 0;
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    g_.paintShop.showInstall(!rimIDs.empty());
    g_.paintShop.DisableSelectorArrow();
    G::setText(g_.installTextLabel, LanguageManager::pick("安装", "INSTALL"));
    g_.currentCustomizationName = "RIMS";
}

void GarageWheelShop::showRimPictures() {
    // Each entry of the list shows its own rim, drawn in the bike's rim colour.
    const Material* mat = TheManager::rimMat.get();
    const Color color = mat ? mat->color() : Color::white();
    // The pictures are drawn again only when the number of rims or the rim colour has changed.
    // Opening the editor again with the same colour reuses them.
    if (rimPictures.size() != showingRims.size() || rimPictureColor != color) {
        rimPictures.clear();
        for (const Handle<Node>& t : showingRims)
            rimPictures.push_back(RimThumbnail::draw(t.get(), color));
        rimPictureColor = color;
    }
    // Stops at the shorter of the two lists, and a dot without an inner image or a picture is
    // passed over.
    for (size_t i = 0; i < g_.selectorDots.size() && i < rimPictures.size(); ++i) {
        Node* dot = g_.selectorDots[i].get();
        Node* inner = dot ? dot->find("selectorDotInner") : nullptr;
        Image* img = inner ? inner->getComponent<Image>() : nullptr;
        if (!img || !rimPictures[i]) continue;
        img->setTexture(rimPictures[i]);
        img->color = Color::white();
        img->setSize({40, 40});
        if (Image* frame = dot->getComponent<Image>()) frame->color = Color::hex(0x1F2B3A);
    }
}

// Moves one step in currentDirection. A step past either end changes neither the selection nor the
// price and just switches the selector arrow off. The check also keeps the price lookup below
// within its list.
void GarageWheelShop::SelectorArrow() {
    const int next = g_.currentArrayNumber + g_.currentDirection;
    if (next < 0 || next >= static_cast<int>(rimIDs.size()))
        return g_.paintShop.DisableSelectorArrow();
    g_.currentArrayNumber = next;
    g_.playClip(g_.clickAudioSource.get(), g_.bodyPartsSelectorClip, 0.6f);
    g_.paintShop.moveDots(next);
    UpdateShowingRim();
    g_.currentCustomizationPrice = rimPrices[static_cast<size_t>(next)];
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    g_.paintShop.showInstall(true);
    G::show(g_.installedSprite, false);
    g_.paintShop.DisableSelectorArrow();
}

// Shows the chosen model on all its wheels and hides the others. Since no node is created or
// destroyed, stepping through the list stays cheap.
void GarageWheelShop::UpdateShowingRim() {
    for (size_t i = 0; i < previewRims.size(); ++i)
        for (auto& r : previewRims[i])
            if (Node* n = r.get()) n->setActive(static_cast<int>(i) == g_.currentArrayNumber);
}

// The level is changed first because the slider, the size ID and the button states are all worked
// out from it. At level 6 it stays at 6.
void GarageWheelShop::LargerRimButton() {
    currentRimSizeLevel = std::min(6, currentRimSizeLevel + 1);
    SetRimSizeSlider();
    SetRimSize(getTireSizeID(currentRimSizeLevel));
    G::show(g_.customizationCostParent, true);
    SetActiveRimSizeButtons();
}

void GarageWheelShop::SmallerRimButton() {
    currentRimSizeLevel = std::max(0, currentRimSizeLevel - 1);
    SetRimSizeSlider();
    SetRimSize(getTireSizeID(currentRimSizeLevel));
    G::show(g_.customizationCostParent, true);
    SetActiveRimSizeButtons();
}

void GarageWheelShop::SetRimSizeSlider() {
    // One level is about a sixth of the bar: level 3 gives roughly 0.5 and level 6 roughly 1.
    if (Slider* s = g_.rimSizeBar.get()) s->setValue(currentRimSizeLevel * 0.166666f, false);
}

// At either end of the range the button that would lead past it is switched off.
void GarageWheelShop::SetActiveRimSizeButtons() {
    if (Button* l = g_.largerRimButton.get()) l->setInteractable(currentRimSizeLevel < 6);
    if (Button* s = g_.smallerRimButton.get()) s->setInteractable(currentRimSizeLevel > 0);
}

// Previews a size without storing it; the choice waits in selectedTireSizeID until storeRims()
// writes it. Tyres whose ID matches are shown, so a size with no matching tyre model leaves the
// preview without tyres.
void GarageWheelShop::SetRimSize(const std::string& tireSizeID) {
    selectedTireSizeID = tireSizeID;
    for (size_t i = 0; i < previewTires.size(); ++i)
        for (auto& t : previewTires[i])
            if (Node* n = t.get()) n->setActive(tireIDs[i] == tireSizeID);
    const float s = TheManager::CurrentRimSize(tireSizeID);
    // Only y and z are scaled and x stays at 1. Hidden models are scaled too, so a rim reached
    // later with the arrows already has the right size.
    for (auto& model : previewRims)
        for (auto& r : model)
            if (Node* n = r.get()) n->transform().setLocalScale({1, s, s});
}

// Writes the previewed rim and size both to the preferences and to TheManager, so the running
// garage and the next load agree. An index outside the list, as with no rims at all, stores
// nothing.
void GarageWheelShop::storeRims() {
    const int i = g_.currentArrayNumber;
    if (i < 0 || i >= static_cast<int>(rimIDs.size())) return;
    TheManager::currentRimID = rimIDs[static_cast<size_t>(i)];
    Prefs::setString(TheManager::currentCarID + "CurrentRimID", TheManager::currentRimID);
    Prefs::setString(TheManager::currentCarID + "CurrentTireSizeID", selectedTireSizeID);
    TheManager::currentTireSizeID = selectedTireSizeID;
}

void GarageWheelShop::OpenTuningStance() {
    g_.currentTuningType = "Parts";
    g_.scp = g_.shownStock();
    g_.currentCustomizationMenu = "TuningStance";
    g_.TweenCamera(-140, -4.5f, 0.2f, 0, 5);
    if (Node* n = Node::findByName("allVisualButtons"))
        for (Node* c : n->children()) c->setActive(false);
    if (VehicleController* vc = TheManager::drv_controller.get()) vc->steerInput = 0;
    // The stock wheel positions of this bike are handed to TheManager before the sliders are
    // updated.
    if (StockCarProperties* s = g_.scp.get()) {
        TheManager::stockFrontPositionX = s->stockFrontPositionX;
        TheManager::stockRearPositionX = s->stockRearPositionX;
    }
    if (TuningStanceSetter* t = g_.tuningStanceSetter.get()) t->UpdateSliders();
    G::show(g_.tuningStanceParent, true);
    GarageNavigation::slideY(g_.visualButtonsPivot.get(), -200, 0.5f);
    G::setText(g_.installTextLabel, LanguageManager::pick("安装", "INSTALL"));
    g_.currentCustomizationName = "TUNING STANCE";
    // Stance has no part list to take a price from, so a base of 300 is turned into the price by
    // partPrice().
    g_.currentCustomizationPrice = TheManager::partPrice(300);
    G::setText(g_.customizationCostLabel, formatN0(g_.currentCustomizationPrice));
    g_.paintShop.showInstall(true);
}

void GarageWheelShop::storeStance() {
    TuningStanceSetter* t = g_.tuningStanceSetter.get();
    if (!t) return;
    const std::string id = g_.currentCarID;
    if (Slider* c = t->camberSlider.get())
        Prefs::setFloat(id + "CurrentCamberValue", c->value() * t->camberMultiplier);
    if (Slider* h = t->heightSlider.get())
        Prefs::setFloat(id + "CurrentSuspensionHeightValue", h->value() / 5 + 0.02f);
}

// Destroys just the copies on the bike. The templates in showingRims stay, since InstantiateRims()
// copies from them again the next time. The handles are cleared after the nodes they lead to are
// gone.
void GarageWheelShop::destroyPreviews() {
    for (auto& model : previewRims)
        for (auto& r : model)
            if (Node* n = r.get()) destroy(n);
    for (auto& model : previewTires)
        for (auto& t : model)
            if (Node* n = t.get()) destroy(n);
    previewRims.clear();
    previewTires.clear();
}

// The previews are removed before the bike's rims return, because both hang on the same wheels.
// This runs whether or not storeRims() was called.
void GarageWheelShop::closeRims() {
    rimEditing = false;
    G::show(g_.customizationCostParent, false);
    G::show(g_.rimSizeSetterParent, false);
    destroyPreviews();
    // The stored rims go back on the bike.
    if (StockCarProperties* s = g_.scp.get()) {
        // The car's values are refreshed before the rims are placed.
        TheManager::GetCurrentCarValues(true);
        g_.showroom.InstantiateCurrentRims(g_.currentCarNumber, *s);
    }
}

// Takes the suspension from the preferences and not from the sliders. After storeStance() that is
// the new stance; without it, the one stored before, which undoes the preview.
void GarageWheelShop::closeStance() {
    const std::string id = g_.currentCarID;
    TheManager::SetSuspension(Prefs::getFloat(id + "CurrentCamberValue"),
                              Prefs::getFloat(id + "CurrentSuspensionHeightValue"));
    if (VehicleController* vc = TheManager::drv_controller.get()) vc->steerInput = 0;
}

}  // namespace mc
