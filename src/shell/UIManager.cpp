// UIManager: panel creation, show, get and hide.
#include "shell/UIManager.h"
#include "shell/PanelManagerOperations.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc {

// Keeps one panel per type name under a shared canvas, with panelDic mapping the name to a handle.
// Showing reuses a live panel or creates one, getting creates it hidden, and hiding lets the panel
// finish before its node is destroyed. A handle whose panel has gone reads as null and counts as
// no panel, so the next request builds a new one.
UIManager& UIManager::Instance() {
    static UIManager manager;
    return manager;
}

Node* UIManager::canvas() {
    if (Node* c = canvasTrans.get()) return c;
    // First use, or the canvas was lost (a full engine reset): create it again.
    if (const Node* t = Resources::loadTemplate("UI/Canvas")) {
        Node* c = instantiate(t);
        c->setName("Canvas");
        // Panels outlive a scene change with their canvas: StartPanel loads "MainScene" first and
        // hides itself afterwards.
        c->setPersistent(true);
        c->addComponent<PanelManagerOperations>();
        canvasTrans = c;
    }
    return canvasTrans.get();
}

BasePanel* UIManager::livePanel(const std::string& type) const {
    auto it = panelDic.find(type);
    return it == panelDic.end() ? nullptr : it->second.get();
}

// One name serves as template path, node name and component type, so "UI/SignPanel" must carry a
// component called SignPanel. Otherwise the new node is destroyed and null is returned.
BasePanel* UIManager::createPanel(const std::string& type) {
    Node* parent = canvas();
    const Node* t = Resources::loadTemplate("UI/" + type);
    if (!t || !parent) return nullptr;
    Node* n = instantiate(t, parent);
    n->setName(type);
    auto* panel = dynamic_cast<BasePanel*>(n->getComponentByTypeName(type));
    if (!panel) {
        Log::missing("panel component " + type);
        destroy(n);
        return nullptr;
    }
    panelDic[type] = panel;
    return panel;
}

BasePanel* UIManager::showPanel(const std::string& type) {
    BasePanel* panel = livePanel(type);
    if (panel)
        Log::debug("显示");
    else
        panel = createPanel(type);
    if (panel) panel->ShowPanel();
    return panel;
}

BasePanel* UIManager::getPanel(const std::string& type) {
    if (BasePanel* p = livePanel(type)) return p;
    BasePanel* panel = createPanel(type);
    if (!panel) return nullptr;
    // Places the new panel last among the canvas's children, then hides it, so that fetching a
    // panel does not display it.
    panel->node()->setSiblingIndex(panel->node()->parent()->childCount() - 1);
    panel->node()->setActive(false);
    return panel;
}

void UIManager::hidePanel(const std::string& type) {
    BasePanel* panel = livePanel(type);
    if (!panel) return;
    panel->HidePanel([this, type] {
        Log::info("删除面板");
        // The panel decides when this callback runs, so it is looked up again by name instead of
        // keeping a pointer that may be stale by then.
        BasePanel* live = livePanel(type);
        if (!live) return;
        destroy(live->node());
        panelDic.erase(type);
    });
}

}  // namespace mc
