// BrawnManager: the shell's wallet — coins, stamina ("brawns") with its timed refill, the level
// counter and the music and sound volumes. Values are cached and every write goes straight to the
// profile store, which is flushed at once.
#pragma once
#include <cstdint>
#include <string>

namespace mc {

class BrawnManager {
public:
    static BrawnManager& instance();

    int coins = 0;  // the balance last read or written (reads always take the stored value)
    std::string CoinsPPName = "TarnvelCoins";
    int brawns = -1;  // the stamina last read or written; -1 before the first
    std::string BrawnsPPName = "TarnvelBrawns";
    int BrawnsMax = 10;
    int BrawnsTime = 300;           // seconds per stamina point of time refill
    int64_t nextGetBrawnsTime = 0;  // seconds elapsed since the last refill, as last measured
    std::string getBrawnsTime;      // the refill time last read or written
    std::string BrawnsTimePPName = "TarnvelBrawnsTime";
    int tempLevelId = 1;
    std::string levelSaveName = "TarnvelLevels";
    int levels = 1;  // the level counter last read or written
    float musicValue = 1.0f;
    std::string MusicPPName = "GameMusicValue";
    float soundValue = 1.0f;
    std::string SoundPPName = "GameSoundValue";

    int Coins();
    void setCoins(int v);
    void AddCoins(int coinsNum);
    void DelCoins(int coinsNum);
    int Brawns();
    void setBrawns(int v);
    void AddBrawns(int brawnNum);
    void AddBrawnByTime(int brawnNum);
    const std::string& GetBrawnsTime();
    void setGetBrawnsTime(const std::string& v);
    int Levels();
    void setLevels(int v);
    void NextLevel();
    float MusicValue();
    void setMusicValue(float v);
    float SoundValue();
    void setSoundValue(float v);
    void ChangeMusicValue(float value);
    void ChangeSoundValue(float value);

    // One step of the time refill (run every frame while the main menu is live) at `now`,
    // seconds since the epoch (UTC). An unreadable or future timestamp restarts the timer at
    // now and credits nothing. Returns true when the stamina read-out must refresh.
    bool RefillByTime(int64_t now);
    // The refill timer label "m:s": minutes and seconds since the last refill, counting up.
    std::string timerText() const;
    // Spends one stamina point; false (nothing spent) when there is none.
    bool SpendBrawn();
    // First run of the shell: full stamina, the refill timer started now, level counter 1.
    void FirstRun();
    // Drops the caches (tests; a profile reset).
    void reset();
};

}  // namespace mc
