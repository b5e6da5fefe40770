// BrawnManager: shell wallet with write-through to the profile store.
#include "shell/BrawnManager.h"
#include "platform/core/GameMath.h"
#include "platform/store/Prefs.h"
#include "shell/ShellTime.h"

namespace mc {

BrawnManager& BrawnManager::instance() {
    static BrawnManager manager;
    return manager;
}

void BrawnManager::reset() { *this = BrawnManager(); }

namespace {
void storeInt(const std::string& key, int v) {
    Prefs::setInt(key, v);
    Prefs::flush();
}
}  // namespace

// The store's reads come from memory, so every read takes the stored value: a value written
// past the manager (a script, a tool, the other front end) is never hidden by a stale cache.
int BrawnManager::Coins() {
    coins = Prefs::getInt(CoinsPPName);
    return coins;
}
void BrawnManager::setCoins(int v) {
    coins = v;
    storeInt(CoinsPPName, v);
}
void BrawnManager::AddCoins(int coinsNum) { setCoins(saturatingAdd(Coins(), coinsNum)); }
void BrawnManager::DelCoins(int coinsNum) {
    setCoins(saturatingAdd(Coins(), -static_cast<int64_t>(coinsNum)));
}

int BrawnManager::Brawns() {
    brawns = Prefs::getInt(BrawnsPPName);
    return brawns;
}
void BrawnManager::setBrawns(int v) {
    brawns = v;
    storeInt(BrawnsPPName, v);
}
void BrawnManager::AddBrawns(int brawnNum) { setBrawns(saturatingAdd(Brawns(), brawnNum)); }
void BrawnManager::AddBrawnByTime(int brawnNum) {
    // Up to the ceiling: points that would pass it are dropped, the ones below it are kept.
    const int64_t room = static_cast<int64_t>(BrawnsMax) - Brawns();
    if (room <= 0 || brawnNum <= 0) return;
    setBrawns(Brawns() + static_cast<int>(brawnNum < room ? brawnNum : room));
}
bool BrawnManager::SpendBrawn() {
    if (Brawns() <= 0) return false;
    setBrawns(Brawns() - 1);
    return true;
}

const std::string& BrawnManager::GetBrawnsTime() {
    getBrawnsTime = Prefs::getString(BrawnsTimePPName);
    return getBrawnsTime;
}
void BrawnManager::setGetBrawnsTime(const std::string& v) {
    getBrawnsTime = v;
    Prefs::setString(BrawnsTimePPName, v);
    Prefs::flush();
}

int BrawnManager::Levels() {
    levels = Prefs::getInt(levelSaveName);
    return levels;
}
void BrawnManager::setLevels(int v) {
    levels = v;
    storeInt(levelSaveName, v);
}
void BrawnManager::NextLevel() { setLevels(saturatingAdd(Levels(), 1)); }

float BrawnManager::MusicValue() { return musicValue = Prefs::getFloat(MusicPPName); }
void BrawnManager::setMusicValue(float v) {
    musicValue = v;
    Prefs::setFloat(MusicPPName, v);
    Prefs::flush();
}
float BrawnManager::SoundValue() { return soundValue = Prefs::getFloat(SoundPPName); }
void BrawnManager::setSoundValue(float v) {
    soundValue = v;
    Prefs::setFloat(SoundPPName, v);
    Prefs::flush();
}
void BrawnManager::ChangeMusicValue(float value) { setMusicValue(MusicValue() + value); }
void BrawnManager::ChangeSoundValue(float value) { setSoundValue(SoundValue() + value); }

bool BrawnManager::RefillByTime(int64_t nowSeconds) {
    int64_t last = 0;
    if (!ShellTime::parse(GetBrawnsTime(), last) || last > nowSeconds) {
        // No readable timestamp, or one from the future (a clock set back): start the timer
        // now and credit nothing.
        setGetBrawnsTime(ShellTime::formatIso(nowSeconds));
        nextGetBrawnsTime = 0;
        return false;
    }
    const int64_t elapsed = nowSeconds - last;
    nextGetBrawnsTime = elapsed;
    if (elapsed > BrawnsTime && BrawnsTime > 0) {
        const int64_t points = elapsed / BrawnsTime;
        AddBrawnByTime(static_cast<int>(points > BrawnsMax ? BrawnsMax : points));
        setGetBrawnsTime(ShellTime::formatIso(nowSeconds));
        nextGetBrawnsTime = 0;
        return true;
    }
    return false;
}

std::string BrawnManager::timerText() const {
    // The time since the last refill as its minutes and seconds components, counting up and
    // unpadded ("4:7").
    const int64_t elapsed = nextGetBrawnsTime < 0 ? 0 : nextGetBrawnsTime;
    return std::to_string((elapsed / 60) % 60) + ":" + std::to_string(elapsed % 60);
}

void BrawnManager::FirstRun() {
    setBrawns(BrawnsMax);
    setGetBrawnsTime(ShellTime::formatIso(ShellTime::now()));
    setLevels(1);
}

}  // namespace mc
