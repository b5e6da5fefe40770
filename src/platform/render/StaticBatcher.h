// StaticBatcher: merges the meshes of objects that never move (city blocks, props, road
// pieces) into a few large meshes, one per material and spatial cell, so the city draws in a
// few hundred calls. The originals' renderers are disabled; the batches hang under root.
#pragma once

namespace mc {

class Node;

class StaticBatcher {
public:
    // Combines every enabled single-material MeshRenderer below root (root included) whose
    // node is active. cellSize (metres, in root space) bounds each batch so culling still
    // works. Returns the number of batch renderers made.
    static int combine(Node* root, float cellSize = 64.0f);
};

}  // namespace mc
