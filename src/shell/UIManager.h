// UIManager: the shell's panel manager. Creates panels from "UI/" + their type name under the
// persistent canvas ("UI/Canvas"), shows, fetches and hides them; at most one live panel per type.
#pragma once
#include <map>
#include <string>
#include "platform/core/Handle.h"
#include "shell/BasePanel.h"

namespace mc {

class Node;

class UIManager {
public:
    static UIManager& Instance();

    template <class T>
    T* ShowPanel() {
        return static_cast<T*>(showPanel(T::kTypeName));
    }
    template <class T>
    T* GetPanel() {
        return dynamic_cast<T*>(getPanel(T::kTypeName));
    }
    template <class T>
    void HidePanel() {
        hidePanel(T::kTypeName);
    }

    BasePanel* showPanel(const std::string& type);
    BasePanel* getPanel(const std::string& type);
    void hidePanel(const std::string& type);
    // The live panel of a type, or nullptr.
    BasePanel* livePanel(const std::string& type) const;
    Node* canvas();

    std::map<std::string, Handle<BasePanel>> panelDic;
    Handle<Node> canvasTrans;

private:
    BasePanel* createPanel(const std::string& type);
};

}  // namespace mc
