// A template asset: a node tree kept outside every scene. It can be read without placing it
// (its components are plain data there) and copied with instantiate(); the game never changes it.
#pragma once
#include "platform/core/Asset.h"
#include "platform/core/Node.h"

namespace mc {

class Template final : public Asset {
public:
    // Takes ownership of the tree (it leaves the list of loose template roots).
    explicit Template(Node* root);
    ~Template() override;
    const Node* root() const { return root_; }
    template <class T>
    const T* getComponent() const {
        return root_ ? root_->getComponent<T>() : nullptr;
    }

private:
    Node* root_;
};

}  // namespace mc
