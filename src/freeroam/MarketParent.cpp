/*
 * Keeps a single market object alive across scene loads, reached through the shared handle
 * TheManager::marketParent. Opening creates the object if needed, so callers need no set-up call
 * first, while closing and the open check only look at what exists.
 */
#include "freeroam/MarketParent.h"
#include "freeroam/ShopManager.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "profile/TheManager.h"

namespace mc {

void MarketParent::awake() {
    node()->setPersistent(true);
    TheManager::marketParent = node();
}

Node* MarketParent::ensure() {
    // An object already marked for destruction counts as gone and is replaced.
    if (Node* m = TheManager::marketParent.get(); m && !m->destroyRequested()) return m;
    const Node* t = Resources::loadTemplate("UI/Market");
    if (!t) return nullptr;
    Node* m = instantiate(t);
    m->setName("MarketParent");
    if (!m->getComponent<MarketParent>()) m->addComponent<MarketParent>();
    m->setPersistent(true);
    TheManager::marketParent = m;
    m->setActive(false);
    return m;
}

ShopManager* MarketParent::open() {
    Node* m = ensure();
    if (!m) return nullptr;
    m->setActive(true);
    auto* shop = m->getComponentInChildren<ShopManager>(true);
    if (shop) {
        // Needed on each opening because close() switches the backdrop off separately from the
        // market object.
        if (Node* back = shop->background.get()) back->setActive(true);
        shop->SetWalletValues();
    }
    return shop;
}

void MarketParent::close() {
    Node* m = TheManager::marketParent.get();
    if (!m) return;
    if (auto* shop = m->getComponentInChildren<ShopManager>(true))
        if (Node* back = shop->background.get()) {
            back->setActive(false);
            // A backdrop moved under another parent is brought back, so it stays with the
            // persistent market instead of depending on that parent's lifetime.
            if (back->parent() != m) back->setParent(m, false);
        }
    m->setActive(false);
}

bool MarketParent::isOpen() {
    Node* m = TheManager::marketParent.get();
    return m && m->activeSelf();
}

}  // namespace mc
