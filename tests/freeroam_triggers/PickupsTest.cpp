// Pickups and world volumes: diamonds, items, the speed booster, no-gravity zones, interactive
// volumes and cash.
#include "TriggersFixture.h"
#include "freeroam/DiamondProperties.h"
#include "freeroam/InteractiveTrigger.h"
#include "freeroam/ItemProperties.h"
#include "freeroam/PlacedDiamond.h"
#include "freeroam/PlacedItem.h"
#include "freeroam/SpeedBooster.h"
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
Node* diamond(const char* id) {
    Node* n = Node::create(std::string("Diamond_") + id);
    n->setTag("diamond");
    n->addComponent<DiamondProperties>()->diamondID = id;
    return n;
}
}  // namespace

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
    taken->addComponent<PlacedDiamond>();
    Node* open = diamond("8");
    open->addComponent<PlacedDiamond>();
    frame();
    EXPECT_EQ(Node::findByName("Diamond_8"), open);
    EXPECT_FALSE(Node::findByName("Diamond_7"));
}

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
    again->addComponent<PlacedItem>();
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(TriggersTest, SpeedBoostWidensTheChaseViewAndRestoresItExactly) {
    camera->tpsMinimumFOV = 55.3f;
    camera->tpsMaximumFOV = 72.9f;
    Node* a = volume("SpeedBoost_0", "speedBoost");
    Node* b = volume("SpeedBoost_1", "speedBoost");
    // Alone, and overlapping (enter A, enter B, leave A, leave B).
    const std::vector<std::pair<Node*, bool>> orders[] = {
        {{a, true}, {a, false}},
        {{a, true}, {b, true}, {a, false}, {b, false}},
    };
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
    body->setUseGravity(false);
    run(0.1f);
    EXPECT_GT(body->velocity().z, 1.0f);
}

TEST_F(TriggersTest, NoGravityZoneSwitchesGravityAndExitWithGravityOnDoesNothing) {
    Node* effect = Node::create("gravityEffect");
    effect->setActive(false);
    menu->pickups.gravityEffect = effect;
    menu->pickups.ExitNoGravityZone();
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(effect->activeSelf());

    menu->pickups.EnterNoGravityZone();
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(effect->activeSelf());
    menu->pickups.ExitNoGravityZone();
    EXPECT_TRUE(body->useGravity());
}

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
    registerShellModule();
    registerFreeroamModule();
    registerUiLayouts();
    struct Case {
        Language language;
        const char* text;
    };
    const Case cases[] = {{Language::English, "Get 500 Coins"}, {Language::Chinese, "获得500金币"}};
    int expected = 0;
    for (const Case& c : cases) {
        LanguageManager::setLanguage(c.language);
        frame();
        // The car's body has two colliders and drives through the pickup: one payment.
        car->addComponent<CapsuleCollider>();
        body->setUseGravity(false);
        body->setVelocity({0, 0, 0});
        moveCar({0, 5, 0});
        Node* cash = volume("Cash_000", "cash", {0, 5, 0});
        frame();
        expected += 500;
        EXPECT_EQ(Prefs::getInt("TarnvelCoins"), expected);
        EXPECT_FALSE(store.hasPending()) << "coins are flushed at once";
        run(0.2f);
        EXPECT_EQ(Prefs::getInt("TarnvelCoins"), expected);
        EXPECT_FALSE(Node::findByName("Cash_000")) << "the pickup is removed";
        (void)cash;
        MsgPanel* panel = UIManager::Instance().GetPanel<MsgPanel>();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->message);
        EXPECT_EQ(panel->message->text, c.text);
    }
    LanguageManager::setLanguage(Language::English);
}

}  // namespace mc
