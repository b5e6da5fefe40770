// Event content: every marker at every level is named after its event, carries its data and has
// the course its kind needs; checkpoint markers, icons and the timer object load.
#include <gtest/gtest.h>
#include "ContentFixture.h"
#include "content/events/EventContent.h"
#include "freeroam/CheckPointKeeper.h"
#include "freeroam/CheckpointRotator.h"
#include "freeroam/EventCourse.h"
#include "freeroam/EventProperties.h"
#include "freeroam/SpeedCameraKeeper.h"
#include "freeroam/TimerObject.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc::test {
namespace {

// Both tests inspect loaded templates directly: they create no instances and run no frames, so
// what they check is the stored data, not how an event plays out. Each test starts from the engine
// state that ContentFixture sets up again.
class EventContentTest : public ContentFixture {};

TEST_F(EventContentTest, EveryMarkerLevelHasItsDataAndCourse) {
    int markers = 0, cameras = 0;
    // Probes 5 kinds, 9 numbers and 10 levels, 450 paths in all, such as
    // Events/EventStarters/0/TimeTrial/1. Numbers start at 1 and levels at 0.
    for (const char* kind : {"TimeTrial", "Parkour", "StreetShow", "DriftExtreme", "SpeedCamera"})
        for (int no = 1; no <= 9; ++no)
            for (int level = 0; level < 10; ++level) {
                const std::string n = std::to_string(no);
                const std::string path = "Events/EventStarters/" + std::to_string(level) + "/" + kind + "/" + n;
                // Gaps in numbers or levels are allowed, so a missing path is skipped silently.
                // Only the totals after the loops notice if too much is missing.
                if (!Resources::exists(path)) continue;
                SCOPED_TRACE(path);
                const Node* root = Resources::loadTemplate(path);
                ASSERT_NE(root, nullptr);
                EXPECT_EQ(root->name(), kind + n);
                const auto* ep = root->getComponentInChildren<EventProperties>(true);
                ASSERT_NE(ep, nullptr);
                EXPECT_EQ(ep->eventType, kind);
                EXPECT_EQ(ep->eventNo, n);
                EXPECT_GT(ep->winCash, 0);
                // kind is a C string, so it is wrapped to compare the text and not the pointers.
                if (std::string(kind) == "SpeedCamera") {
                    ++cameras;
                    EXPECT_EQ(ep->node(), root);  // the camera removes the object carrying its data
                    ASSERT_NE(root->getComponent<SpeedCameraKeeper>(), nullptr);
                    EXPECT_GT(root->getComponent<SpeedCameraKeeper>()->requiredSpeed, 0);
                    // The counters stay separate, and a camera skips the course checks below.
                    continue;
                }
                ++markers;
                EXPECT_EQ(ep->node()->parent(), root);  // the win removes the volume's parent
                // The course path comes from the same function that builds it for given kind,
                // level and number, so the check follows that rule if it changes.
                const std::string course = EventCourse::coursePath(kind, level, n);
                ASSERT_TRUE(Resources::exists(course)) << course;
                const Node* c = Resources::loadTemplate(course);
                ASSERT_NE(c, nullptr);
                const auto* keeper = c->getComponent<CheckPointKeeper>();
                ASSERT_NE(keeper, nullptr);
                EXPECT_FALSE(keeper->checkpoints.empty());
            }
    // Lower bounds of 12 markers and 6 cameras keep the test from passing when the probing finds
    // nothing.
    EXPECT_GE(markers, 6 * 2);  // six events, two or more levels each
    EXPECT_GE(cameras, 3 * 2);
}

TEST_F(EventContentTest, CheckpointMarkersIconsAndTimerLoad) {
    for (const char* path : {"Events/CheckpointCollider", "Events/CheckpointColliderParkour",
                             "Events/DriftCheckpoint"}) {
        const Node* m = Resources::loadTemplate(path);
        ASSERT_NE(m, nullptr) << path;
        EXPECT_EQ(m->tag(), "checkpoint") << path;
        EXPECT_NE(m->getComponent<CheckpointRotator>(), nullptr) << path;
    }
    const Node* timer = Resources::loadTemplate("TimerObject");
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer->getComponent<TimerObject>(), nullptr);
    for (const std::string& p : eventResourcePaths()) EXPECT_NE(Resources::loadAsset(p), nullptr) << p;
}

}  // namespace
}  // namespace mc::test
