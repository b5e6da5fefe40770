/*
 * Looks up each entry's node by name below the root and writes its text, whether the label sits on
 * the node or its child.
 */
#include "freeroam/ChineseTexts.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"

namespace mc {


void ChineseTexts::apply(Node* root, std::span<const Entry> texts) {
    if (!root) return;
    for (const Entry& t : texts)
        if (Node* n = root->findDeep(t.node)) {
            Label* l = n->getComponent<Label>();
            if (!l)
                if (Node* inner = n->find("Label")) l = inner->getComponent<Label>();
            if (l) l->setText(t.zh);
        }
}

}  // namespace mc
