// SignPanel: calendar days, marks, sign-in and make-up sign-in.
#include "shell/SignPanel.h"
#include <algorithm>
#include "platform/core/NodeWiring.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "shell/MenuScene.h"
#include "shell/ShellAds.h"
#include "shell/ShellRewards.h"
#include "shell/ShellTime.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Runs the seven-day calendar from Prefs: the first date, the number of sign-ins and one record
// per day (0 open, 1 not yet reachable, 2 signed). Init turns the first date into diffDay, the
// index of today, then readRecords adjusts the records to it and showMarks draws them. Sign
// handles today and BuSign an earlier day; both mark the record and pay through PayDay.
const std::string kRecord = "CheckInRecord";
}

void SignPanel::awake() {
    MC_WIRE(node(), closeBtn);
    // Entries are added in day order, so index 0 belongs to "checkInButton1". Init and showMarks
    // index both lists from 0 to 6 and rely on seven entries in each.
    for (int d = 1; d <= 7; ++d) {
        checkInButtons.push_back(wiring::named(node(), "checkInButton" + std::to_string(d)));
        buSignButtons.push_back(wiring::named(node(), "buSignButton" + std::to_string(d)));
    }
    showMoment = "101";
    hideMoment = "106";
    BasePanel::awake();
}

void SignPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("GetReward", &SignPanel::GetReward);
    ops.add("Sign", &SignPanel::Sign);
    ops.add("BuSign", &SignPanel::BuSign);
}

void SignPanel::Init() {
    menuScene = Node::findObjectOfType<MenuScene>();
    onClick(closeBtn, &SignPanel::Close);
    for (int d = 0; d < 7; ++d) {
        // The listeners hold a handle instead of `this`, so a click that arrives after the panel
        // is gone finds null and does nothing. They pass d + 1 because Sign and BuSign count days
        // from 1.
        Handle<SignPanel> self = this;
        if (Node* n = checkInButtons[static_cast<size_t>(d)].get())
            if (auto* b = n->getComponent<Button>())
                b->addClickListener([self, d] {
                    PlayButtonSound();
                    if (SignPanel* p = self.get()) p->Sign(d + 1);
                });
        if (Node* n = buSignButtons[static_cast<size_t>(d)].get())
            if (auto* b = n->getComponent<Button>())
                b->addClickListener([self, d] {
                    PlayButtonSound();
                    if (SignPanel* p = self.get()) p->BuSign(d + 1);
                });
    }
    // Before the first sign-in there is no start date, so today is day 0.
    diffDay = 0;
    if (Prefs::getInt("checkDayCount") > 0) {
        const std::string today = ShellTime::today();
        int64_t days = 0;
        if (!ShellTime::daysBetween(Prefs::getString("checkDay"), today, days) || days < 0) {
            // An unreadable first day or one in the future (a clock set back): the calendar
            // starts again today, and today counts as signed, so nothing is paid twice.
            Prefs::setString("checkDay", today);
            Prefs::flush();
            days = 0;
        }
        // Capping at rewardDay before the cast keeps the value small: 3 days give 3, while 12 give
        // 7, which Sign takes as the end of the calendar. Days 0 to 6 then all lie before diffDay,
        // and open ones can still be made up.
        diffDay = static_cast<int>(std::min<int64_t>(days, rewardDay));
    }
    // The marks are drawn from the adjusted records, so reading has to come first.
    readRecords();
    showMarks();
}

// With diffDay 2 and nothing signed, days 0 to 2 become 0 and days 3 to 6 become 1. A signed day
// keeps its 2 in either case. The result stays in memory until writeRecords stores it.
void SignPanel::readRecords() {
    for (int d = 0; d < 7; ++d) {
        checkInRecords[d] = Prefs::getInt(kRecord + std::to_string(d));
        if (d > diffDay && checkInRecords[d] != 2) checkInRecords[d] = 1;
        // A day stored as not yet reachable is open once the calendar has reached it.
        if (d <= diffDay && checkInRecords[d] == 1) checkInRecords[d] = 0;
    }
}

void SignPanel::writeRecords() {
    for (int d = 0; d < 7; ++d) Prefs::setInt(kRecord + std::to_string(d), checkInRecords[d]);
    Prefs::flush();
}

void SignPanel::showMarks() {
    for (int d = 0; d < 7; ++d) {
        Node* b = checkInButtons[static_cast<size_t>(d)].get();
        Node* makeUp = buSignButtons[static_cast<size_t>(d)].get();
        const int r = checkInRecords[d];
        // Today itself is not missed yet, hence the strict comparison with diffDay.
        const bool missed = r == 0 && d < diffDay;
        if (makeUp) makeUp->setActive(missed);
        // Children 3 to 5 are used below, so a button with fewer than six children is left alone.
        if (!b || b->childCount() < 6) continue;
        if (missed) continue;  // a missed day keeps its look, with its make-up button
        b->child(3)->setActive(r == 1);
        b->child(4)->setActive(r == 0 && d == diffDay);
        b->child(5)->setActive(r == 2);
    }
}

void SignPanel::Close() { UIManager::Instance().HidePanel<SignPanel>(); }

// The day signed is diffDay, whichever button was pressed; `id` only ends up in signId.
void SignPanel::Sign(int id) {
    signId = id - 1;
    const int count = Prefs::getInt("checkDayCount");
    // Covers a second press on the first day: the count is then 1 while diffDay is still 0. On
    // later days the stored 2 in the record stops a repeat.
    if (count > 0 && diffDay <= 0) {
        ShellAds::Notice("今日已签到!", "Signed in!");
        return;
    }
    // This also guards the array, since a diffDay of 7 would index past the last record.
    if (diffDay >= rewardDay) return;  // the seven days are over
    if (checkInRecords[diffDay] == 2) {
        writeRecords();
        return;
    }
    checkInRecords[diffDay] = 2;
    Prefs::setInt("checkDayCount", count + 1);
    // Only day 0 sets the start date; every later diffDay is counted from it.
    if (diffDay == 0) Prefs::setString("checkDay", ShellTime::today());
    GetReward(diffDay);
    writeRecords();
    showMarks();
}

void SignPanel::BuSign(int id) {
    const int day = id - 1;
    signId = day;
    // Only a missed day (open and before today) can be made up.
    if (day < 0 || day >= 7 || day >= diffDay || checkInRecords[day] != 0) return;
    Handle<SignPanel> self = this;
    ShellAds::Video(
        "sign",
        [self, day] {
            // The callback can come long after the checks above, so the stored record is read
            // again: two videos for the same day pay once.
            if (Prefs::getInt(kRecord + std::to_string(day)) == 2) return;  // paid already
            Prefs::setInt(kRecord + std::to_string(day), 2);
            Prefs::flush();
            // The panel may have been closed during the video. The record is therefore stored
            // directly and PayDay is static, so the reward does not depend on the panel; only its
            // own copy and marks do.
            if (SignPanel* p = self.get()) {
                p->checkInRecords[day] = 2;
                p->writeRecords();
                p->showMarks();
            }
            SignPanel::PayDay(day);
        },
        [] {
            ShellAds::Notice("观看完整视频才能补签成功!",
                             "Only by watching the complete video can the endorsement be "
                             "successful!");
        });
}

void SignPanel::GetReward(int today) { PayDay(today); }

// Pays without looking at or changing the records, so callers mark the day themselves. A day
// outside 0 to 6 pays nothing.
void SignPanel::PayDay(int day) {
    switch (day) {
    case 0: ShellRewards::PayTyped(ShellRewards::kCoins, 2000); break;
    case 1: ShellRewards::PayTyped(ShellRewards::kBrawns, 20); break;
    case 2: ShellRewards::PayTyped(ShellRewards::kCoins, 5000); break;
    case 3: ShellRewards::PayTyped(ShellRewards::kCoins, 8000); break;
    case 4: ShellRewards::PayTyped(ShellRewards::kBrawns, 50); break;
    case 5: ShellRewards::PayTyped(ShellRewards::kCoins, 10000); break;
    case 6: ShellRewards::GrantCar("040", "黑马摩托", "UI/Icons/Bike"); break;
    default: break;
    }
}

}  // namespace mc
