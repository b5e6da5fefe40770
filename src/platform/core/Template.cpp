// A template asset frees its node tree with it (templates are outside every scene).
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace mc {

Template::Template(Node* root) : root_(root) {
    if (root_ && !root_->parent()) World::removeRoot(root_);
}

Template::~Template() { delete root_; }

}  // namespace mc
