// BikeLayout: the key points of a bike body computed from its spec (axles, steering head,
// seat, swingarm pivot, grips, pegs, rider hip, lamps), shared by the body, fork and rider
// generators and the template builder. Bike space: origin on the ground midway between the
// axles, +z forward, +y up, +x right.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct BikeSpec;

struct BikeLayout {
    Vec3 frontAxle, rearAxle;
    Vec3 headTop, headBottom;  // steering head (the fork group turns about headTop)
    Vec3 swingPivot;
    Vec3 seatFront, seatRear;
    Vec3 tankCentre;
    Vec3 grip;      // right grip (x > 0); the left one mirrors it
    Vec3 peg;       // right foot peg
    Vec3 hip;       // rider hip (centre)
    Vec3 tailEnd;   // rear-most point of the tail
    Vec3 headLamp;  // centre of the head-lamp lens
    Vec3 tailLamp;  // centre of the tail lamp
    Vec3 dash;      // gauge pods
    float forkLength = 0.7f;
    float torsoPitch = 20;  // rider torso lean forward from vertical, degrees
    float length = 2.0f;    // overall length

    static BikeLayout compute(const BikeSpec& spec);
};

}  // namespace mc
