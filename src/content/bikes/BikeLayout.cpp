// Per-style proportions of the bike body and riding position (see BikeLayout.h).
#include "content/bikes/BikeLayout.h"

#include <cmath>
#include "content/bikes/BikeSpec.h"

namespace mc {

namespace {

// Works out the key points of a bike in two steps: shapeOf() gives a row of offsets for the style,
// and compute() adds them to points derived from the spec's wheelbase, wheel radii, rake and seat
// height. The points form a chain, so their order matters. The axles fix the steering head, the
// head fixes the seat, grips, tank and lamp, and the seat fixes the hip and tail. Changing a head
// height or rake therefore shifts the riding position too.
struct StyleShape {
    float headY;     // height of the top of the steering head
    float barRise;   // grips above the head
    float barBack;   // grips behind the head
    float barHalf;   // half the bar width
    float seatBack;  // seat front behind the head
    float seatLength;
    float pegBack;  // pegs behind the swingarm pivot (negative: forward controls)
    float pegY;
    float torsoPitch;
    float tail;  // tail end behind the rear axle
};

// Rows are filled by position, so a new StyleShape field needs a value at the same place in each
// row. Naked leaves the switch and takes the final row, as does a value that matches no case.
StyleShape shapeOf(BikeStyle s) {
    switch (s) {
        case BikeStyle::Sport:
            return {0.92f, -0.03f, 0.10f, 0.30f, 0.50f, 0.50f, 0.10f, 0.36f, 48, 0.18f};
        case BikeStyle::Cross:
            return {1.05f, 0.15f, 0.10f, 0.41f, 0.36f, 0.70f, 0.02f, 0.40f, 18, 0.30f};
        case BikeStyle::Scooter:
            return {0.98f, 0.10f, 0.12f, 0.34f, 0.55f, 0.60f, -0.30f, 0.28f, 2, 0.20f};
        case BikeStyle::Cruiser:
            return {0.95f, 0.22f, 0.30f, 0.42f, 0.62f, 0.45f, -0.55f, 0.32f, -6, 0.28f};
        case BikeStyle::Touring:
            return {1.08f, 0.10f, 0.22f, 0.38f, 0.56f, 0.62f, 0.02f, 0.34f, 10, 0.32f};
        case BikeStyle::Supermoto:
            return {1.02f, 0.14f, 0.10f, 0.40f, 0.36f, 0.66f, 0.02f, 0.38f, 20, 0.28f};
        case BikeStyle::Cafe:
            return {0.90f, -0.04f, 0.06f, 0.29f, 0.52f, 0.42f, 0.08f, 0.36f, 38, 0.16f};
        case BikeStyle::Naked:
            break;
    }
    return {1.00f, 0.10f, 0.13f, 0.36f, 0.48f, 0.52f, 0.04f, 0.35f, 20, 0.20f};
}

}  // namespace

BikeLayout BikeLayout::compute(const BikeSpec& spec) {
    const BikeLook& l = spec.look;
    const StyleShape sh = shapeOf(l.style);
    BikeLayout o;
    const float hw = l.wheelbase * 0.5f;
    o.frontAxle = {0, l.frontWheelRadius, hw};
    o.rearAxle = {0, l.rearWheelRadius, -hw};
    const float rake = l.rake * 3.14159265f / 180.0f;
    // The fork slopes from axle height up to the head top. With a head at 1.00, a wheel radius of
    // 0.30 and a rake of 25 degrees, the length is 0.70 / 0.906 = 0.772 and the head top lies
    // 0.326 behind the front axle.
    o.forkLength = (sh.headY - l.frontWheelRadius) / std::cos(rake);
    o.headTop = {0, sh.headY, hw - o.forkLength * std::sin(rake)};
    const float headLen = 0.22f;
    o.headBottom = o.headTop + Vec3{0, -std::cos(rake), std::sin(rake)} * headLen;
    o.swingPivot = {0, 0.36f + (l.rearWheelRadius - 0.3f) * 0.6f, -0.12f};
    o.seatFront = {0, l.seatHeight, o.headTop.z - sh.seatBack};
    o.seatRear = {0, l.seatHeight + (l.style == BikeStyle::Sport ? 0.1f : 0.03f),
                  o.seatFront.z - sh.seatLength};
    o.tankCentre = {0, (o.headTop.y + l.seatHeight) * 0.5f + 0.02f,
                    (o.headTop.z + o.seatFront.z) * 0.5f};
    o.grip = {sh.barHalf, sh.headY + sh.barRise, o.headTop.z - sh.barBack};
    o.peg = {0.17f, sh.pegY, o.swingPivot.z - sh.pegBack};
    o.hip = {0, l.seatHeight + 0.08f, o.seatFront.z - 0.2f};
    o.tailEnd = {0, o.seatRear.y - 0.02f, o.rearAxle.z - sh.tail};
    o.headLamp = o.headTop + Vec3{0, -0.12f, 0.16f};
    o.tailLamp = {0, o.tailEnd.y - 0.08f, o.tailEnd.z + 0.02f};
    o.dash = o.headTop + Vec3{0, 0.1f, 0.02f};
    o.torsoPitch = sh.torsoPitch;
    // The rear end is the smaller z of tail and tyre, because on a short tail the tyre reaches
    // further back.
    o.length = (o.frontAxle.z + l.frontWheelRadius) -
               std::fmin(o.tailEnd.z, o.rearAxle.z - l.rearWheelRadius);
    return o;
}

}  // namespace mc
