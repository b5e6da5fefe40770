// ShadowCastingEditor: the shadow switches of every renderer in a subtree.
#include "platform/render/ShadowCastingEditor.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

int ShadowCastingEditor::Apply() {
    int changed = 0;
    for (MeshRenderer* r : node()->getComponentsInChildren<MeshRenderer>(true)) {
        // A setting whose edit switch is off takes the renderer's own value, so it compares equal
        // here and is written back unchanged.
        const bool cast = editCastingShadows ? castShadows : r->castShadows;
        const bool receive = editReceivingShadows ? receiveShadows : r->receiveShadows;
        if (cast == r->castShadows && receive == r->receiveShadows) continue;
        r->castShadows = cast;
        r->receiveShadows = receive;
        ++changed;
    }
    return changed;
}

void ShadowCastingEditor::applyAndRemove(Node* root) {
    if (!root) return;
    auto* editor = root->getComponentInChildren<ShadowCastingEditor>(true);
    if (!editor) return;
    // Apply works from the editor's own node, not from root, so renderers outside that subtree
    // keep their settings. It has to run before the editor is destroyed.
    editor->Apply();
    destroy(editor);
}

}  // namespace mc
