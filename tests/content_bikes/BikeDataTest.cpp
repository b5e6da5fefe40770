// Bike descriptions parse strictly, and the rider animation follows steering and speed.
#include <gtest/gtest.h>
#include "content/bikes/BikeAnimation.h"
#include "content/bikes/BikeSpec.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace mc {

TEST(BikeDataTest, ColoursParseFromHex) {
    struct Case {
        const char* text;
        Color want;
    };
    const Color fb{0.1f, 0.2f, 0.3f, 0.4f};
    for (const Case& c :
         {Case{"#FF0000", {1, 0, 0, 1}}, Case{"#00ff0080", {0, 1, 0, 128 / 255.0f}},
          Case{"FF0000", fb}, Case{"#GG0000", fb}, Case{"#FFF", fb}, Case{"", fb}}) {
        Color got = BikeCatalog::parseColor(c.text, fb);
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.text;
    }
}

TEST(BikeDataTest, DescriptionsNeedAnIdAndFieldsOfTheRightKind) {
    BikeSpec s;
    EXPECT_TRUE(BikeCatalog::parseBike(R"({"id":"090","style":"cross","price":5,
        "look":{"wheelbase":1.5},"spoilers":[{"partNo":"010","price":3}]})",
                                       s));
    EXPECT_EQ(s.id, "090");
    EXPECT_EQ(s.price, 5);
    EXPECT_FLOAT_EQ(s.look.wheelbase, 1.5f);
    EXPECT_EQ(s.look.style, BikeStyle::Cross);
    ASSERT_EQ(s.spoilers.size(), 1u);
    EXPECT_EQ(s.spoilers[0].price, 3);
    for (const char* bad :
         {"", "[1,2]", R"({"id":"12"})", R"({"id":"090","price":"cheap"})", "{\"id\":"}) {
        BikeSpec t;
        EXPECT_FALSE(BikeCatalog::parseBike(bad, t)) << bad;
    }
}

TEST(BikeDataTest, CatalogueIsCompleteAndSorted) {
    const auto& bikes = BikeCatalog::bikes();
    ASSERT_GE(bikes.size(), 8u);
    for (size_t i = 1; i < bikes.size(); ++i) EXPECT_LT(bikes[i - 1].id, bikes[i].id);
    for (const auto& b : bikes) {
        EXPECT_FALSE(b.name.empty()) << b.id;
        EXPECT_GE(b.spoilers.size(), 2u) << b.id;
        EXPECT_GE(b.hoods.size(), 2u) << b.id;
    }
    EXPECT_GE(BikeCatalog::rims().size(), 6u);
    EXPECT_EQ(BikeCatalog::tires().size(), 7u);
}

TEST(BikeDataTest, RiderHangsIntoTurnsAndPutsAFootDownWhenStopped) {
    Engine::resetAll();
    Node* rider = Node::create("Rider");
    Node* torso = Node::create("Torso", rider);
    Node* legL = Node::create("LegL", rider);
    auto* anim = rider->addComponent<BikeAnimation>();
    anim->torso = torso;
    anim->legLeft = legL;
    struct Case {
        float steer, speed, throttle;
        bool rolls;
        bool footDown;
    };
    for (const Case& c : {Case{1, 80, 1, true, false}, Case{-1, 80, 1, true, false},
                          Case{1, 0, 0, false, true}, Case{0, 80, 1, false, false}}) {
        for (int i = 0; i < 120; ++i) anim->pose(c.steer, c.speed, c.throttle, 1 / 60.0f);
        Vec3 e = torso->transform().localEulerAngles();
        float roll = e.z > 180 ? e.z - 360 : e.z;
        if (c.rolls)
            EXPECT_LT(roll * c.steer, -5) << c.steer << " " << c.speed;  // same side as the lean
        else
            EXPECT_NEAR(roll, 0, 0.5f) << c.steer << " " << c.speed;
        EXPECT_EQ(anim->footDown() > 0.5f, c.footDown) << c.speed;
    }
    Engine::resetAll();
}

}  // namespace mc
