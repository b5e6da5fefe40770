// Tweens: animate one channel of a node (alpha, position, scale, rotation, colour) over time.
// A new tween on the same node and channel replaces the running one without running the old
// completion; destroying the node cancels its tweens without completions. Tweens run after the
// after-movement updates, in game time (stopped at time scale 0) or real time.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace mc {

class Node;

enum class Ease { Linear, InOutCubic, OutCubic, InQuad, InOutQuad, OutQuint, OutBounce };
enum class TweenChannel : uint8_t { Alpha, Position, Scale, Rotation, Color };
enum class TweenLoop : uint8_t { Once, Loop, PingPong };

float applyEase(Ease e, float t);                       // t in 0..1
bool easeFromName(const std::string& name, Ease& out);  // "easeInOutCubic", "linear", ...

struct TweenSpec {
    TweenChannel channel = TweenChannel::Position;
    // Values by channel: position/scale xyz, rotation Euler degrees xyz, alpha in x, colour rgba.
    Vec4 from{};
    Vec4 to{};
    bool fromCurrent = true;  // start from the node's current value instead of `from`
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::InOutCubic;
    TweenLoop loop = TweenLoop::Once;
    int loops = -1;  // for Loop/PingPong: -1 forever, else number of legs
    bool realTime = false;
    bool worldSpace = false;           // position/rotation in world space instead of local
    std::function<void()> onComplete;  // runs once at the end (not on replace or destroy)
    // Or a named operation called on completeTarget when it ends.
    std::string completeOp;
    Handle<Node> completeTarget;
};

struct TweenId {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Tween {
public:
    static TweenId start(Node* target, TweenSpec spec);
    // Runs the specs one after another on the same node (each may be on its own channel).
    static TweenId sequence(Node* target, std::vector<TweenSpec> steps);
    static void cancel(Node* target, TweenChannel ch);
    static void cancelAll(Node* target);
    static void cancel(TweenId id);
    static bool isRunning(Node* target, TweenChannel ch);
    static bool isRunning(TweenId id);
    static size_t activeCount();

    // A spec for channel ch that heads for `to` from the current value (other fields default).
    static TweenSpec spec(TweenChannel ch, Vec4 to, float seconds, Ease e);

    // Shorthands.
    static TweenId moveTo(Node* n, Vec3 to, float seconds, Ease e = Ease::InOutCubic,
                          bool world = true);
    static TweenId rotateTo(Node* n, Vec3 eulerTo, float seconds, Ease e = Ease::InOutCubic,
                            bool world = false);
    static TweenId scaleTo(Node* n, Vec3 to, float seconds, Ease e = Ease::InOutCubic);
    static TweenId alphaTo(Node* n, float to, float seconds, Ease e = Ease::Linear,
                           bool realTime = true);
    static TweenId colorTo(Node* n, Color to, float seconds, Ease e = Ease::Linear);

    // Reads / writes a channel's value on a node (alpha and colour through its components).
    static Vec4 readChannel(Node* n, TweenChannel ch, bool world);
    static void writeChannel(Node* n, TweenChannel ch, Vec4 v, bool world);

    // Engine hook: advance every running tween.
    static void step(float gameDelta, float realDelta);
    static void clear();
};

}  // namespace mc
