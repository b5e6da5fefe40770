// CityTrafficCars: shapes and physics of the traffic cars.
#include "content/city/CityTrafficCars.h"
#include <string>
#include "content/city/CityNodes.h"
#include "content/city/CityPalette.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/services/TrafficCar.h"

namespace mc {

namespace {
// Builds one traffic car template from a table of dimensions. Each row gives body, cabin, paint
// and mass, and build turns it into a single merged mesh under the root, then adds a box collider,
// a kinematic rigidbody and the TrafficCar component. The car faces +z and stands with its wheels
// on y = 0.
struct Shape {
    Vec3 body;
    Vec3 cabin;
    float cabinZ;
    Color paint;
    float mass;
};
// Row order matters: build gives the roof sign to index 3, so the taxi must stay there. A new row
// needs kCount raised too.
const Shape kShapes[CityTrafficCars::kCount] = {
    {{1.8f, 0.7f, 4.4f}, {1.6f, 0.6f, 2.2f}, -0.2f, Color::hex(0xC8372D), 1300},     // sedan
    {{1.75f, 0.75f, 3.8f}, {1.6f, 0.65f, 2.0f}, -0.5f, Color::hex(0x2E86C1), 1100},  // hatchback
    {{1.95f, 1.5f, 4.8f}, {1.9f, 0.5f, 1.2f}, 1.5f, Color::hex(0xF4F6F7), 1900},     // van
    {{1.8f, 0.7f, 4.5f}, {1.6f, 0.6f, 2.3f}, -0.2f, Color::hex(0xF1C40F), 1300},     // taxi
    {{1.9f, 0.8f, 5.0f}, {1.8f, 0.7f, 1.8f}, 0.9f, Color::hex(0x27AE60), 1700},      // pickup
    {{2.3f, 2.2f, 7.5f}, {2.2f, 0.5f, 1.4f}, 2.8f, Color::hex(0xE67E22), 5000},  // delivery truck
};
}  // namespace

// The shape wraps round at kCount while the name keeps the index as given. The index must not be
// negative, since the remainder would then fall before the table.
Node* CityTrafficCars::build(int index) {
    const Shape& s = kShapes[index % kCount];
    Node* root = Node::createTemplate("TrafficCar_" + std::to_string(index));
    root->setTag("trafficCar");
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // Height of the body's underside. The wheels have radius 0.36 and are centred at 0.36, so they
    // touch the ground and reach up into the body.
    const float lift = 0.35f;
    b.color(s.paint).place({0, lift + s.body.y * 0.5f, 0}).box(s.body);
    b.color(Color::hex(0x26323D))
        .place({0, lift + s.body.y + s.cabin.y * 0.5f, s.cabinZ})
        .box(s.cabin);
    b.color(s.paint)
        .place({0, lift + s.body.y + s.cabin.y + 0.03f, s.cabinZ})
        .box({s.cabin.x, 0.06f, s.cabin.z * 0.9f});
    if (index == 3)
        b.color(palette::kMarkWhite)
            .place({0, lift + s.body.y + s.cabin.y + 0.2f, s.cabinZ})
            .box({0.6f, 0.25f, 0.3f});
    b.color(palette::kLampHead);
    for (int side = -1; side <= 1; side += 2) {
        b.place({side * (s.body.x * 0.5f - 0.3f), lift + s.body.y * 0.6f, s.body.z * 0.5f})
            .box({0.35f, 0.18f, 0.04f});
    }
    b.color(palette::kRed);
    for (int side = -1; side <= 1; side += 2)
        b.place({side * (s.body.x * 0.5f - 0.3f), lift + s.body.y * 0.6f, -s.body.z * 0.5f})
            .box({0.35f, 0.18f, 0.04f});
    b.color(Color::hex(0x1B1B1B)).smooth(false);
    for (int side = -1; side <= 1; side += 2)
        for (int axle = -1; axle <= 1; axle += 2)
            b.place({side * (s.body.x * 0.5f - 0.05f), 0.36f, axle * (s.body.z * 0.5f - 0.85f)},
                    Quat::euler(0, 0, 90))
                .cylinder(0.36f, 0.25f, 8);
    b.finish();
    CityNodes::meshNode(root, "Body", mesh, CityNodes::material(citypath::kVertexLit));
    auto* col = root->addComponent<BoxCollider>();
    col->size = {s.body.x, s.body.y + s.cabin.y + lift, s.body.z};
    // The extra 0.1 keeps the box off the ground: for the sedan it is 1.65 tall and spans y = 0.1
    // to 1.75.
    col->center = {0, (s.body.y + s.cabin.y + lift) * 0.5f + 0.1f, 0};
    auto* rb = root->addComponent<Rigidbody>();
    rb->setMass(s.mass);
    // Kinematic, so the car is moved by code and not by forces; the mass counts once a body is
    // made dynamic.
    rb->setIsKinematic(true);
    rb->setInterpolation(RigidbodyInterpolation::Interpolate);
    root->addComponent<TrafficCar>();
    return root;
}

}  // namespace mc
