// StaticBatcher: grouping by (material, cell, layer, shadow flags) and merging in root space.
#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <vector>
#include <memory>
#include <tuple>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

// Works in two passes: the first sorts the renderers into groups and merges their geometry, the
// second makes one node per group under root. Returns 0 when nothing qualifies.
int StaticBatcher::combine(Node* root, float cellSize) {
    if (!root) return 0;
    // Written as a negation so that NaN falls back to the default as well as zero and negative
    // sizes.
    if (!(cellSize > 0)) cellSize = 64.0f;
    using Key = std::tuple<const Material*, int, int, int, bool, bool>;
    struct Group {
        std::shared_ptr<Material> material;
        std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
        int layer = 0;
        bool cast = true, receive = true;
    };
    // Batches in the order their first prop comes: the same scene gives the same nodes.
    std::vector<Group> groups;
    std::map<Key, size_t> groupOf;
    // Merged vertices are stored relative to root, the parent of the batch nodes.
    const Mat4 toRoot = root->transform().worldToLocal();
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
        // Renderers skipped here stay enabled and go on drawing by themselves.
        if (!r->enabled() || !r->mesh || r->mesh->positions.empty() || r->materials.size() != 1)
            continue;
        if (r->tint != Color::white()) continue;  // per-object tints need their own draw
        Mat4 m = toRoot * r->transform().localToWorld();
        Vec3 c = m.transformPoint(r->mesh->bounds().center());
        // The centre of the bounds picks the cell, so a mesh is never split and may reach over the
        // edge. floor keeps the cells even around zero: with size 64, x = -10 falls in cell -1,
        // where a plain cast would give 0. Height plays no part.
        const int cx = static_cast<int>(std::floor(c.x / cellSize)),
                  cz = static_cast<int>(std::floor(c.z / cellSize));
        Key key{r->materials[0].get(), cx, cz, r->node()->layer(), r->castShadows,
                r->receiveShadows};
        // groups.size() is the index the new group will get, so it must be read before
        // emplace_back. For a known key the stored index is kept.
        auto [at, added] = groupOf.try_emplace(key, groups.size());
        if (added) groups.emplace_back();
        Group& g = groups[at->second];
        g.material = r->materials[0];
        g.layer = r->node()->layer();
        g.cast = r->castShadows;
        g.receive = r->receiveShadows;
        // Place the source mesh by its matrix: position, rotation and scale in root space.
        Mesh placed = *r->mesh;
        for (Vec3& p : placed.positions) p = m.transformPoint(p);
        for (Vec3& n : placed.normals) n = m.transformVector(n).normalized();
        // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does. That
        // reverses the winding, so two corners of each triangle are swapped to keep the front
        // faces in front.
        if (m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0)) <
            0)
            for (auto& sub : placed.submeshes)
                for (size_t i = 0; i + 2 < sub.size(); i += 3) std::swap(sub[i + 1], sub[i + 2]);
        MeshBuilder(*g.mesh).append(placed);
        // The geometry now lives in the batch; left enabled, the source would draw it a second
        // time.
        r->setEnabled(false);
    }
    int made = 0;
    for (Group& g : groups) {
        g.mesh->touch();
        Node* n = Node::create("StaticBatch", root);
        n->setLayer(g.layer);
        auto* r = n->addComponent<MeshRenderer>();
        r->mesh = g.mesh;
        r->materials = {g.material};
        r->castShadows = g.cast;
        r->receiveShadows = g.receive;
        ++made;
    }
    return made;
}

}  // namespace mc
