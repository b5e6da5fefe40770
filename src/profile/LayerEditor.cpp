// LayerEditor: puts a node's whole subtree on one render layer.
#include "profile/LayerEditor.h"

#include "platform/core/Node.h"

namespace mc {
namespace {
void setLayerTree(Node* n, int layer) {
    n->setLayer(layer);
    for (Node* c : n->children()) setLayerTree(c, layer);
}
}  // namespace

void LayerEditor::SetLayers() { setLayerTree(node(), layerNo); }

void LayerEditor::awake() {
    if (!useStart && !callManually) SetLayers();
}

void LayerEditor::start() {
    if (useStart && !callManually) SetLayers();
}

void LayerEditor::declareOperations(Operations& ops) {
    ops.add("SetLayers", &LayerEditor::SetLayers);
}

}  // namespace mc
