// CircuitBuilder: the drivable circuit. Index: surface strips · kerbs and lines · barriers ·
// route, grid and gantry · the template.
#include "content/race/CircuitBuilder.h"
#include <cmath>
#include <memory>
#include "content/city/CityNodes.h"
#include "content/race/CircuitParams.h"
#include "content/race/CircuitRoute.h"
#include "content/race/CircuitScenery.h"
#include "content/race/RaceMaterials.h"
#include "content/race/RacePalette.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkidMarks.h"
#include "racing/WaypointManager.h"

namespace mc {

namespace rp = racepalette;

namespace {

constexpr float kSurfaceY = 0.03f;
constexpr float kLineY = 0.045f;
constexpr float kKerbY = 0.05f;

// ---- surface strips ----
// A band between two sideways offsets (right positive) along samples [from, to), coloured per
// sample by colorAt (return alpha 0 to leave a sample out).
template <class ColorAt>
void band(MeshBuilder& b, const CircuitRoute& route, float inner, float outer, float y,
          ColorAt colorAt) {
    const auto& s = route.samples();
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const CircuitSample& a = s[i];
        const CircuitSample& c = s[(i + 1) % n];
        const Color col = colorAt(a, i);
        if (col.a <= 0) continue;
        b.color(col);
        const Vec3 up{0, y, 0};
        const Vec3 a0 = a.position + a.right * inner + up, a1 = a.position + a.right * outer + up;
        const Vec3 c0 = c.position + c.right * inner + up, c1 = c.position + c.right * outer + up;
        // Seen from above, clockwise: the strip's left-back, left-front, right-front, right-back.
        if (inner < outer)
            b.quad(a0, c0, c1, a1);
        else
            b.quad(a1, c1, c0, a0);
    }
}

std::shared_ptr<Mesh> surfaceMesh(const CircuitRoute& route, const CircuitParams& p) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    const float half = p.trackWidth * 0.5f;
    const float kerb = half + p.kerbWidth;
    band(b, route, -half, half, kSurfaceY, [](const CircuitSample&, size_t) { return rp::kAsphalt; });
    // Run-off: gravel on the outside of corners, a grass verge elsewhere (a lighter strip
    // of asphalt run-off right beside the kerb).
    auto runoff = [&](bool right) {
        return [&, right](const CircuitSample& s, size_t) {
            const float off = right ? s.barrierRight : s.barrierLeft;
            return off > kerb + p.runoffStraight + 2 ? rp::kGravel : rp::kGrassDark;
        };
    };
    for (int side = 0; side < 2; ++side) {
        const float sign = side ? 1.0f : -1.0f;
        band(b, route, sign * kerb, sign * (kerb + 2.5f), kSurfaceY - 0.005f,
             [](const CircuitSample&, size_t) { return rp::kAsphaltLight; });
        // Out to the barrier, sample by sample (the band's outer edge follows the barrier).
        const auto& s = route.samples();
        const size_t n = s.size();
        auto col = runoff(side == 1);
        for (size_t i = 0; i < n; ++i) {
            const CircuitSample& a = s[i];
            const CircuitSample& c = s[(i + 1) % n];
            const float ao = (side ? a.barrierRight : a.barrierLeft);
            const float co = (side ? c.barrierRight : c.barrierLeft);
            b.color(col(a, i));
            const Vec3 y{0, kSurfaceY - 0.01f, 0};
            const Vec3 a0 = a.position + a.right * (sign * (kerb + 2.5f)) + y;
            const Vec3 a1 = a.position + a.right * (sign * ao) + y;
            const Vec3 c0 = c.position + c.right * (sign * (kerb + 2.5f)) + y;
            const Vec3 c1 = c.position + c.right * (sign * co) + y;
            if (side)
                b.quad(a0, c0, c1, a1);
            else
                b.quad(a1, c1, c0, a0);
        }
    }
    b.finish();
    return mesh;
}

// ---- kerbs and lines ----
std::shared_ptr<Mesh> markingsMesh(const CircuitRoute& route, const CircuitParams& p) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    const float half = p.trackWidth * 0.5f;
    // Edge lines all round.
    for (float sign : {-1.0f, 1.0f})
        band(b, route, sign * (half - 0.55f), sign * (half - 0.3f), kLineY,
             [](const CircuitSample&, size_t) { return rp::kLine; });
    // Kerbs in corners: red and white blocks of three metres.
    auto kerbColour = [&](const CircuitSample& s, size_t) {
        if (!route.inCorner(s)) return Color{0, 0, 0, 0};
        return (static_cast<int>(s.distance / 3.0f) % 2) ? rp::kKerbRed : rp::kKerbWhite;
    };
    band(b, route, half, half + p.kerbWidth, kKerbY, kerbColour);
    band(b, route, -half, -(half + p.kerbWidth), kKerbY, kerbColour);
    // Start line: a chequered band two metres deep across the track.
    const int squares = 14;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < squares; ++k) {
            Vec3 pos, dir;
            const float w = p.trackWidth / squares;
            route.pose(-1.0f + row * 1.0f + 0.5f, -half + (k + 0.5f) * w, pos, dir);
            b.color((k + row) % 2 ? rp::kTyre : rp::kLine);
            b.place(pos + Vec3{0, kLineY, 0}, Quat::lookRotation(dir));
            b.plane({w, 1.0f});
        }
    // Grid boxes: a white bracket in front of each slot.
    for (int slot = 0; slot < p.gridSlots; ++slot) {
        const float along = -(p.gridFirst + slot * p.gridSpacing);
        const float side = (slot % 2 ? 1.0f : -1.0f) * p.gridStagger;
        Vec3 pos, dir;
        route.pose(along + 3.0f, side, pos, dir);
        const Quat q = Quat::lookRotation(dir);
        b.color(rp::kLine);
        b.place(pos + Vec3{0, kLineY, 0}, q);
        b.plane({3.0f, 0.3f});
        for (float s : {-1.5f, 1.5f}) {
            b.place(pos + q * Vec3{s, kLineY, -0.8f}, q);
            b.plane({0.3f, 1.9f});
        }
    }
    b.resetPlacement();
    b.finish();
    return mesh;
}

// ---- barriers ----
// The barriers' colliders: as few boxes as follow the wall within a few centimetres (long ones on
// the straights, short ones in the corners), so the physics has few static bodies to keep.
void barrierColliders(Node* walls, const CircuitRoute& route, const CircuitParams& p) {
    const auto& s = route.samples();
    const int n = static_cast<int>(s.size());
    constexpr float kMaxDeviation = 0.08f, kMaxLength = 24.0f;
    int piece = 0;
    for (int side = 0; side < 2; ++side) {
        const float sign = side ? 1.0f : -1.0f;
        auto point = [&](int k) {
            const CircuitSample& c = s[k % n];
            return c.position + c.right * (sign * (side ? c.barrierRight : c.barrierLeft));
        };
        auto pit = [&](int k) {
            const float d = s[k % n].distance;
            const float signedD = d > route.length() * 0.5f ? d - route.length() : d;
            return side == 1 && signedD >= p.pitWallFrom && signedD <= p.pitWallTo;
        };
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && (j + 1 - i) * route.step() <= kMaxLength && pit(j + 1) == pit(i)) {
                const Vec3 a = point(i), c = point(j + 1);
                const Vec3 chord = (c - a).normalized();
                bool fits = true;
                for (int k = i + 1; k <= j && fits; ++k) {
                    const Vec3 off = point(k) - a;
                    fits = (off - chord * dot(off, chord)).magnitude() <= kMaxDeviation;
                }
                if (!fits) break;
                ++j;
            }
            const Vec3 a = point(i), c = point(j);
            const float len = distance(a, c);
            if (len > 0.01f) {
                const float height = p.barrierHeight + (pit(i) ? 0.3f : 0.0f);
                Node* w = CityNodes::child(walls, "Barrier" + std::to_string(piece++));
                w->transform().setLocalPosition((a + c) * 0.5f + Vec3{0, height * 0.5f, 0});
                w->transform().setLocalRotation(Quat::lookRotation((c - a) / len));
                CityNodes::boxCollider(w, {}, {0.6f, height, len + 0.4f});
            }
            i = j;
        }
    }
}

// Walls along both sides at the barrier offsets; each piece has its own collider. On the
// right-hand side of the main straight the pit wall stands in for the barrier.
void barriers(Node* parent, const CircuitRoute& route, const CircuitParams& p) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    Node* walls = CityNodes::child(parent, "Barriers");
    const auto& s = route.samples();
    const int n = static_cast<int>(s.size());
    const int stride = std::max(1, static_cast<int>(std::round(4.0f / route.step())));
    const float h = p.barrierHeight;
    for (int side = 0; side < 2; ++side) {
        const float sign = side ? 1.0f : -1.0f;
        for (int i = 0; i < n; i += stride) {
            const CircuitSample& a = s[i];
            const CircuitSample& c = s[(i + stride) % n];
            const float signedA = a.distance > route.length() * 0.5f ? a.distance - route.length()
                                                                     : a.distance;
            const bool pit = side == 1 && signedA >= p.pitWallFrom && signedA <= p.pitWallTo;
            const Vec3 pa = a.position + a.right * (sign * (side ? a.barrierRight : a.barrierLeft));
            const Vec3 pc = c.position + c.right * (sign * (side ? c.barrierRight : c.barrierLeft));
            Vec3 along = pc - pa;
            const float len = along.magnitude();
            if (len < 0.01f) continue;
            const float height = pit ? h + 0.3f : h;
            const Vec3 centre = (pa + pc) * 0.5f + Vec3{0, height * 0.5f, 0};
            const Quat q = Quat::lookRotation(along / len);
            // Drawn: concrete with a coloured top band (blue and white on the pit wall).
            const bool alt = (i / stride) % 2;
            b.place(centre - Vec3{0, 0.15f, 0}, q);
            b.color(pit ? rp::kConcrete : rp::kBarrier);
            b.box({0.6f, height - 0.3f, len + 0.4f});
            b.place(centre + Vec3{0, height * 0.5f - 0.15f, 0}, q);
            b.color(pit ? (alt ? rp::kBarrierBlue : rp::kLine) : (alt ? rp::kKerbRed : rp::kLine));
            b.box({0.62f, 0.3f, len + 0.4f});
            if (pit) {  // a fence above the pit wall
                b.place(centre + Vec3{0, height * 0.5f + 1.0f, 0}, q);
                b.color(rp::kFence);
                b.box({0.05f, 1.7f, len + 0.4f});
            }
        }
    }
    b.resetPlacement();
    b.finish();
    CityNodes::meshNode(parent, "BarrierMesh", mesh, RaceMaterials::vertexLit());
    barrierColliders(walls, route, p);
}

// ---- route, grid and gantry ----
void routeNodes(Node* root, const CircuitParams& p) {
    Node* wm = CityNodes::child(root, "WaypointManager");
    auto* manager = wm->addComponent<WaypointManager>();
    for (size_t i = 0; i < p.waypoints.size(); ++i) {
        Node* w = CityNodes::child(wm, "Waypoint" + std::to_string(i), p.waypoints[i]);
        manager->listWaypointNodes.waypoints.push_back(w);
    }
}

void gridSlots(Node* root, const CircuitRoute& route, const CircuitParams& p) {
    for (int slot = 0; slot < p.gridSlots; ++slot) {
        Vec3 pos, dir;
        route.pose(-(p.gridFirst + slot * p.gridSpacing), (slot % 2 ? 1.0f : -1.0f) * p.gridStagger,
                   pos, dir);
        Node* g = CityNodes::child(root, "GridSlot" + std::to_string(slot + 1), pos);
        g->transform().setLocalRotation(Quat::lookRotation(dir));
    }
}

void gantry(Node* root, const CircuitRoute& route, const CircuitParams& p) {
    Vec3 pos, dir;
    route.pose(2.0f, 0, pos, dir);
    Node* g = CityNodes::child(root, "StartGantry", pos);
    const Quat q = Quat::lookRotation(dir);
    g->transform().setLocalRotation(q);
    const float span = p.trackWidth + 3.0f;
    auto frame = std::make_shared<Mesh>();
    MeshBuilder b(*frame);
    b.color(rp::kGantry);
    for (float x : {-span * 0.5f, span * 0.5f}) {
        b.place({x, 3.5f, 0});
        b.box({0.5f, 7.0f, 0.5f});
    }
    b.place({0, 6.6f, 0});
    b.box({span, 0.6f, 0.6f});
    b.place({0, 5.5f, -0.2f});
    b.box({5.2f, 1.6f, 0.3f});  // the light board, facing the grid
    b.resetPlacement();
    b.finish();
    CityNodes::meshNode(g, "GantryFrame", frame, RaceMaterials::vertexLit());
    // The strip under the lamps changes from red to green at the start.
    auto strip = std::make_shared<Mesh>();
    MeshBuilder sb(*strip);
    sb.place({0, 4.85f, -0.4f});
    sb.box({4.8f, 0.25f, 0.1f});
    sb.finish();
    CityNodes::meshNode(g, "rendStartLight", strip, RaceMaterials::get(RaceMaterials::kStartRed),
                        false);
    Node* lights = CityNodes::child(g, "startLights");
    auto lamp = std::make_shared<Mesh>();
    MeshBuilder lb(*lamp);
    lb.sphere(0.55f, 14, 8);
    lb.finish();
    for (int k = 0; k < 3; ++k) {
        Node* l = CityNodes::meshNode(lights, "startLight" + std::to_string(k + 1), lamp,
                                      RaceMaterials::get(RaceMaterials::kStartLamp), false);
        l->transform().setLocalPosition({(k - 1) * 1.6f, 5.55f, -0.45f});
    }
}

void cameraMounts(Node* root, const CircuitRoute& route, const CircuitParams& p) {
    // Two trackside television cameras and the finish camera above the line.
    Vec3 pos, dir;
    route.pose(-12.0f, p.trackWidth * 0.5f + 5.0f, pos, dir);
    CityNodes::child(root, "FinishCameraMount", pos + Vec3{0, 14, 0});
    // On a mast at the grandstand's fence past the line: the grid, the main straight and the
    // first corner in view.
    route.pose(45.0f, -(route.at(45.0f).barrierLeft + 1.5f), pos, dir);
    CityNodes::child(root, "GrandstandCameraMount", pos + Vec3{0, 9, 0});
    // The tightest corner gets the other camera, on its outside.
    const CircuitSample* tight = &route.samples().front();
    for (const CircuitSample& s : route.samples())
        if (std::fabs(s.curvature) > std::fabs(tight->curvature)) tight = &s;
    const float outside = tight->curvature > 0 ? -(tight->barrierLeft + 5) : tight->barrierRight + 5;
    CityNodes::child(root, "HairpinCameraMount",
                     tight->position + tight->right * outside + Vec3{0, 6, 0});
}

}  // namespace

// ---- the template ----
Node* CircuitBuilder::build() {
    const CircuitParams p = CircuitParams::load();
    const CircuitRoute route(p, 2.0f);
    Node* root = Node::createTemplate("RaceWorld");

    Node* ground = CityNodes::child(root, "Ground", {0, -0.5f, 0});
    CityNodes::boxCollider(ground, {}, {2400, 1, 2400});
    auto grass = std::make_shared<Mesh>();
    MeshBuilder gb(*grass);
    gb.color(rp::kGrass);
    gb.place({0, 0.5f, 0});
    gb.plane({2400, 2400});
    gb.finish();
    CityNodes::meshNode(ground, "GroundMesh", grass, RaceMaterials::vertexLit(), false);

    CityNodes::meshNode(root, "TrackSurface", surfaceMesh(route, p), RaceMaterials::vertexLit(),
                        false);
    CityNodes::meshNode(root, "TrackMarkings", markingsMesh(route, p), RaceMaterials::vertexLit(),
                        false);
    barriers(root, route, p);
    routeNodes(root, p);
    gridSlots(root, route, p);
    gantry(root, route, p);
    cameraMounts(root, route, p);
    CircuitScenery::build(root, route, p);

    Node* sun = CityNodes::child(root, "Sun");
    sun->transform().setLocalRotation(Quat::euler(52, -35, 0));
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->shadows = true;
    light->intensity = 1.1f;
    // Tyre trails fade out and are gone ten seconds after they were laid.
    auto* trails = CityNodes::child(root, "SkidTrails")->addComponent<SkidMarks>();
    trails->maxMarks = 2048;
    trails->fadeDelay = 7;
    trails->fadeDuration = 3;
    return root;
}

}  // namespace mc
