// The scene objects of the garage that MainGarageManager reaches, listed once by kind. Each list
// declares the handle fields, and the scene builder wires every field to the node of the same
// name (the names the layout "UI/MainGarage" and the garage room give their nodes).
#pragma once

// clang-format off
// Plain scene objects (groups, pivots, sprites, the camera rig).
#define MC_GARAGE_NODES(X) \
    X(selectCarParent) X(carsMenuParent) X(firstMenuParent) X(driveParent) \
    X(driveModesPivot) X(mapsMenuParent) X(settingsParent) X(upgradeParent) X(visualParent) \
    X(partsParent) X(topLeftButtonsParent) X(backButtonObject) X(performanceBarsParent) \
    X(mainButtonsParent) X(mainButtonsPivot) X(cameraRotateButton) X(visualButtonsPivot) \
    X(paintButtonsPivot) X(paintButtonsParent) X(metalButtonsPivot) X(metalButtonsParent) \
    X(vinylButtonsPivot) X(selectorDotsParent) X(partSelectorDots) X(selectorDot) \
    X(colorSetterParent) X(customizationCostParent) X(paintedSprite) X(installedSprite) \
    X(metalSelectorParent) X(rimSizeSetterParent) X(tuningStanceParent) X(fadeStart) \
    X(fadeLoading) X(fadeClose) X(nextFade) X(renderedTextureObject) X(cashPriceParent) \
    X(diamondPriceParent) X(torqueBarPivot) X(handlingBarPivot) X(offroadBarPivot) \
    X(carLockedParent) X(carDashboardParent) X(customizationButtonsParent) \
    X(purchasedCarParent) X(purchasedCarPivot) X(purchasedBackground) X(purchasedCarVortex) \
    X(buyConfirmationParent) X(buyConfirmationPivot) X(cashPriceConfirmationParent) \
    X(diamondPriceConfirmationParent) X(AddCoinPanel) X(exitGameConfirmation) \
    X(exitGamePivot) X(rewardAdSuccesParent) X(upgradeEffectParent) X(upgradeEffectArrow) \
    X(engineMaxObject) X(turboMaxObject) X(tiresMaxObject) X(transmissionMaxObject) \
    X(chassisMaxObject) X(suspensionMaxObject) X(mapMenuObject) X(mapMenuPivot) \
    X(mapUnlockedParent) X(mapUnlockedPivot) X(mapUnlockedVortex) X(mapUnlockedBackground) \
    X(cameraAroundButton) X(lookMenuParent) X(messageParent) X(messagePivot) \
    X(mainWarningParent) X(newCareerCreatedParent) X(askForEnyingParent) \
    X(askForEnyingPivot) X(enyingPivot) X(notEnyingPivot) X(enyingFollowPivot) \
    X(thanksForEnyingPivot) X(askForFollowingParent) X(askForFollowingPivot) \
    X(thanksForFollowingPivot) X(permissionRequiredWindowParent) X(permissionAskParent) \
    X(permissionDeniedParent) X(thanksForPermissionParent) X(restartSceneFirstFader) \
    X(upBarParent) X(cameraCenter) X(cameraRotatePivot) X(cameraAnimPivot) X(myCamera) \
    X(screenRatioPivot) X(carPosition) X(directionalLight) X(questionParent)

// The caller passes a macro as X, which is expanded once for each name, so one list can yield a
// field in one place and a wiring call in another. A name must be a valid identifier and stand in
// a single list, since a repeat would declare the same member twice. Spelling and case count,
// because the name is also matched against a scene node.
#define MC_GARAGE_BUTTONS(X) \
    X(settingsButton) X(openMarketButton) X(rightArrowCars) X(leftArrowCars) \
    X(openMapsButton) X(installButton) X(selectorUpArrow) X(selectorDownArrow) \
    X(engineButton) X(turboButton) X(tiresButton) X(transmissionButton) X(chassisButton) \
    X(suspensionButton) X(smallerRimButton) X(largerRimButton) X(leftMapArrow) \
    X(rightMapArrow) X(nextMapButton) X(unlockMapButton) X(kmButton) X(mileButton) X(arrowsActivateButton) \
    X(steeringactivateButton) X(tiltActivateButton) X(lowGraphicsButton) \
    X(mediumGraphicsButton) X(highGraphicsButton)

// A new text widget needs its entry here and a node of exactly the same name in the scene. Some of
// these are rewritten as the player moves about: installTextLabel, for instance, gets another
// caption depending on whether the customisation page or the parts page is entered.
#define MC_GARAGE_LABELS(X) \
    X(mainTitleLabel) X(cashLabel) X(diamondLabel) X(carNameLabel) X(totalDriveLabel) \
    X(topSpeedLabel) X(bestJumpLabel) X(priceLabel) X(diamondPriceLabel) X(buyPriceLabel) \
    X(buyBankLabel) X(diamondConfirmPriceLabel) X(diamondConfirmBankLabel) \
    X(installTextLabel) X(customizationCostLabel) X(softnessPercentage) \
    X(transparencyPercentage) X(engineLevelLabel) X(enginePriceLabel) X(turboLevelLabel) \
    X(turboPriceLabel) X(tiresLevelLabel) X(tiresPriceLabel) X(transmissionLevelLabel) \
    X(transmissionPriceLabel) X(chassisLevelLabel) X(chassisPriceLabel) \
    X(suspensionLevelLabel) X(suspensionPriceLabel) X(messageLabel) X(mainWarningLabel) \
    X(camberPercentage) X(heightPercentage) X(totalDriveKMLabel) X(topSpeedKMHLabel) \
    X(audioVolumePercentage)

// The six name stems recur in the other lists: engine, for example, also has engineButton,
// engineLevelLabel, enginePriceLabel and engineMaxObject. Renaming or adding an upgrade kind
// therefore means changing the node, button and label lists along with this one.
#define MC_GARAGE_IMAGES(X) \
    X(engineFillCircle) X(turboFillCircle) X(tiresFillCircle) X(transmissionFillCircle) \
    X(chassisFillCircle) X(suspensionFillCircle)

// The kind of widget decides the list, not the name, which is why rimSizeBar stands here. A line
// that continues must end in a backslash and the last one must not, or the list would break off
// early or swallow the line after it.
#define MC_GARAGE_SLIDERS(X) \
    X(softnessSlider) X(tintSlider) X(rimSizeBar) X(cameraViewDistanceSlider) \
    X(audioVolumeSlider)
// clang-format on
