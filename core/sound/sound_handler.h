#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class AudioClip;
class AudioSource;

/// The banks of voice and effect clips. The clips of one bank are interchangeable.
class SoundHandler : public Component {
public:
    enum class Sounds {
        hey,
        letsgo,
        ouch,
        thanks,
        toobad,
        woo,
        police_doitnow,
        police_garbled,
        police_thanks,
        popcone,
        alarmbell,
        weap_oil,
        weap_missile,
        weap_stopsign,
        weap_cannon,
        weap_rocket,
        clip_nos,
        clip_morenos,
        clip_smash,
    };
    using Bank = std::vector<Ref<AudioClip>>;

    static inline Handle<SoundHandler> self;

    Bank clip_hey, clip_letsgo, clip_ouch, clip_thanks, clip_toobad, clip_woo;
    Bank clip_doitnow, clip_garbled, clip_pthanks;
    Bank clip_popcone, clip_alarm;
    Bank clip_weap_oil, clip_weap_missile, clip_weap_stopsign, clip_weap_cannon, clip_weap_rocket;
    Bank clip_nos, clip_morenos, clip_smash;
    Handle<AudioSource> mySource;

    /// Empty without a handler, or for a value that names no sound.
    static const Bank& getClip(Sounds inSound);
    /// Null from an empty bank.
    static Ref<AudioClip> randomClip(Sounds inSound);
    /// One voice at a time: cuts off the clip before it.
    static void playClip(Sounds inSound);

    void storedFields(Fields& f) override {
        f(clip_hey, clip_letsgo, clip_ouch, clip_thanks, clip_toobad, clip_woo, clip_doitnow, clip_garbled,
          clip_pthanks, clip_popcone, clip_alarm, clip_weap_oil, clip_weap_missile, clip_weap_stopsign,
          clip_weap_cannon, clip_weap_rocket, clip_nos, clip_morenos, clip_smash);
    }
    void onCreate() override;
};

}  // namespace adeda
