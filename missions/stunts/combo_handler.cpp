/*
 * Builds the stunt banner from two sources: lasting stunts, renewed through stuntRegister and
 * closed by stuntFinish, and instant ones, counted by the add methods. Both restart
 * timeSinceLastStunt and set comboRunning. While that is set, onFrame rebuilds the text from the
 * counters and the two strings, and ends the chain once kChainSeconds pass without a new call.
 */
#include "missions/stunts/combo_handler.h"

#include "core/tt.h"
#include "engine/base/text.h"
#include "engine/uikit/label.h"
#include "ui/menus/switches.h"

namespace adeda {

ADEDA_COMPONENT(Combo_Handler);

namespace {

constexpr float kChainSeconds = 2.28f;  // without a new stunt, the chain ends
constexpr float kElementScore = 100;
constexpr float kPunchScale = 1.6f;
constexpr float kShrinkRate = 0.4f;  // per second
constexpr float kFadeRate = 0.1248f;

void append(std::string& line, std::string_view separator, const std::string& item) {
    if (!line.empty()) line += separator;
    line += item;
}

}  // namespace

void Combo_Handler::onCreate() {
    if (!Instance) Instance = this;
}

void Combo_Handler::stuntRegister(std::string_view stuntName, float stuntTime) {
    // Cleared when a lasting stunt opens a chain and not in comboFinish, so the total can still be
    // read after a chain has ended.
    if (!comboRunning) {
        numItems = 0;
        runningStuntScore = 0;
    }
    // A lasting stunt may register again and again; only the call that starts it enlarges the
    // banner and counts an item.
    if (!stuntRunning) {
        scaleUp();
        ++numItems;
    }
    alphaUp();
    currentString = stuntName;
    lastStuntScore = stuntTime;
    timeSinceLastStunt = 0;
    comboRunning = true;
    stuntRunning = true;
}

void Combo_Handler::stuntFinish() {
    // The exchanges empty the current stunt as it moves to the finished ones, so neither its name
    // nor its score is added twice. "Drift" followed by "Jump" becomes "Drift y Jump".
    append(runningString, " y ", std::exchange(currentString, ""));
    runningStuntScore += std::exchange(lastStuntScore, 0.0f);
    stuntRunning = false;
}

void Combo_Handler::addElement(int& counter) {
    // numItems counts kinds: three backflips in one chain raise backFlips to 3 but numItems by 1.
    if (counter++ == 0) ++numItems;
    insertStunt();
}

void Combo_Handler::addHit() {
    ++numHits;
    insertStunt();
}

void Combo_Handler::insertStunt() {
    runningStuntScore += kElementScore;
    timeSinceLastStunt = 0;
    comboRunning = true;
    stuntRunning = true;
    scaleUp();
    alphaUp();
}

void Combo_Handler::scaleUp() {
    targScale = 1;
    outScale = kPunchScale;
}

void Combo_Handler::alphaUp() {
    targAlpha = 0;
    outAlpha = 1;
}

void Combo_Handler::comboFinish() {
    comboRunning = false;
    timeSinceLastStunt = 0;
    leftRolls = rightRolls = frontFlips = backFlips = numBoosts = numHits = 0;
}

std::string Combo_Handler::getFullString() const {
    std::string line;
    const auto appendCount = [&line](std::string_view separator, const char* label, int count) {
        if (count > 0) append(line, separator, label + std::to_string(count));
    };
    // The first item that is present gets no separator, whichever it is: two backflips and a boost
    // give "Backflip x 2 e Boost x 1".
    appendCount("", "Backflip x ", backFlips);
    appendCount(" b ", "FrontFlip x ", frontFlips);
    appendCount(" c ", "Left Roll x ", leftRolls);
    appendCount(" d ", "Right Roll x ", rightRolls);
    appendCount(" e ", "Boost x ", numBoosts);
    appendCount(" f ", "Smash x ", numHits);
    if (!runningString.empty()) append(line, " g ", runningString);
    append(line, currentString.empty() ? "" : " h ", TT::blue(currentString));
    return line;
}

void Combo_Handler::onFrame() {
    if (comboRunning) {
        animateBanner();
    } else {
        setText(bonusText, "");
        runningString.clear();
        currentString.clear();
    }
    if (runningStuntScore > 0 && lastStuntScore > 0) {
        setText(bonusNumber,
                text::number(runningStuntScore, "F2") + " + " + text::number(lastStuntScore, "F2"));
    }
}

void Combo_Handler::animateBanner() {
    // Neither value arrives before the chain ends: 2.28 s after the last punch the scale has
    // dropped from 1.6 to about 1.24 and the alpha from 1 to about 0.75.
    outScale = lerp(outScale, targScale, time::delta() * kShrinkRate);
    outAlpha = lerp(outAlpha, targAlpha, time::delta() * kFadeRate);
    timeSinceLastStunt += time::delta();
    if (timeSinceLastStunt > kChainSeconds) comboFinish();
    if (!bonusText) return;
    bonusText->object().setLocalScale(kOne * outScale);
    bonusText->setText(getFullString());
    bonusText->setAlpha(outAlpha);
}

}  // namespace adeda
