// The game's sound recipes: each function synthesises one clip from scratch (deterministic).
// SoundContent registers them under their resource paths.
#pragma once
#include <memory>

namespace mc {

class AudioClip;

namespace sounds {

using Clip = std::shared_ptr<AudioClip>;

// Engines (seamless loops at a low-middle engine speed; the vehicle raises the pitch).
Clip engineSport();    // high-revving four-cylinder
Clip engineCruiser();  // thumping twin with uneven firing
Clip engineScooter();  // buzzing single
Clip engineStart();    // starter motor, then the engine catches

// Vehicle and world effects.
Clip skid();                            // tyre squeal (loop)
Clip turboWhistle();                    // spool-up whistle
Clip turboBlowOff();                    // release valve flutter
Clip nitroStart();                      // ignition whoomph
Clip nitroLoop();                       // burning rush (loop)
Clip offroadRolling();                  // gravel and dirt under the tyres (loop)
Clip crash(float size, unsigned seed);  // size 1 = a heavy hit, 0.4 = a small knock
Clip boxImpact();                       // wooden crate struck
Clip explosion();
Clip whoosh();         // speed booster
Clip gravityHum();     // inside a no-gravity zone (loop)
Clip gravityUp();      // entering it
Clip gravityDown();    // leaving it
Clip cameraShutter();  // a speed camera takes its picture

// Rewards and signals.
Clip cashChime();
Clip diamondChime();
Clip checkpoint();
Clip levelUp();
Clip countdownBeep();
Clip countdownGo();

// Interface.
Clip buttonClick();
Clip selectorClick();
Clip upgradeClick();
Clip paintSpray();
Clip installPart(int variant);  // 0..2: ratchet, impact wrench, bolt-on clunk
Clip carPurchased();

// Music and stings.
Clip menuMusic();
Clip freeroamMusic();
Clip garageMusic();
Clip winSting();
Clip loseSting();

}  // namespace sounds
}  // namespace mc
