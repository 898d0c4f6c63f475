// What a race awards, and how it is stored.
#include <ranges>

#include "core/level_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/parts/monitor_joint.h"

namespace adeda {

namespace {

// Stars 0 to 2 stand for places and 3 for the bonus, so this is also the highest valid star index.
constexpr int kBonusStar = 3;
constexpr int kBoostsForBonus = 5;
constexpr int kTakedownsForBonus = 2;

struct BonusTexts {
    const char* full;
    const char* brief;
};

// The counts in these texts are typed out, so they have to change together with kBoostsForBonus
// and kTakedownsForBonus.
BonusTexts textsFor(RaceHandler::BONUSTYPE type) {
    using enum RaceHandler::BONUSTYPE;
    switch (type) {
        case NOCRASH: return {"Bonus: [ffff60]No Crashes[-].", "No major crashes."};
        case AIRTIMEx5: return {"Bonus: [ffff60]5x[-] airtime boost.", "Airtime Boost [ffff60]5x[-]"};
        case DRIFTx5: return {"Bonus: Drift [ffff60]5[-] times.", "Drift Boost [ffff60]5x[-]"};
        case NOSBOOSTx5: return {"Bonus: Collect + Use [ffff60]5x NOS[-]", "NOS boost [ffff60]5x[-]"};
        case TAKEDOWNSx2: return {"Bonus: [ffff60]2x[-] takedowns.", "Takedowns [ffff60]2x[-]"};
    }
    return {"unknown bonus type!", "unknown bonus type!"};
}

// 1 to 3 pass unchanged; any other number, such as -1 or 4, becomes 0.
int starOrFirst(int star) {
    return star >= 1 && star <= kBonusStar ? star : 0;
}

void removeBreakableParts() {
    const auto parts = scene::findComponents<MonitorJoint>();
    for (const auto part : parts | std::views::reverse) {
        // An earlier pass may already have destroyed this part, as when two of them share one
        // object.
        if (part) destroyNow(part->object());
    }
}

}  // namespace

// Place 0 awards stars 0, 1 and 2, place 2 awards star 2 alone, and place 3 or worse awards none.
// The bonus is judged apart from the place. Cancelling clears only what this race earned; the
// stored stars stay.
void RaceHandler::end(bool wasCancelled) {
    if (wasCancelled) {
        starsEarned_ = {};
    } else {
        // Star n asks for place n or better.
        for (int star = RaceManager::getPositionForCompetitor(0); star < kBonusStar; ++star) awardStar(star);
        if (isBonusMet()) awardStar(kBonusStar);
    }
    removeBreakableParts();
}

bool RaceHandler::isBonusMet() const {
    switch (myBonusType) {
        case BONUSTYPE::NOCRASH: return !didBreakage;
        case BONUSTYPE::AIRTIMEx5: return numAirtimeBoosts >= kBoostsForBonus;
        case BONUSTYPE::DRIFTx5: return numDriftBoosts >= kBoostsForBonus;
        case BONUSTYPE::NOSBOOSTx5: return numNosBoosts >= kBoostsForBonus;
        case BONUSTYPE::TAKEDOWNSx2: return numTakedowns >= kTakedownsForBonus;
    }
    return false;
}

// The index into starsEarned_ is not checked here, so callers must keep to 0..3. Any star, the
// bonus included, unlocks the next level.
void RaceHandler::awardStar(int star) {
    setStar(star, true);
    starsEarned_[star] = true;
    LevelManager::setLevelUnlocked(raceNumber + 1, true);
}

// Saved stars are found by this exact text, so a changed format or myName loses sight of them.
std::string RaceHandler::starKey(int star) const {
    return fmt::format("race_{}_starx_{}", myName, star);
}

// Rereads every star, not just the one asked for, and so brings stars_ in line with the
// preferences.
bool RaceHandler::getStar(int inStar) {
    for (int star = 0; star < countOf(stars_); ++star) stars_[star] = prefs::getInt(starKey(star)) > 0;
    return stars_[starOrFirst(inStar)];
}

// Writes all stars from stars_, so getStar must have filled it first, or stars won earlier are
// stored as 0.
void RaceHandler::setStar(int inStar, bool inVal) {
    stars_[starOrFirst(inStar)] = inVal;
    for (int star = 0; star < countOf(stars_); ++star) prefs::setInt(starKey(star), stars_[star]);
    prefs::save();
}

std::array<RaceHandler::Stars, 3> RaceHandler::getStarStates() const {
    log::info("S1startend {} {}", starsAtStart_[0], starsEarned_[0]);
    return {stars_, starsAtStart_, starsEarned_};
}

std::string RaceHandler::stringForBonusType(BONUSTYPE type) {
    return textsFor(type).full;
}

std::string RaceHandler::miniStringForBonusType(BONUSTYPE type) {
    return textsFor(type).brief;
}

}  // namespace adeda
