// BikeVisuals: builds the drawn parts of a bike under a node: the body, the rider (with its
// BikeAnimation), the steering group, the two wheels with stock rim, tyre, disc and calliper,
// and the wheel anchors. Used by the drivable template and by the simple menu parts object.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mc {

class Mesh;
class MeshRenderer;
class Node;
struct BikeSpec;
struct BikeLayout;
class BikeAnimation;

struct BikeVisualNodes {
    Node* body = nullptr;  // container of the frame-mounted parts (parts anchor)
    Node* rider = nullptr;
    Node* riderHead = nullptr;
    BikeAnimation* animation = nullptr;
    Node* wheels = nullptr;  // visual wheel group
    Node* frontSteer = nullptr;
    Node* frontWheel = nullptr;
    Node* rearWheel = nullptr;
    Node* wheelPositions[4] = {};  // FL, FR, RL, RR anchors
    Node* roofScoop = nullptr;
};

class BikeVisuals {
public:
    // A renderer on node for mesh with one material path per submesh; empty submeshes are
    // dropped together with their material.
    static MeshRenderer* addRenderer(Node* node, std::shared_ptr<Mesh> mesh,
                                     const std::vector<std::string>& materialPaths);
    // Builds every drawn part of the bike below root.
    static BikeVisualNodes build(Node* root, const BikeSpec& spec, const BikeLayout& lay);
    // The anchor scale that fits the nominal rims and tyres to a wheel of this radius/width.
    static void fitAnchor(Node* anchor, float radius, float tireWidth, bool turned);
};

}  // namespace mc
