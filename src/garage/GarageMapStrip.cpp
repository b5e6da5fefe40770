// GarageMapStrip: building the strip, selection, unlocking and starting a map.
#include "garage/GarageMapStrip.h"
#include <algorithm>
#include <cmath>
#include "garage/MainGarageManager.h"
#include "garage/MapKeeper.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Texture.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Widget.h"
#include "profile/SceneLoaderManager.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {
using G = MainGarageManager;
// Builds one card per map resource, then treats the card nearest the strip's centre as the current
// one, on which the arrows, unlocking and starting act. currentMapArrayNo indexes mapParents and
// mapKeepers alike, so the two lists must grow together. The regular selection update derives that
// index from the scroll position, while an arrow click changes it first and then scrolls. Buying
// takes two steps: UnlockMap checks and opens a dialog, and UnlockMapYes charges for the pending
// item.
constexpr float kCardPitch = 400;  // card width plus spacing in the layout, canvas units
}  // namespace

// Gives 1 up to 0.25 units from the centre and falls to 1 / 1.8, about 0.56, from 1.25 units
// outwards. A neighbour at 1.35 gives 2.35 / 1.25 = 1.88, which is clamped to 1.8, so it already
// has the smallest size.
float GarageMapStrip::cardScale(float x) {
    return 1.0f / std::clamp((std::fabs(x) + 1) / 1.25f, 1.0f, 1.8f);
}

// Used both while building and after a purchase, so a freshly bought card looks like one that was
// owned from the start. The stored distance is multiplied by the unit factor, and the unit's name
// goes into a label of its own.
void GarageMapStrip::fillUnlocked(MapKeeper& k) {
    k.unlocked = true;
    G::show(k.unlockedParent, true);
    G::show(k.lockedParent, false);
    G::setText(k.bestScoreLabel, formatN0(Prefs::getInt("Map" + k.mapID + "BestScore")));
    G::setText(k.totalDriftLabel, formatN0(Prefs::getFloat("Map" + k.mapID + "TotalDrift") *
                                           TheManager::mileMultiplier));
    G::setText(k.totalDriftKMLabel, TheManager::currentDistanceUnit);
}

void GarageMapStrip::build() {
    if (built) return;
    ScrollStrip* strip = g_.mapScroll.get();
    const Node* card = g_.mapMenuObject.get();
    Widget* content = strip ? strip->content.get() : nullptr;
    if (!strip || !card || !content) return;
    // Set only once the strip, the card and the content are at hand, so a call that came too early
    // can be repeated.
    built = true;
    int i = 0;
    for (const std::string& path : Resources::list("MapObjects/")) {
        const Node* t = Resources::loadTemplate(path);
        const MapKeeper* data = t ? t->getComponent<MapKeeper>() : nullptr;
        // A template without map data is skipped before i advances, which keeps i equal to the
        // card's index in both lists.
        if (!data) continue;
        Node* c = instantiate(card, content->node());
        c->setActive(true);
        c->setName("MapCard" + t->name());
        MapKeeper* k = c->getComponent<MapKeeper>();
        if (!k) k = c->addComponent<MapKeeper>();
        k->mapID = t->name();
        k->mapTitle = data->mapTitle;
        k->mapPrice = data->mapPrice;
        k->mapSceneName = data->mapSceneName;
        G::setText(k->titleLabel, k->mapTitle);
        G::setText(k->costLabel, formatN0(k->mapPrice));
        if (Image* img = k->mapTexture.get())
            img->setTexture(Resources::load<Texture>("MapTextures/" + k->mapID));
        // Map 010 is open without a stored purchase; another map is open only when its key holds
        // 1.
        if (Prefs::getInt("Map" + k->mapID) != 1 && k->mapID != "010") {
            k->unlocked = false;
            G::show(k->lockedParent, true);
            G::show(k->unlockedParent, false);
        } else {
            fillUnlocked(*k);
        }
        mapParents.push_back(c);
        mapKeepers.push_back(k);
        // The map started last becomes the card to centre on; without a match the index keeps its
        // value, 0 on a fresh strip.
        if (Prefs::getString("LastMap") == k->mapID) currentMapArrayNo = i;
        ++i;
    }
    strip->arrange();
    strip->setMomentum(0);
    g_.startCoroutine(UiCenterMap());
    G::show(g_.mapMenuPivot, false);
}

Coroutine GarageMapStrip::UiCenterMap() {
    // The selection follows the strip every frame, so the card to centre on is taken now, before
    // the frame in which the strip still stands on its first card.
    const int target = currentMapArrayNo;
    co_await next_frame();
    currentMapArrayNo = target;
    centerOn(target, false);
    co_await real_seconds(0.1f);
    if (ScrollStrip* s = g_.mapScroll.get()) s->momentumAmount = 6;
}

void GarageMapStrip::centerOn(int index, bool animate) {
    ScrollStrip* s = g_.mapScroll.get();
    if (!s || index < 0 || index >= static_cast<int>(mapParents.size())) return;
    s->centerOn(mapParents[static_cast<size_t>(index)].get(), animate);
}

void GarageMapStrip::updateSelection() {
    ScrollStrip* s = g_.mapScroll.get();
    if (!s || mapParents.empty()) return;
    float p = 0;
    int n = currentMapArrayNo;
    for (size_t i = 0; i < mapParents.size(); ++i) {
        Node* c = mapParents[i].get();
        if (!c) continue;
        // Neighbouring cards stand 1.35 map units apart (one card pitch of the strip).
        const float x = s->offsetFromCenter(c) / kCardPitch * 1.35f;
        // A card 100 canvas units off the centre has x = 0.34 and a scale of about 0.93.
        const float scale = cardScale(x);
        c->transform().setLocalScale({scale, scale, 1});
        // The scale doubles as the measure of nearness; the strict comparison gives a tie to the
        // lower index.
        if (scale > p) {
            p = scale;
            n = static_cast<int>(i);
        }
    }
    currentMapArrayNo = n;
    MapKeeper* k = mapKeepers[static_cast<size_t>(n)].get();
    if (Button* b = g_.nextMapButton.get()) b->setInteractable(k && k->unlocked);
    showUnlockButton(k && k->unlocked);
    SetActiveMapArrows();
}

void GarageMapStrip::showUnlockButton(bool owned) {
    Button* b = g_.unlockMapButton.get();
    if (!b) return;
    // An open map is already the player's: the button reads as owned and takes no click.
    b->setInteractable(!owned);
    // The caption may sit on a child called Label or on the button's own node.
    Node* caption = b->node()->find("Label");
    if (Label* l = (caption ? caption : b->node())->getComponent<Label>())
        l->setText(owned ? LanguageManager::pick("已解锁", "UNLOCKED")
                         : LanguageManager::pick("解锁", "UNLOCK"));
}

// An arrow is enabled only while there is a card on its side. With no cards, last is -1 and the
// index 0, so both are disabled.
void GarageMapStrip::SetActiveMapArrows() {
    const int last = static_cast<int>(mapParents.size()) - 1;
    if (Button* r = g_.rightMapArrow.get()) r->setInteractable(currentMapArrayNo < last);
    if (Button* l = g_.leftMapArrow.get()) l->setInteractable(currentMapArrayNo > 0);
}

void GarageMapStrip::ClickedMapArrowRight() {
    if (currentMapArrayNo < static_cast<int>(mapParents.size()) - 1)
        centerOn(++currentMapArrayNo, true);
    SetActiveMapArrows();
}

void GarageMapStrip::ClickedMapArrowLeft() {
    if (currentMapArrayNo > 0) centerOn(--currentMapArrayNo, true);
    SetActiveMapArrows();
}

void GarageMapStrip::UnlockMap() {
    const int i = currentMapArrayNo;
    // Index 0 is turned away along with the values out of range, so the first card cannot be
    // bought here.
    if (i <= 0 || i >= static_cast<int>(mapKeepers.size())) return;
    MapKeeper* k = mapKeepers[static_cast<size_t>(i)].get();
    if (!k || k->unlocked || Prefs::getInt("Map" + k->mapID) == 1) return;
    g_.currentPrice = k->mapPrice;
    if (Prefs::getInt("Cash") < g_.currentPrice) return g_.NotEnoughCash();
    g_.openDialog(G::Pending::Map, k->mapPrice, k->mapID, false);
}

// Finds the map by the pending id instead of the current index, because the selection follows the
// strip and may have moved since the dialog opened. Cash is compared again with the pending price
// before anything is stored.
void GarageMapStrip::UnlockMapYes() {
    MapKeeper* k = nullptr;
    for (auto& h : mapKeepers)
        if (MapKeeper* m = h.get(); m && m->mapID == g_.pendingItem) k = m;
    if (!k || k->unlocked) return;
    const int cash = Prefs::getInt("Cash");
    if (cash < g_.pendingPrice) return g_.NotEnoughCash();
    // The price is widened to 64 bits before it is negated, so the negation cannot overflow.
    Prefs::setInt("Cash", saturatingAdd(cash, -static_cast<int64_t>(g_.pendingPrice)));
    Prefs::setInt("Map" + k->mapID, 1);
    fillUnlocked(*k);
    if (Button* b = g_.nextMapButton.get()) b->setInteractable(true);
    showUnlockButton(true);
    G::celebrate(g_.mapUnlockedParent.get(), g_.mapUnlockedPivot.get(),
                 g_.mapUnlockedBackground.get(), g_.mapUnlockedVortex.get());
}

void GarageMapStrip::SelectMap() {
    const int i = currentMapArrayNo;
    if (i < 0 || i >= static_cast<int>(mapKeepers.size())) return;
    MapKeeper* k = mapKeepers[static_cast<size_t>(i)].get();
    if (!k || !k->unlocked) return;
    // build reads this key to choose the card it centres on.
    Prefs::setString("LastMap", k->mapID);
    TheManager::currentMapID = k->mapID;
    g_.ChangeTitle(LanguageManager::pick("开始", "START"));
    g_.startCoroutine(SelectMapCoroutine(k->mapSceneName));
}

// Takes the name by value, so the coroutine holds its own copy across the wait even if the card
// goes away. The name must be in the static field before the loader scene is requested.
Coroutine GarageMapStrip::SelectMapCoroutine(std::string sceneName) {
    if (Node* f = g_.fadeClose.get()) {
        TheManager::AlphaTweener(f);
        f->setActive(true);
    }
    co_await seconds(0.3f);
    SceneLoaderManager::sceneNameToLoad = sceneName;
    SceneManager::load("SceneLoader");
}

}  // namespace mc
