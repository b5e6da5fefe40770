// ShatteredBox: the templates of the street show's point box and anti box after a hit: loose
// rigid-body pieces under one parent whose first child bursts into chips (the trigger handler
// sets that burst's speed from the car's).
#pragma once

namespace mc {

class Node;

class ShatteredBox {
public:
    static constexpr const char* kPointBox = "Misc/PointBoxRigidbody";
    static constexpr const char* kAntiBox = "Misc/AntiBoxRigidbody";
    static constexpr int kPiecesPerSide = 2;        // pieces along each axis of the unit box
    static constexpr float kDebrisLifetime = 8.0f;  // seconds until the pieces are removed

    static Node* pointBox();
    static Node* antiBox();
};

}  // namespace mc
