// MainGarageManager's operation table: the names the garage's buttons, sliders, tween ends and
// scripts call.
#include "garage/MainGarageManager.h"
#include "garage/TuningColorSetter.h"
#include "platform/ui/Slider.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

// A missing argument reads as 0 instead of reaching past the end of the list, so handlers can ask
// for fixed positions whatever the caller sent. TweenCamera called with just (-140, -4) gets
// rotation Y -140, position Z -4 and 0 for the remaining three values. MetalSwatch also casts its
// fifth value to int, which drops the fraction: 2.9 becomes 2. Zero is a real value to the
// handler, which can't tell it from an omitted one.
float arg(const Args& a, size_t i) { return i < a.size() ? a[i].asFloat() : 0.0f; }

// A slider handler called by name without a value takes the slider's own.
float sliderArg(const Args& a, const Handle<Slider>& slider) {
    // The test is on the number of arguments, not on their value, so a passed 0 is used as 0 and
    // doesn't fall through to the slider. The slider handle isn't looked at on this path and may
    // be unset.
    if (!a.empty()) return a[0].asFloat();
    // The handle is resolved on each call, so the value read is the slider's current one and not
    // one kept from when the table was built.
    const Slider* s = slider.get();
    // With neither an argument nor a slider to read, the result is 0, and the handler still runs
    // with it. SetCameraViewDistance and SetAudioVolume depend on this check when their slider
    // field is empty.
    return s ? s->value() : 0.0f;
}

}  // namespace

// Each string is the key a caller uses, so renaming a C++ method leaves callers working, while
// changing a string cuts them off. Methods of this class without parameters can be added by
// pointer; calls into the owned parts, or with arguments, go through the macro below. Defaults for
// a missing argument are chosen per entry: text becomes empty, SetActiveAllButtons takes true,
// AskPermission and PermissionDenied take 1, and plain numbers take 0.
void MainGarageManager::declareOperations(Operations& ops) {
// The lambda captures nothing and gets its object on each call, so a body may use only g, a and
// names with static or namespace scope. The cast is unchecked: the component passed in must be a
// MainGarageManager. The void cast quiets the unused-parameter warning in bodies that ignore a.
// The body is pasted in as statements, so SelectorNext can set currentDirection to 1 before
// stepping; a SelectorArrow after it steps by 1 again. A comma outside parentheses would split the
// macro's arguments.
#define MC_OP(name, body)                              \
    ops.addRaw(name, [](Component& c, const Args& a) { \
        auto& g = static_cast<MainGarageManager&>(c);  \
        (void)a;                                       \
        body;                                          \
    });
    // Pages and back.
    MC_OP("OpenUpgrade", g.navigation.OpenUpgrade())
    MC_OP("OpenVisual", g.navigation.OpenVisual())
    MC_OP("OpenParts", g.navigation.OpenParts())
    MC_OP("OpenMaps", g.startCoroutine(g.navigation.OpenMaps()))
    MC_OP("BackToCarsButton", g.startCoroutine(g.navigation.BackCars()))
    MC_OP("OpenCars", g.navigation.OpenCars())
    MC_OP("SelectCarButton", g.navigation.SelectCarButton())
    MC_OP("OpenFirstMenu", g.navigation.OpenFirstMenu())
    MC_OP("DriveButton", g.navigation.DriveButton())
    MC_OP("OpenSettings", g.navigation.OpenSettings())
    MC_OP("BackButton", g.navigation.BackButton())
    MC_OP("LookButton", g.prompts.LookButton())
    MC_OP("TweenCamera", g.TweenCamera(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), arg(a, 4)))
    MC_OP("ChangeTitle", g.ChangeTitle(a.empty() ? std::string() : a[0].asString()))
    // Leaving.
    ops.add("FreeModeButton", &MainGarageManager::FreeModeButton);
    // The method takes no arguments, so its pointer is enough and no wrapper is needed.
    ops.add("TrafficModeButton", &MainGarageManager::TrafficModeButton);
    // This is a separate key from OpenMaps above: OpenMaps starts the navigation part's coroutine,
    // while this one calls the manager's own method.
    ops.add("OpenMapsButton", &MainGarageManager::OpenMapsButton);
    ops.add("ExitGameButton", &MainGarageManager::ExitGameButton);
    ops.add("ExitGame", &MainGarageManager::ExitGame);
    ops.add("CloseExitGame", &MainGarageManager::CloseExitGame);
    ops.add("HomeButton", &MainGarageManager::HomeButton);
    // Both market names are registered without asking marketObject(), so they exist in the table
    // even in a run that has no market object.
    ops.add("OpenMarket", &MainGarageManager::OpenMarket);
    ops.add("CloseMarket", &MainGarageManager::CloseMarket);
    // This name and the next two share a handler with an empty body. Calling them changes nothing,
    // but the names stay registered for whoever calls them.
    ops.add("ShowRewardedVideo", &MainGarageManager::DoNothing);
    ops.add("ClickedMapSelectButton", &MainGarageManager::DoNothing);
    ops.add("OpenWindowStickers", &MainGarageManager::DoNothing);
    // Unlike the three names above, this one has a handler of its own. The key must match the
    // caller's spelling letter for letter.
    ops.add("CloseRewardedAdSucces", &MainGarageManager::CloseRewardedAdSucces);
    // The purchase dialog and the wallet.
    ops.add("ConfirmYes", &MainGarageManager::ConfirmYes);
    // No item or price comes with the call. What is being bought is held in pending, pendingPrice
    // and pendingItem between openDialog and closeDialog, so an answer makes sense only while the
    // dialog is open.
    ops.add("BuyCustomizationYes", &MainGarageManager::BuyCustomizationYes);
    // Cars, customisation and maps each have their own Yes key (BuyCarYes, BuyCustomizationYes,
    // UnlockMapYes), but refusing goes through this single key whatever was on offer.
    ops.add("BuyNo", &MainGarageManager::BuyNo);
    ops.add("NotEnoughCash", &MainGarageManager::NotEnoughCash);
    // Neither this nor AddGems receives an amount from the caller.
    ops.add("AddCoin", &MainGarageManager::AddCoin);
    ops.add("AddGems", &MainGarageManager::AddGems);
    ops.add("CloseAddCoinPanel", &MainGarageManager::CloseAddCoinPanel);
    ops.add("ClosePurchased", &MainGarageManager::ClosePurchased);
    // UpdateKMLabels, further down, is registered through the macro although it has the same
    // shape; both forms reach the manager's method.
    ops.add("UpdateMainLabels", &MainGarageManager::UpdateMainLabels);
    // From here on most targets belong to an owned part, which a pointer to a MainGarageManager
    // method can't name, so the macro reaches them through g. Parts are direct members of the
    // manager and live as long as it does, so no null check is needed before the call. Where a
    // part's method is a coroutine, as with UiCenterMap, the entry hands it to the manager's
    // startCoroutine.
    MC_OP("UpdateShowingCar", g.showroom.UpdateShowingCar())
    MC_OP("SetCarPrefs", g.showroom.SetCarPrefs())
    // Showroom.
    MC_OP("BuyCar", g.showroom.BuyCar())
    MC_OP("CarBuy", g.showroom.CarBuy())
    MC_OP("BuyCarYes", g.showroom.BuyCarYes())
    MC_OP("UpdateCarValues", g.showroom.UpdateCarValues())
    MC_OP("UpdatePerformanceBars", g.showroom.UpdatePerformanceBars())
    MC_OP("SetActiveArrows", g.SetActiveArrows())
    MC_OP("SetActiveAllButtons", g.SetActiveAllButtons(a.empty() || a[0].asBool()))
    MC_OP("UpdateKMLabels", g.UpdateKMLabels())
    MC_OP("DisableBlur", g.DisableBlur())
    // Upgrades.
    MC_OP("UpgradeEngine", g.upgrades.buy(GarageUpgrades::Engine))
    MC_OP("UpgradeTurbo", g.upgrades.buy(GarageUpgrades::Turbo))
    MC_OP("UpgradeTires", g.upgrades.buy(GarageUpgrades::Tires))
    MC_OP("UpgradeTransmission", g.upgrades.buy(GarageUpgrades::Transmission))
    MC_OP("UpgradeChassis", g.upgrades.buy(GarageUpgrades::Chassis))
    MC_OP("UpgradeSuspension", g.upgrades.buy(GarageUpgrades::Suspension))
    MC_OP("DisableUpgradeVisual", g.upgrades.DisableUpgradeVisual())
    MC_OP("CloseQuestion", MainGarageManager::show(g.questionParent, false))
    // Paint, metal, vinyls, LEDs, tint.
    MC_OP("OpenPaint", g.paintShop.OpenPaint())
    MC_OP("OpenMetal", g.paintShop.OpenMetal())
    MC_OP("OpenFullPaint", g.paintShop.openPartPaint(TheManager::carMainMaterial, "Body", -140, 1,
                                                     0.2f, -4, 5, 500, "FULL BODY PAINT"))
    MC_OP("OpenRimPaint", g.paintShop.openPartPaint(TheManager::rimMat, "Rim", -120, 1, 0.2f, -4, 5,
                                                    300, "RIMS PAINT"))
    MC_OP("OpenCaliperPaint", g.paintShop.openPartPaint(TheManager::caliperMat, "Caliper", -100,
                                                        0.8f, 0.2f, -4.5f, 5, 50, "CALIPER PAINT"))
    MC_OP("OpenHoodPaint", g.paintShop.openPartPaint(TheManager::hoodMat, "Hood", -155, 0.6f, 0.45f,
                                                     -4, 5, 100, "HOOD PAINT"))
    MC_OP("OpenRoofPaint", g.paintShop.openPartPaint(TheManager::roofMat, "Roof", -140, 0, 1, -2.5f,
                                                     5, 100, "ROOF PAINT"))
    MC_OP("OpenSpoilerPaint", g.paintShop.openPartPaint(TheManager::spoilerMat, "Spoiler", -20, 0,
                                                        0.5f, -4.5f, 5, 100, "SPOILER PAINT"))
    MC_OP("OpenFullMetal", g.paintShop.openPartMetal(TheManager::carMainMaterial, "Body", true,
                                                     -140, 0.7f, 0.2f, -4, 50, "FULL BODY METAL"))
    MC_OP("OpenRimMetal", g.paintShop.openPartMetal(TheManager::rimMat, "Rim", false, -120, 0.6f,
                                                    0.2f, -4, 15, "RIMS METAL"))
    MC_OP("OpenHoodMetal", g.paintShop.openPartMetal(TheManager::hoodMat, "Hood", false, -155, 0.6f,
                                                     0.45f, -3.7f, 10, "HOOD METAL"))
    MC_OP("OpenRoofMetal", g.paintShop.openPartMetal(TheManager::roofMat, "Roof", false, -140, 0,
                                                     0.9f, -3, 10, "ROOF METAL"))
    MC_OP("OpenSpoilerMetal", g.paintShop.openPartMetal(TheManager::spoilerMat, "Spoiler", false,
                                                        -20, 0, 0.5f, -4, 7, "SPOILER METAL"))
    MC_OP("OpenCaliperMetal", g.paintShop.openPartMetal(TheManager::caliperMat, "Caliper", false,
                                                        -100, 0.7f, 0.2f, -4, 4, "CALIPER METAL"))
    MC_OP("MetalSwatch", g.paintShop.MetalSwatch(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3),
                                                 static_cast<int>(arg(a, 4))))
    MC_OP("SoftnessChanged", g.paintShop.SoftnessChanged(arg(a, 0)))
    MC_OP("TintChanged", g.paintShop.TintChanged(arg(a, 0)))
    MC_OP("OpenVinyls", g.paintShop.OpenVinyls())
    MC_OP("OpenCamouflageVinyls", g.paintShop.openVinylFamily("Camouflage"))
    MC_OP("OpenPlainVinyls", g.paintShop.openVinylFamily("Plain"))
    MC_OP("OpenColorfulVinyls", g.paintShop.openVinylFamily("Colorful"))
    MC_OP("OpenLeds", g.paintShop.OpenLeds())
    MC_OP("OpenWindowTint", g.paintShop.OpenWindowTint())
    MC_OP("ConfirmationAskCustomization", g.paintShop.ConfirmationAskCustomization())
    MC_OP("ApplyChanges", g.paintShop.ApplyChanges())
    MC_OP("UpdateMaterials", g.paintShop.UpdateMaterials())
    MC_OP("UpdateCarLeds", g.paintShop.UpdateCarLeds())
    MC_OP("UpdateShowingTexture", g.paintShop.UpdateShowingTexture())
    MC_OP("DisableSelectorArrow", g.paintShop.DisableSelectorArrow())
    // The list arrows: down steps to the next entry (+1), up to the previous one (-1);
    // SelectorArrow steps by the direction last set.
    MC_OP("SelectorNext", g.currentDirection = 1; g.selectorArrow())
    MC_OP("SelectorPrevious", g.currentDirection = -1; g.selectorArrow())
    MC_OP("SelectorArrow", g.selectorArrow())
    // Rims and stance.
    MC_OP("OpenRims", g.wheelShop.OpenRims())
    MC_OP("OpenTuningStance", g.wheelShop.OpenTuningStance())
    MC_OP("LargerRimButton", g.wheelShop.LargerRimButton())
    MC_OP("SetRimSize", g.wheelShop.SetRimSize(a.empty() ? std::string() : a[0].asString()))
    MC_OP("SetActiveRimSizeButtons", g.wheelShop.SetActiveRimSizeButtons())
    MC_OP("SetRimSizeSlider", g.wheelShop.SetRimSizeSlider())
    MC_OP("UpdateShowingRim", g.wheelShop.UpdateShowingRim())
    MC_OP("SmallerRimButton", g.wheelShop.SmallerRimButton())
    // Maps.
    MC_OP("ClickedMapArrowLeft", g.mapStrip.ClickedMapArrowLeft())
    MC_OP("ClickedMapArrowRight", g.mapStrip.ClickedMapArrowRight())
    MC_OP("UnlockMap", g.mapStrip.UnlockMap())
    MC_OP("UnlockMapYes", g.mapStrip.UnlockMapYes())
    MC_OP("UiCenterMap", g.startCoroutine(g.mapStrip.UiCenterMap()))
    MC_OP("SetActiveMapArrows", g.mapStrip.SetActiveMapArrows())
    MC_OP("SelectMap", g.mapStrip.SelectMap())
    MC_OP("CloseMapUnlocked", MainGarageManager::show(g.mapUnlockedParent, false))
    // Settings.
    MC_OP("UseKM", g.settings.UseKM())
    MC_OP("UseMile", g.settings.UseMile())
    MC_OP("ActivateArrowsController", g.settings.ActivateArrowsController())
    MC_OP("ActivateSteeringController", g.settings.ActivateSteeringController())
    MC_OP("ActivateTiltController", g.settings.ActivateTiltController())
    MC_OP("LowGraphics", g.settings.LowGraphics())
    MC_OP("SetGraphicsQuality", g.settings.SetGraphicsQuality())
    MC_OP("MediumGraphics", g.settings.MediumGraphics())
    MC_OP("HighGraphics", g.settings.HighGraphics())
    MC_OP("SetCameraViewDistance",
          g.settings.SetCameraViewDistance(sliderArg(a, g.cameraViewDistanceSlider)))
    MC_OP("SetAudioVolume", g.settings.SetAudioVolume(sliderArg(a, g.audioVolumeSlider)))
    // Messages, prompts, permission.
    MC_OP("OpenMessage", g.prompts.OpenMessage(a.empty() ? std::string() : a[0].asString()))
    MC_OP("MainWarning", g.prompts.MainWarning(a.empty() ? std::string() : a[0].asString()))
    MC_OP("CloseMessage", g.prompts.CloseMessage())
    MC_OP("DisableMessage", g.prompts.DisableMessage())
    MC_OP("CloseCareerCreatedParent", g.prompts.CloseCareerCreatedParent())
    MC_OP("DisableCareerCreatedParent", g.prompts.DisableCareerCreatedParent())
    MC_OP("EnyingButton", g.prompts.EnyingButton())
    MC_OP("NotEnyingButton", g.prompts.NotEnyingButton())
    MC_OP("ReviewButton", g.prompts.ReviewButton())
    MC_OP("NoReviewButton", g.prompts.ReviewButton())
    MC_OP("OpenFacebookFromWindow", g.prompts.FollowFromWindow())
    MC_OP("OpenTwitterFromWindow", g.prompts.FollowFromWindow())
    MC_OP("AskForFollowing", g.prompts.AskForFollowing())
    MC_OP("OpenFacebookFromWindowAsk", g.prompts.FollowFromWindowAsk())
    MC_OP("OpenTwitterFromWindowAsk", g.prompts.FollowFromWindowAsk())
    MC_OP("DisableEnyingAsk", g.prompts.DisableEnyingAsk())
    MC_OP("DisableFollowAsk", g.prompts.DisableFollowAsk())
    MC_OP("AskPermission", g.prompts.AskPermission(a.empty() ? 1 : a[0].asInt()))
    MC_OP("PermissionDenied", g.prompts.PermissionDenied(a.empty() ? 1 : a[0].asInt()))
    MC_OP("PermissionGranted", g.prompts.PermissionGranted())
#undef MC_OP
}

}  // namespace mc
