/*
 * Turns the words of a script line into a step that a session can run later. A table maps the
 * first word to a maker, which reads its arguments at once and captures them in the returned
 * function. Mistakes in the wording thus throw BadScript during parsing, while things that depend
 * on the running game, such as a missing object, throw StepFailure when the step runs.
 */
#include "tools/playtest/steps.h"

#include <map>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/platform/key_names.h"
#include "engine/platform/preferences.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/session.h"
#include "tools/playtest/state.h"

namespace adeda::playtest {
namespace {

/// What follows a step's name.
class Arguments {
public:
    // Drops the step's name, so there must be at least one word and index 0 is the first argument.
    explicit Arguments(const std::vector<std::string>& words) : words_(words.begin() + 1, words.end()) {}

    int count() const { return countOf(words_); }
    void expectCount(int wanted) const {
        if (count() != wanted) throw BadScript(fmt::format("expected {} arguments", wanted));
    }
    const std::string& word(int index) const {
        if (!isIndexOf(index, words_)) throw BadScript("an argument is missing");
        return words_[index];
    }
    /// The words from `first` on, but for the last `leaving`, as one text.
    std::string phrase(int first, int leaving = 0) const {
        // Index -1 makes word() report a missing argument when nothing is left for the phrase.
        std::string joined = word(first < count() - leaving ? first : -1);
        for (int i = first + 1; i < count() - leaving; ++i) joined += ' ' + words_[i];
        return joined;
    }
    float number(int index) const {
        const auto value = text::parseFloat(word(index));
        // Infinity and NaN may parse as floats, but are refused here.
        if (!value || !std::isfinite(*value)) throw BadScript(word(index) + " is not a number");
        return *value;
    }
    float seconds(int index) const {
        if (number(index) < 0) throw BadScript("a time cannot be negative");
        return number(index);
    }
    Vec3 vector(int first) const { return {number(first), number(first + 1), number(first + 2)}; }
    bool either(const std::string& yes, const std::string& no) const {
        if (word(0) != yes && word(0) != no) throw BadScript("expected " + yes + " or " + no);
        return word(0) == yes;
    }

private:
    std::vector<std::string> words_;
};

void save(const std::string& file, const std::string& bytes) {
    if (!files::write(file, bytes)) throw StepFailure(file + " cannot be written");
}

// The look of the value decides the type it is stored with: 1 becomes an int, 0.5 a float, and
// anything else a string.
Step pref(const Arguments& arguments) {
    return [key = arguments.word(0), value = arguments.phrase(1)](Session&) {
        if (const auto whole = text::parseInt(value)) {
            prefs::setInt(key, *whole);
        } else if (const auto number = text::parseFloat(value)) {
            prefs::setFloat(key, *number);
        } else {
            prefs::setString(key, value);
        }
        prefs::save();
    };
}

Step wait(const Arguments& arguments) {
    arguments.expectCount(1);
    return [seconds = arguments.seconds(0)](Session& session) { session.wait(seconds); };
}

// Serves tap, press and release, which differ only in the session's method. The whole rest of the
// line is the widget's name, so names with spaces need no quotes.
template <void (Session::*action)(const std::string&)>
Step finger(const Arguments& arguments) {
    return [widget = arguments.phrase(0)](Session& session) { (session.*action)(widget); };
}

Step where(const Arguments& arguments) {
    return [widget = arguments.phrase(0)](Session& session) {
        const Vec2 pixel = session.reach(widget);
        // Prints y counted from the opposite edge: on a screen 720 high, 700 comes out as 20.
        fmt::print("{:.0f} {:.0f}\n", pixel.x, screen::height() - pixel.y);
    };
}

// The name is looked up while parsing, so an unknown key stops the script before it starts.
Step key(const Arguments& arguments) {
    const std::optional<Key> named = keyNamed(arguments.phrase(1));
    if (!named) throw BadScript("there is no key " + arguments.phrase(1));
    return [key = *named, down = arguments.either("down", "up")](Session& session) {
        input::feed::key(key, down);
        // A frame after each change lets the game see a key go down even if the next line lets it
        // up.
        session.frame();
    };
}

Step pad(const Arguments& arguments) {
    arguments.expectCount(2);
    return
        [button = roundToInt(arguments.number(1)), down = arguments.either("down", "up")](Session& session) {
            input::feed::padButton(0, button, down);
            session.frame();
        };
}

// Runs no frame itself, nor does tilt: the value is fed at once, and the game goes on with the
// next step that lets time pass.
Step stick(const Arguments& arguments) {
    arguments.expectCount(1);
    return [x = arguments.number(0)](Session&) { input::feed::padAxis(0, input::feed::PadAxis::StickX, x); };
}

Step tilt(const Arguments& arguments) {
    arguments.expectCount(3);
    return [g = arguments.vector(0)](Session&) { input::feed::acceleration(g); };
}

Step bot(const Arguments& arguments) {
    arguments.expectCount(1);
    return [on = arguments.either("on", "off")](Session& session) {
        // Clearing first means that `bot off` leaves no driver and a second `bot on` starts with a
        // new Bot.
        session.driver = {};
        // std::function needs something it can copy, so the Bot is held by a shared pointer, which
        // also keeps it alive for as long as it drives.
        if (on) session.driver = [driver = std::make_shared<Bot>()] { driver->drive(); };
    };
}

Step place(const Arguments& arguments) {
    // Four words are taken as x, y, z and yaw, so an object whose name has four words must be
    // quoted.
    if (arguments.count() == 4) {
        return [at = arguments.vector(0), yaw = arguments.number(3)](Session& session) {
            session.place(at, yaw);
        };
    }
    return [name = arguments.phrase(0)](Session& session) {
        // Inactive objects count as well, and the first of several with the same name is used. The
        // search waits until the step runs, because the objects depend on where the game is by
        // then.
        const std::vector<Handle<SceneObject>> objects = scene::allObjects(Inactive::Include);
        const auto spot = std::ranges::find(objects, name, &SceneObject::name);
        if (spot == objects.end()) throw StepFailure("there is no object " + name);
        session.place((*spot)->position(), (*spot)->eulerAngles().y);
    };
}

Step mission(const Arguments& arguments) {
    arguments.expectCount(1);
    return [number = roundToInt(arguments.number(0))](Session& session) {
        const auto missions = scene::findComponents<MissionHandler>(Inactive::Include);
        const auto found = std::ranges::find(missions, number, &MissionHandler::missionNumber);
        if (found == missions.end()) throw StepFailure("there is no such mission");
        MissionManager::MissionStarted(*found);
        session.frame();
    };
}

Step monkey(const Arguments& arguments) {
    arguments.expectCount(1);
    return [seconds = arguments.seconds(0)](Session& session) { runMonkey(session, seconds); };
}

// The condition is already built, and so checked, when the step is made. No frame runs between the
// last test and whyNot(), so the message shows the value that failed.
Step waitFor(const Condition& condition, float seconds) {
    return [condition, seconds](Session& session) {
        if (!session.waitUntil([&] { return condition.holds(); }, seconds))
            throw StepFailure(condition.whyNot());
    };
}

Step expect(const Arguments& arguments) {
    // Zero seconds mean one test, with no frame run.
    return waitFor({arguments.word(0), arguments.word(1), arguments.phrase(2)}, 0);
}

Step until(const Arguments& arguments) {
    // The last word is the time and the words before it form the value: `until labels has New Game
    // 5` waits up to 5 s for "New Game".
    return waitFor({arguments.word(0), arguments.word(1), arguments.phrase(2, 1)},
                   arguments.seconds(arguments.count() - 1));
}

// The path is not checked, unlike in expect and until: an unknown one prints null.
Step state(const Arguments& arguments) {
    if (arguments.count() == 0) return [](Session&) { fmt::print("{}\n", describeState()); };
    return [path = arguments.phrase(0)](Session&) { fmt::print("{}\n", describeValue(path)); };
}

Step stats(const Arguments& arguments) {
    arguments.expectCount(0);
    return [](Session& session) { fmt::print("{}\n", session.meter().take().toJson()); };
}

Step shot(const Arguments& arguments) {
    return [file = arguments.phrase(0)](Session& session) {
        // Whether the session draws is known only when the step runs, so this fails there and not
        // in parsing.
        if (!session.draws()) throw StepFailure("nothing is drawn with --no-render");
        save(file, session.shot()->encodePng());
    };
}

Step record(const Arguments& arguments) {
    // All words but the last make up the file's name; the last is the length in seconds of game
    // time.
    return [file = arguments.phrase(0, 1),
            seconds = arguments.seconds(arguments.count() - 1)](Session& session) {
        audio::startRecording();
        session.wait(seconds);
        save(file, audio::encodeWav(audio::finishRecording()));
    };
}

const std::map<std::string, Step (*)(const Arguments&)> kSteps{
    {"pref", pref},
    {"wait", wait},
    {"tap", finger<&Session::tap>},
    {"press", finger<&Session::press>},
    {"release", finger<&Session::release>},
    {"where", where},
    {"key", key},
    {"pad", pad},
    {"stick", stick},
    {"tilt", tilt},
    {"bot", bot},
    {"place", place},
    {"mission", mission},
    {"monkey", monkey},
    {"expect", expect},
    {"until", until},
    {"state", state},
    {"stats", stats},
    {"shot", shot},
    {"record", record},
};

}  // namespace

// Needs at least one word, which parse() ensures by skipping empty lines. The maker it calls
// checks the arguments, so a step that is returned has passed those checks.
Step makeStep(const std::vector<std::string>& words) {
    const auto maker = kSteps.find(words.front());
    if (maker == kSteps.end()) throw BadScript("there is no such step");
    return maker->second(Arguments(words));
}

}  // namespace adeda::playtest
