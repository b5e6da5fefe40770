// Fresh profile, car configuration defaults and the checks on stored identifiers.
#include "profile/ProfileFixture.h"

namespace mc {
namespace {

// Checks what a new profile contains and how stored values are vetted when they are read back. The
// two first-run methods write general settings and then the defaults of car "010", taken from its
// template's stock data, so that template has to be registered first. Identifiers read later must
// be plain names, because they become parts of resource paths, and a current car that cannot be
// used is replaced by "010". The last test covers the tween helpers, which need no profile.
const Color kStockWindow(0.1f, 0.1f, 0.2f, 0.6f);

void stock010(StockCarProperties& s) {
    s.stockTireSizeID = "040";
    s.stockRimID = "R05";
    s.stockColor = Color(0.8f, 0.1f, 0.1f, 1);
    s.stockWindowColor = kStockWindow;
    s.stockRimSoftness = 0.5f;
    s.stockLevelPointMultiplier = 1.0f;
    s.weight = 180;
}

TEST_F(ProfileTest, FreshProfileOpenedInTheGarage) {
    registerCar("010", stock010);
    EXPECT_TRUE(TheManager::PrepareGarageFirstRun());
    EXPECT_FALSE(TheManager::PrepareGarageFirstRun());  // runs once
    EXPECT_EQ(Prefs::getInt("GameStatus"), 1);
    EXPECT_EQ(Prefs::getString("CurrentCarID"), "010");
    // The car's bare id is a key of its own, next to the keys that use the id as a prefix.
    EXPECT_EQ(Prefs::getInt("010"), 1);
    EXPECT_EQ(Prefs::getInt("CurrentGraphicsLevel"), 1);
    EXPECT_EQ(Prefs::getString("DistanceUnit"), "KM");
    EXPECT_EQ(Prefs::getString("010CurrentTireType"), "Standard");
    EXPECT_EQ(Prefs::getString("010CurrentVinylName"), "000");
    EXPECT_EQ(Prefs::getFloat("010CurrentBodySoftness"), 0.97f);
    EXPECT_EQ(Prefs::getString("010CurrentTireSizeID"), "040");
    EXPECT_EQ(Prefs::getColor("010CurrentBodyColor"), Color(0.8f, 0.1f, 0.1f, 1));
    EXPECT_EQ(Prefs::getColor("010CurrentVinylColor"), Color::white());
    // The window tint ends at the stock colour, not the clear colour written before it.
    EXPECT_EQ(Prefs::getColor("010CurrentWindowColor"), kStockWindow);
    EXPECT_EQ(Prefs::getColor("010CurrentCarLedColor"), Color::clear());
    // Upgrade levels and the LED switch are left unset, not stored as 0. Code that reads them must
    // cope with a missing key.
    EXPECT_FALSE(Prefs::hasKey("010CurrentEngineLevel"));
    EXPECT_FALSE(Prefs::hasKey("010CarLedEnabled"));
}

TEST_F(ProfileTest, ShellFirstRunFlushesAndSetsBothFlags) {
    registerCar("010", stock010);
    EXPECT_TRUE(TheManager::PrepareShellFirstRun());
    // Nothing may be left waiting in the store: the shell's first run has to flush what it wrote
    // before it returns.
    EXPECT_FALSE(store.hasPending());
    EXPECT_EQ(Prefs::getInt("FirstBrennockValue"), 1);
    EXPECT_EQ(Prefs::getInt("GameStatus"), 1);
    // The shell's run covers the garage's as well, so opening the garage afterwards must not reset
    // the profile again.
    EXPECT_FALSE(TheManager::PrepareGarageFirstRun());
}

TEST_F(ProfileTest, SecondCarDoesNotTouchTheFirst) {
    registerCar("010", stock010);
    registerCar("040", [](StockCarProperties& s) { s.stockRimID = "R09"; });
    TheManager::PrepareGarageFirstRun();
    // Moves "010" away from its default vinyl "000" first. If configuring "040" also reset the
    // first car, this value would be lost.
    Prefs::setString("010CurrentVinylName", "011");
    TheManager::SetCarConfigurationDefaults("040");
    EXPECT_EQ(Prefs::getString("040CurrentRimID"), "R09");
    EXPECT_EQ(Prefs::getString("010CurrentRimID"), "R05");
    EXPECT_EQ(Prefs::getString("010CurrentVinylName"), "011");
}

TEST_F(ProfileTest, StoredIdentifiersMustBePlainNames) {
    struct Case {
        const char* value;
        bool plain;
    };
    // Letters, digits and underscores pass, while dots, slashes, spaces and the empty string do
    // not. The last two entries fix the length limit: 33 characters are refused and 32 accepted.
    const Case cases[] = {{"010", true},
                          {"Camouflage", true},
                          {"a_b_9", true},
                          {"", false},
                          {"../Secret", false},
                          {"Vinyls/Plain", false},
                          {"x y", false},
                          {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", false},
                          {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(TheManager::isPlainName(c.value), c.plain) << c.value;
        Prefs::setString("K", c.value);
        // A refused value reads as an empty string, so callers see it as they would an empty
        // entry.
        EXPECT_EQ(TheManager::storedName("K"), c.plain ? c.value : "") << c.value;
    }
}

TEST_F(ProfileTest, ConfigurationReadsRejectPathLikeValues) {
    registerCar("010", stock010);
    TheManager::PrepareGarageFirstRun();
    Prefs::setString("010CurrentRimID", "../../etc");
    Prefs::setString("010CurrentVinylType", "Plain/000");
    // A valid value among the bad ones: the two refused fields become empty, but the rest of the
    // configuration is still read.
    Prefs::setString("010CurrentTireSizeID", "050");
    TheManager::GetCurrentCarValues(true);
    EXPECT_EQ(TheManager::currentRimID, "");
    EXPECT_EQ(TheManager::currentVinylType, "");
    EXPECT_EQ(TheManager::currentTireSizeID, "050");
}

TEST_F(ProfileTest, CurrentCarWithoutTemplateFallsBackToFirstCar) {
    registerCar("010", stock010);
    // Three ways to have no usable car: a plain name without a template, an empty value, and a
    // path that points towards a real car but is not a plain name.
    for (const char* stored : {"999", "", "../CarPrefabs/010"}) {
        Prefs::setString("CurrentCarID", stored);
        TheManager::GetCurrentCarValues(true);
        EXPECT_EQ(TheManager::currentCarID, "010") << stored;
        // The fallback is also written back to the profile, so later readers of CurrentCarID get
        // "010" too.
        EXPECT_EQ(Prefs::getString("CurrentCarID"), "010") << stored;
    }
}

TEST_F(ProfileTest, TweenHelpersRestartTheChannelTween) {
    Node* n = Node::create("Panel");
    auto* alpha = n->addComponent<TweenAlpha>();
    // With a one-second duration and no frame run in between, the tween is still playing when it
    // is checked. It is disabled first so that the helper has to enable it.
    alpha->spec.duration = 1.0f;
    alpha->setEnabled(false);
    TheManager::AlphaTweener(n);
    EXPECT_TRUE(alpha->enabled());
    EXPECT_TRUE(alpha->playing());
    TheManager::ScaleTweener(n);  // no scale tween: logged, nothing else
    TheManager::ColorTweener(nullptr);
}

}  // namespace
}  // namespace mc
