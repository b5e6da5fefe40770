// Bike templates carry every component and named node the bike assembly reads, with front and
// rear wheel-collider pairs, and copies keep their references inside the copy.
#include <cmath>
#include <set>
#include "content_bikes/BikeFixture.h"
#include "content/bikes/BikeAnimation.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/BikeTemplateBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Projector.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/FrontLens.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/RearLensFlare.h"
#include "profile/StockCarProperties.h"

namespace mc::test {

namespace {

// Loads, copies or builds bike node trees and checks that the references the assembly follows are
// set and stay inside their own tree. checkBike holds these structural checks and serves both the
// registered templates and a placed copy, asking usesMaterial about materials and isBelow about
// ancestry. The remaining tests compare body sizes, mesh fingerprints of repeated builds and the
// calls a root decorator receives. The fixture resets the engine and registers the bike content
// before each test.
bool usesMaterial(const Node& root, const std::string& path) {
    auto m = Resources::load<Material>(path);
    bool found = false;
    root.visit(true, [&](const Node& n) {
        // The result is only ever or-ed, so a match survives the materials compared after it.
        for (auto* r : n.getComponents<MeshRenderer>())
            for (auto& mat : r->materials) found = found || mat == m;
        return !found;
    });
    return found;
}

// A fatal check returns from this function alone, so one broken bike does not keep the caller's
// loop from checking the rest. The trace adds the id to each failure, since the same lines run for
// many bikes.
void checkBike(const Node* root, const std::string& id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(root);
    const auto* keeper = root->getComponent<CarKeeper>();
    ASSERT_TRUE(keeper);
    // Each handle must be set and lead back to this root. In a copy, a handle still pointing into
    // the source template has a parent chain that ends at another root, and fails here.
    for (const Handle<Node>* h :
         {&keeper->hoodCameraTransform, &keeper->insideCameraTransform, &keeper->wheelTransforms,
          &keeper->shadowProjector, &keeper->frontWheelCollider, &keeper->rearWheelCollider,
          &keeper->frontWheelTransform, &keeper->rearWheelTransform, &keeper->frontSteerParent,
          &keeper->speedArrow, &keeper->rpmArrow, &keeper->riderHead}) {
        ASSERT_TRUE(h->get());
        EXPECT_TRUE(isBelow(h->get(), root)) << h->get()->name();
    }
    EXPECT_EQ(keeper->enginePitch.size(), 21u);
    EXPECT_TRUE(keeper->updateEnginePitch);
    EXPECT_TRUE(keeper->shadowProjector->getComponent<Projector>()->material);
    EXPECT_GT(keeper->speedArrow->childCount(), 0);
    EXPECT_GT(keeper->rpmArrow->childCount(), 0);
    // The front wheel has to hang below the steering node, so that turning that node takes the
    // wheel along.
    EXPECT_TRUE(isBelow(keeper->frontWheelTransform.get(), keeper->frontSteerParent.get()));
    const auto* joint = keeper->insideCameraTransform->getComponent<Joint>();
    ASSERT_TRUE(joint);
    EXPECT_TRUE(joint->autoConfigureConnectedAnchor);
    // The inside camera is jointed to the body of the same bike, which in a copy means the copy's
    // own body.
    EXPECT_EQ(joint->connectedBody.get(), root->getComponent<Rigidbody>());

    const auto* parts = root->getComponent<PartKeeperSimple>();
    ASSERT_TRUE(parts && parts->partsParentPosition && parts->roofScoopPosition);
    // Fatal, because the loop below indexes four entries: 0 and 1 belong to the front wheel, 2 and
    // 3 to the rear.
    ASSERT_EQ(parts->wheelPositions.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(
            isBelow(parts->wheelPositions[k].get(),
                    k < 2 ? keeper->frontWheelTransform.get() : keeper->rearWheelTransform.get()));

    const auto* flares = root->getComponent<LensFlaresArray>();
    ASSERT_TRUE(flares);
    // An empty light group fails, and every child needs a flare together with one of the two
    // components that mark it as front or rear.
    for (const Handle<Node>* g : {&flares->brakelights, &flares->headlights, &flares->reverselights,
                                  &flares->indicators, &flares->backlights}) {
        ASSERT_TRUE(g->get());
        ASSERT_GT(g->get()->childCount(), 0);
        for (Node* f : g->get()->children()) {
            EXPECT_TRUE(f->getComponent<LensFlare>());
            EXPECT_TRUE(f->getComponent<FrontLens>() || f->getComponent<RearLensFlare>());
        }
    }
    // The loop above accepts either kind on any light; these two lines pin the headlights to the
    // front kind and the brake lights to the rear kind.
    EXPECT_TRUE(flares->headlights->child(0)->getComponent<FrontLens>());
    EXPECT_TRUE(flares->brakelights->child(0)->getComponent<RearLensFlare>());
    EXPECT_TRUE(root->find("c"));

    int calipers = 0;
    root->visit(true, [&](const Node& n) {
        calipers += n.compareTag("caliper") ? 1 : 0;
        return true;
    });
    EXPECT_GE(calipers, 2);

    // Controller with a front and a rear pair of wheel colliders near the centre line.
    const auto* vc = root->getComponent<VehicleController>();
    ASSERT_TRUE(vc);
    EXPECT_TRUE(root->getComponent<Rigidbody>());
    EXPECT_FALSE(root->getComponentsInChildren<Collider>(true).empty());
    WheelCollider* w[4];
    for (int i = 0; i < 4; ++i) {
        // Unpacked once and checked for null, since the positions below are read through these
        // pointers.
        w[i] = vc->wheelColliders[i].get();
        ASSERT_TRUE(w[i]);
    }
    // Colliders 0 and 1 are the front pair, 2 and 3 the rear. The single front and rear handles,
    // here and in the keeper, name the first of each pair.
    EXPECT_EQ(vc->frontWheelCollider.get(), w[0]);
    EXPECT_EQ(vc->rearWheelCollider.get(), w[2]);
    EXPECT_EQ(keeper->frontWheelCollider.get(), w[0]->node());
    EXPECT_EQ(keeper->rearWheelCollider.get(), w[2]->node());
    // The loop value is the index of the first wheel of a pair, so its partner is one further.
    // Both sit at the same z and mirror each other across x = 0, less than 0.1 away from it: 0.05
    // and -0.05 would pass.
    for (int axle : {0, 2}) {
        Vec3 a = w[axle]->node()->transform().localPosition(),
             b = w[axle + 1]->node()->transform().localPosition();
        EXPECT_FLOAT_EQ(a.z, b.z);
        EXPECT_FLOAT_EQ(a.x, -b.x);
        EXPECT_LT(std::fabs(a.x), 0.1f);
    }
    // Forward is +z, so the front pair has the larger z.
    EXPECT_GT(w[0]->node()->transform().localPosition().z,
              w[2]->node()->transform().localPosition().z);
    EXPECT_TRUE(vc->engineSound && vc->skidSound);

    const auto* scp = root->getComponent<StockCarProperties>();
    // This property repeats the local x of the first front collider; whoever moves the collider
    // has to change both.
    EXPECT_FLOAT_EQ(scp->stockFrontPositionX, w[0]->node()->transform().localPosition().x);

    // Rider with its animation, helmet in the shared helmet material, paint in the shared body paint.
    const auto* anim = root->getComponentInChildren<BikeAnimation>(true);
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->vehicle.get(), vc);
    // The head must belong to the animated rider, or it would stay behind when the rider moves.
    EXPECT_TRUE(isBelow(keeper->riderHead.get(), anim->node()));
    EXPECT_EQ(keeper->riderHead->getComponent<MeshRenderer>()->material(),
              Resources::load<Material>("CarMaterials/helmet"));
    for (const char* m : {"CarMaterials/carpaint_main", "CarMaterials/rim",
                          "CarMaterials/tire_side", "CarMaterials/disk", "CarMaterials/caliper"})
        EXPECT_TRUE(usesMaterial(*root, m)) << m;
    // Unlike the shared materials above, the brake light has one material per bike, with the id in
    // its path.
    EXPECT_TRUE(usesMaterial(*root, "BrakeLightMaterials/" + id));
}

}  // namespace

TEST_F(BikeContentTest, EveryTemplateHasTheAssemblyPieces) {
    for (const std::string& id : bikeIds())
        checkBike(Resources::loadTemplate("CarPrefabs/" + id + "_Car"), id);
}

TEST_F(BikeContentTest, CopiesPointIntoTheCopy) {
    const Node* t = Resources::loadTemplate("CarPrefabs/040_Car");
    ASSERT_TRUE(t);
    // Placed away from the origin; the checks still hold because they read local positions and
    // ancestry.
    Node* copy = instantiate(t, Vec3{3, 0, 1}, Quat::identity());
    checkBike(copy, "040");
    EXPECT_FALSE(copy->isTemplate());
}

TEST_F(BikeContentTest, SilhouettesDiffer) {
    std::set<std::pair<int, int>> shapes;
    for (const std::string& id : bikeIds()) {
        const Node* t = Resources::loadTemplate("CarPrefabs/" + id + "_Car");
        const Mesh& body = *t->find("partsParentPosition/Body")->getComponent<MeshRenderer>()->mesh;
        Vec3 size = body.bounds().size();
        EXPECT_GT(size.z, 1.0f) << id;
        EXPECT_LT(size.x, 1.0f) << id;  // a narrow two-wheeler
        // Length and height are cut to steps of 0.02, so 1.25 becomes 62. Two bikes that agree in
        // both steps collapse into one entry, and the count below comes out short.
        shapes.insert({static_cast<int>(size.z * 50), static_cast<int>(size.y * 50)});
    }
    EXPECT_EQ(shapes.size(), bikeIds().size());
}

TEST_F(BikeContentTest, GenerationIsDeterministic) {
    for (const std::string& id : bikeIds()) {
        const BikeSpec* spec = BikeCatalog::find(id);
        ASSERT_TRUE(spec);
        // Calls the builder directly, so both trees are made from the spec and neither comes from
        // a resource lookup.
        Node* a = BikeTemplateBuilder::buildCar(*spec);
        Node* b = BikeTemplateBuilder::buildCar(*spec);
        int va = 0, vb = 0;
        EXPECT_EQ(meshFingerprint(*a, &va), meshFingerprint(*b, &vb)) << id;
        EXPECT_EQ(va, vb);
        // Two trees without meshes would have equal fingerprints, so a minimum vertex count gives
        // the comparison its meaning.
        EXPECT_GT(va, 1000) << id;
    }
}

TEST_F(BikeContentTest, DecoratorsReachTheTemplateRoot) {
    // Decorators stay for the run, so this one records into storage that outlives the test.
    static std::vector<std::string> seen;
    // The list is static and keeps its entries when the test is repeated in one process.
    seen.clear();
    addBikeRootDecorator(
        [](Node& root, const BikeSpec& s) { seen.push_back(root.name() + ":" + s.id); });
    Resources::loadTemplate("CarPrefabs/010_Car");
    // Exactly one call for one load, with the root already carrying its final name.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "010_Car:010");
}

}  // namespace mc::test
