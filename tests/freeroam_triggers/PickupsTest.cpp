// Pickups and world volumes: diamonds, items, the speed booster, no-gravity zones, interactive
// volumes and cash.
#include "TriggersFixture.h"
#include <string>
#include "controls/VehicleHandling.h"
#include "freeroam/DiamondProperties.h"
#include "freeroam/InteractiveTrigger.h"
#include "freeroam/ItemProperties.h"
#include "freeroam/PlacedDiamond.h"
#include "freeroam/PlacedItem.h"
#include "freeroam/SpeedBooster.h"
#include "freeroam/propcollision.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "freeroam/FreeroamModule.h"
#include "shell/ShellModule.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// The id goes into the node name, for lookups by name, and into diamondID, from which the profile
// key is built: id 7 is stored as DiamondCollected7.
Node* diamond(const char* id) {
    Node* n = Node::create(std::string("Diamond_") + id);
    n->setTag("diamond");
    n->addComponent<DiamondProperties>()->diamondID = id;
    return n;
}
}  // namespace

// The profile key, not the node, decides whether a diamond pays. The first copy raises the balance
// from 4 to 5 and sets the key; a second node with the same id then finds it set.
TEST_F(TriggersTest, DiamondPaysOncePerProfileAndIsAbsentOnTheNextVisit) {
    Prefs::setInt("Diamond", 4);
    Node* d = diamond("7");
    handler->volumeEntered(d);
    EXPECT_EQ(Prefs::getInt("Diamond"), 5);
    EXPECT_EQ(Prefs::getInt("DiamondCollected7"), 1);
    EXPECT_FALSE(d->activeSelf());
    // A second copy of the same diamond pays nothing.
    handler->volumeEntered(diamond("7"));
    EXPECT_EQ(Prefs::getInt("Diamond"), 5);

    // Next visit: the placed diamond removes itself, another one stays.
    Node* taken = diamond("7");
    // The id is already set when this component is added, so it can be compared with the profile.
    // The frame below gives the removal time to take effect before the nodes are looked up.
    taken->addComponent<PlacedDiamond>();
    Node* open = diamond("8");
    open->addComponent<PlacedDiamond>();
    frame();
    EXPECT_EQ(Node::findByName("Diamond_8"), open);
    EXPECT_FALSE(Node::findByName("Diamond_7"));
}

// The flag's key is the item type followed by its id, so CollectibleMap and 2 give
// CollectibleMap2. Changing either in the world data would make a collected item appear again.
TEST_F(TriggersTest, ItemSetsItsFlagAndRemovesItself) {
    Node* item = Node::create("Item_CollectibleMap_2");
    item->setTag("item");
    auto* data = item->addComponent<ItemProperties>();
    data->itemType = "CollectibleMap";
    data->itemID = "2";
    handler->volumeEntered(item);
    EXPECT_EQ(Prefs::getInt("CollectibleMap2"), 1);
    EXPECT_FALSE(item->activeSelf());

    Node* again = Node::create("Item_CollectibleMap_2b");
    auto* d2 = again->addComponent<ItemProperties>();
    d2->itemType = "CollectibleMap";
    d2->itemID = "2";
    // Added last on purpose: the check runs as the component is added, with no frame in between,
    // so type and id must be set before it.
    again->addComponent<PlacedItem>();
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(TriggersTest, SpeedBoostWidensTheChaseViewAndRestoresItExactly) {
    // Uneven values compared exactly: adding the boost and subtracting it again could leave a
    // rounding error, so the view has to return to the very values it had.
    camera->tpsMinimumFOV = 55.3f;
    camera->tpsMaximumFOV = 72.9f;
    Node* a = volume("SpeedBoost_0", "speedBoost");
    Node* b = volume("SpeedBoost_1", "speedBoost");
    // Alone, and overlapping (enter A, enter B, leave A, leave B).
    const std::vector<std::pair<Node*, bool>> orders[] = {
        {{a, true}, {a, false}},
        {{a, true}, {b, true}, {a, false}, {b, false}},
    };
    // Both orders end outside every volume. In the second one A is left while the car is still in
    // B, so the view may be restored only after the last exit, and no booster may remain from
    // either.
    for (const auto& order : orders) {
        for (auto [v, entering] : order) {
            if (entering)
                handler->volumeEntered(v);
            else
                handler->volumeExited(v);
        }
        frame();
        EXPECT_EQ(camera->tpsMinimumFOV, 55.3f);
        EXPECT_EQ(camera->tpsMaximumFOV, 72.9f);
        EXPECT_TRUE(Node::findObjectsOfType<SpeedBooster>().empty())
            << "a push outlived its volume";
        EXPECT_FALSE(handler->boosterObject);
    }
}

TEST_F(TriggersTest, SpeedBoosterPushesTheCarForward) {
    handler->volumeEntered(volume("SpeedBoost_0", "speedBoost"));
    EXPECT_EQ(camera->tpsMinimumFOV, 55.0f + CarCollision::kBoostFov);
    // Without gravity the car does not fall during the run, and the forward speed comes from the
    // push alone.
    body->setUseGravity(false);
    run(0.1f);
    EXPECT_GT(body->velocity().z, 1.0f);
}

TEST_F(TriggersTest, NoGravityZoneSwitchesGravityAndExitWithGravityOnDoesNothing) {
    Node* effect = Node::create("gravityEffect");
    effect->setActive(false);
    menu->pickups.gravityEffect = effect;
    // An exit without an entry, while gravity is still on, must leave both the body and the effect
    // node as they were.
    menu->pickups.ExitNoGravityZone();
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(effect->activeSelf());

    menu->pickups.EnterNoGravityZone();
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(effect->activeSelf());
    menu->pickups.ExitNoGravityZone();
    EXPECT_TRUE(body->useGravity());
}

// The volume names its operations as text. A known name is run on entry or exit, while an unknown
// or empty one does nothing. Gravity is back on at the end of every row, so each row starts from
// the same state.
TEST_F(TriggersTest, InteractiveVolumesRunTheNamedOperationOnly) {
    struct Case {
        const char* enter;
        const char* exit;
        bool gravityInside;
    };
    const Case cases[] = {
        {"EnterNoGravityZone", "ExitNoGravityZone", false},
        {"NoSuchOperation", "", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        Node* v = volume("Zone", "interactiveTrigger");
        auto* it = v->addComponent<InteractiveTrigger>();
        it->voidEnterName = c.enter;
        it->voidExitName = c.exit;
        handler->volumeEntered(v);
        EXPECT_EQ(body->useGravity(), c.gravityInside) << c.enter;
        handler->volumeExited(v);
        EXPECT_TRUE(body->useGravity()) << c.exit;
    }
}

TEST_F(TriggersTest, CashPaysFiveHundredCoinsOnceFlushedWithTheNotice) {
    // The notice is checked on the real MsgPanel at the end of each row, so the modules and
    // layouts it is built from have to be registered first.
    registerShellModule();
    registerFreeroamModule();
    registerUiLayouts();
    struct Case {
        Language language;
        const char* text;
    };
    const Case cases[] = {{Language::English, "Get 500 Coins"}, {Language::Chinese, "获得500金币"}};
    // A running total, because both rows pay into the same store: 500 after the first and 1000
    // after the second.
    int expected = 0;
    for (const Case& c : cases) {
        LanguageManager::setLanguage(c.language);
        frame();
        // The car's body has two colliders and drives through the pickup: one payment.
        car->addComponent<CapsuleCollider>();
        // With no gravity and no speed the car stays inside the pickup placed at the same point,
        // so the overlap lasts through the later steps.
        body->setUseGravity(false);
        body->setVelocity({0, 0, 0});
        moveCar({0, 5, 0});
        Node* cash = volume("Cash_000", "cash", {0, 5, 0});
        frame();
        expected += 500;
        EXPECT_EQ(Prefs::getInt("TarnvelCoins"), expected);
        EXPECT_FALSE(store.hasPending()) << "coins are flushed at once";
        // More steps at the same spot: neither the second collider nor the lasting overlap may pay
        // again.
        run(0.2f);
        EXPECT_EQ(Prefs::getInt("TarnvelCoins"), expected);
        EXPECT_FALSE(Node::findByName("Cash_000")) << "the pickup is removed";
        (void)cash;
        MsgPanel* panel = UIManager::Instance().GetPanel<MsgPanel>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->message);
        EXPECT_EQ(panel->message->text, c.text);
    }
    // The language is global state and the last row leaves it Chinese.
    LanguageManager::setLanguage(Language::English);
}

// 14 m/s² for half a second from a boost strip, then about 7 m/s from a TNT blast next to the
// bike, whatever the bike weighs.
class BoostAndTntTest : public TriggersTest, public ::testing::WithParamInterface<float> {};

// The boost is an acceleration: 14 m/s² for 0.5 s gives 7 m/s at either mass. The strip is 1000 m
// long so that the bike cannot leave it during the run.
TEST_P(BoostAndTntTest, ActAlikeOnLightAndHeavyBikes) {
    const float mass = GetParam();
    body->setUseGravity(false);
    body->setMass(mass);
    // High enough to keep the boost's speed limit out of this test, as 7 m/s is only about 25
    // km/h.
    vehicle->maxSpeed = 100;
    Node* boost = volume("SpeedBoost_0", "speedBoost", {0, 5, 0}, {4, 4, 1000});
    handler->volumeEntered(boost);
    run(0.5f);
    EXPECT_NEAR(body->velocity().z, 7.0f, 0.5f);
    handler->volumeExited(boost);
    // A short run after the exit, before the speed is zeroed, so that the blast is measured from
    // rest with the boost over.
    run(0.02f);
    body->setVelocity({0, 0, 0});
    // Placed 2 m behind the body's present position, since the boost has carried it along the
    // strip. The speed is compared by magnitude, whatever direction the blast gives it.
    handler->volumeEntered(volume("Tnt_0", "tnt", body->position() - Vec3{0, 0, 2}));
    run(0.04f);
    EXPECT_NEAR(body->velocity().magnitude(), CarCollision::kTntSpeedChange, 1.0f);
}

TEST_P(BoostAndTntTest, ABoxTakesOnlyALittleSpeedOff) {
    body->setUseGravity(false);
    body->setMass(GetParam());
    run(0.02f);  // the body takes its new mass in the next step
    body->setVelocity({0, 0, 20});
    handler->volumeEntered(volume("PointBox_0", "pointbox", body->position()));
    run(0.04f);
    EXPECT_NEAR(body->velocity().z, 20 - CarCollision::kBoxSpeedLoss, 0.3f);
}

// Both tests run once with each mass. A push that depended on mass would give the heavy bike only
// 150 / 400 = 0.375 of the light one's speed change, far outside the tolerances.
INSTANTIATE_TEST_SUITE_P(Masses, BoostAndTntTest, ::testing::Values(150.0f, 400.0f));

TEST_F(TriggersTest, TheBikeFreesTheBarriersItRunsInto) {
    EXPECT_NE(car->getComponent<propcollision>(), nullptr);
}

// Unlimited, 14 m/s² for 3 s would reach 42 m/s, about 151 km/h. The bike must pass 72 km/h, so
// the boost does exceed the top speed of 60, yet stay within 2 km/h of the limit.
TEST_F(TriggersTest, BoostStopsPushingAtAThirdOverTheTopSpeed) {
    body->setUseGravity(false);
    vehicle->maxSpeed = 60;
    // A long boost strip: the bike stays inside it.
    handler->volumeEntered(volume("SpeedBoost_0", "speedBoost", {0, 5, 0}, {4, 4, 1000}));
    run(3.0f);
    // Velocity is in m/s and maxSpeed in km/h, hence the factor 3.6.
    const float kmh = body->velocity().magnitude() * 3.6f;
    EXPECT_GT(kmh, 60 * 1.2f);
    EXPECT_LT(kmh, 60 * SpeedBooster::kTopSpeedShare + 2);
}

// Nitro and boost pad both change the same two camera fields, so whichever ends first must not
// undo the other or save the other's widened view as the default. All four interleavings have to
// end at 55 and 70.
TEST_F(TriggersTest, NitroEndingOnABoostPadLeavesTheBoostsViewAndLeavingRestoresTheDefault) {
    camera->tpsMinimumFOV = 55;
    camera->tpsMaximumFOV = 70;
    camera->playerCar = vehicle;
    VehicleHandling* handling = VehicleHandling::attachTo(*vehicle);
    VehicleHandling::rideMinFOV = 55;  // the ride's default view
    VehicleHandling::rideMaxFOV = 70;
    Node* pad = volume("SpeedBoost_0", "speedBoost");
    // Each order of: nitro on (N), nitro off (n), pad entered (P), pad left (p).
    for (const char* order : {"NPnp", "NPpn", "PNnp", "PNpn"}) {
        for (const char* step = order; *step; ++step) {
            switch (*step) {
                case 'N':
                    handling->vehicleNitroBurstStart(*vehicle);
                    break;
                case 'n':
                    handling->vehicleNitroEffectsOff(*vehicle, true);
                    break;
                case 'P':
                    handler->volumeEntered(pad);
                    break;
                case 'p':
                    handler->volumeExited(pad);
                    break;
            }
            // The text up to the current step equals PNn only once, at the third step of PNnp: the
            // nitro has ended while the bike is still on the pad, so the boost's wider view must
            // be in place.
            if (std::string(order).substr(0, size_t(step - order) + 1) == "PNn") {
                EXPECT_FLOAT_EQ(camera->tpsMinimumFOV, 55 + CarCollision::kBoostFov) << order;
            }
        }
        EXPECT_FLOAT_EQ(camera->tpsMinimumFOV, 55) << order;
        EXPECT_FLOAT_EQ(camera->tpsMaximumFOV, 70) << order;
    }
    // These are static and would outlast the test, so they are cleared.
    VehicleHandling::rideMinFOV = VehicleHandling::rideMaxFOV = 0;
}

}  // namespace mc
