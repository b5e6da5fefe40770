// DriveHotkeys: key presses mapped to the drive controller's operations.
#include "freeroam/DriveHotkeys.h"
#include "freeroam/MenuController.h"
#include "platform/input/Input.h"

namespace mc {

void DriveHotkeys::update() {
    MenuController* mc = menuController.get();
    if (!mc) return;
    if (Input::getKeyDown(Key::P) || Input::getKeyDown(Key::Escape)) {
        if (mc->paused) mc->PlayGame();
        else if (!mc->eventMenu) mc->PauseGame();
        // The pause key ends this frame's handling, so C, L or R pressed together with it is
        // dropped, even when an open event menu kept the game from pausing.
        return;
    }
    if (mc->paused || mc->eventMenu) return;
    if (Input::getKeyDown(Key::C)) mc->ChangeCamera();
    if (Input::getKeyDown(Key::L)) mc->HeadLightsButton();
    if (Input::getKeyDown(Key::R)) mc->ResetCar();
}

}  // namespace mc
