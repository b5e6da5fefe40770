// TestTrackScene: the scene "TestTrack": a flat test track with the built-in test bike, ridable
// by keyboard, with the vehicle camera in chase mode.
#pragma once

namespace mc {

void registerTestTrackScene();

}  // namespace mc
