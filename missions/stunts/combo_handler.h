#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace adeda {

class Label;

/// The banner that lists a chain of stunts and its running score. It is for show only: nothing is stored.
class Combo_Handler : public Component {
public:
    static inline Handle<Combo_Handler> Instance;

    Handle<Label> bonusNumber;  ///< the score line; starts empty
    /// The chain, scaled by 1 to 1.6. Its items are separated by a lone letter: " b " to " h ", and " y ".
    Handle<Label> bonusText;

    int leftRolls = 0, rightRolls = 0, frontFlips = 0, backFlips = 0, numBoosts = 0, numHits = 0;
    int numItems = 0;  ///< kinds of stunt in the chain
    float lastStuntScore = 0;
    float runningStuntScore = 0;

    /// A stunt that lasts (a drift, a jump) begins or goes on; `stuntTime` is its score so far.
    void stuntRegister(std::string_view stuntName, float stuntTime = 0);
    void stuntFinish();
    void addBoost() { addElement(numBoosts); }
    void addBackFlip() { addElement(backFlips); }
    void addFrontFlip() { addElement(frontFlips); }
    void addRightRoll() { addElement(rightRolls); }
    void addLeftRoll() { addElement(leftRolls); }
    void addHit();
    bool isComboRunning() const { return comboRunning; }
    std::string getFullString() const;

    void insertStunt();
    void scaleUp();
    void alphaUp();
    void comboFinish();

    // Hooks for a game mode that would reward combos.
    void submitComboScore() {}
    void clearBonusNumber() {}
    void clearBonusText() {}
    void clearBonusCombo() {}
    void healthReceiver(float /*health*/) {}
    int calculateReward(std::string_view /*stuntName*/, float /*stuntTime*/) const { return 0; }

    void storedFields(Fields& f) override { f(bonusNumber, bonusText); }
    void onCreate() override;
    void onFrame() override;

private:
    void addElement(int& counter);
    void animateBanner();

    bool comboRunning = false;
    bool stuntRunning = false;
    std::string runningString;  ///< the lasting stunts that are over
    std::string currentString;
    float targScale = 1, outScale = 1.24f;
    float targAlpha = 1, outAlpha = 1;
    float timeSinceLastStunt = 0;
};

}  // namespace adeda
