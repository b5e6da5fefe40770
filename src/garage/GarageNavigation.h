// GarageNavigation: the garage's pages and the back action: entering the car, first, drive,
// upgrade, customisation, parts, maps and settings pages with their camera moves, and stepping
// back one level at a time (Esc / pad B run the same back step).
#pragma once
#include <string>
#include "platform/core/Coroutine.h"
#include "platform/core/Vec.h"

namespace mc {

class MainGarageManager;
class Node;

class GarageNavigation {
public:
    explicit GarageNavigation(MainGarageManager& g) : g_(g) {}

    void OpenUpgrade();
    void OpenVisual();
    void OpenParts();
    void OpenCars();
    void SelectCarButton();
    void OpenFirstMenu();
    void DriveButton();
    void OpenSettings();
    void BackButton();
    // Esc / pad B: the back step of the page shown (maps and drive pages have their own).
    void Back();
    Coroutine OpenMaps();
    Coroutine BackCars();
    Coroutine FreezeFrame();
    CoroutineHandle freezeCo;

    // Camera-centre moves (1 s, ease-in-out cubic, world space).
    void rotateCenter(Vec3 euler);
    void moveCenter(Vec3 worldPos);
    void moveCenterY(float y, float seconds, bool easeOut = false);
    void resetOrbit();
    // Slides a button row to local y.
    static void slideY(Node* n, float y, float seconds);
    // Brings the camera back after an editor (C4 to C8 of the back action).
    void returnView();

private:
    void enterCustomization(const std::string& title, const char* menu, Node* page, bool hideBars,
                            const std::string& installCaption);
    void backFromCustomization();
    void storeShownCar();
    void hideLineupExcept(const std::string& carID);
    MainGarageManager& g_;
    // The first page (whose state is still "Garage") lies under the upgrade page or the settings
    // overlay: hidden while covered, shown again on the way back instead of the bike page.
    void coverFirstMenu();
    bool uncoverFirstMenu();
    bool firstMenuCovered_ = false;
};

}  // namespace mc
