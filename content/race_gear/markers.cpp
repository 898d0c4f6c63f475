// The place number that floats over an opponent, and the two beacons that show where a driver aims.
#include "content/kit/kit.h"
#include "content/recipe.h"
#include "engine/render/mesh_renderer.h"
#include "races/race_manager.h"
#include "vehicles/markers/car_hud.h"

namespace adeda::content {

namespace {

using namespace palette;

// The place counts from 0 while the number drawn counts from 1: place 2 gives an orange badge that
// reads 3, and place 3 is the first with a white rim. The layers step towards -Z by 0.02 so that
// they do not fight for the same depth, and a turned copy makes the badge readable from behind.
Shape placeBadge(int place) {
    constexpr std::array kMedals{kYellow, kSilver, kOrange};
    const bool onPodium = place < static_cast<int>(kMedals.size());
    const Color rim = onPodium ? kMedals[place] : palette::kWhite;
    Shape face = polygon(circle({}, 0.46f, 18)).painted(rim);
    face += polygon(Outline{{-0.2f, -0.38f}, {0.2f, -0.38f}, {0, -0.7f}}).painted(rim);
    face += polygon(circle({}, 0.38f, 18)).at(0, 0, -0.02f).painted(kInk);
    face += lettering(std::to_string(place + 1), 0.46f).at(0, 0, -0.04f).painted(rim);
    return face + face.turned(0, 180, 0);
}

}  // namespace

ADEDA_RECIPE(raceMarkers) {
    const auto hud = scene::create("car_hud")->add<CarHud>();
    for (int place = 0; place < RaceManager::MAX_COMPETITORS; ++place) {
        // The index in this list is the place counted from 0, so the badges must be added in
        // order.
        hud->largePosBars.push_back(placeBadge(place).mesh("place_" + std::to_string(place + 1)));
    }
    hud->posMeter = showMesh(hud->object().addChild("place"), hud->largePosBars[0], materials::glow());
    hud->posMeter->castShadows = false;
    hud->posMeter->setEnabled(false);
    saveTemplate(hud->object());

    // The turn puts the tip down, and standing() has to follow it to bring that tip to the ground.
    const Shape beacon = cone(0.6f, 3, 6).turned(180, 0, 0).standing();
    saveTemplate(addShape(nullptr, "marker4", beacon.painted(kLime), materials::glow()));
    saveTemplate(addShape(nullptr, "marker5", beacon.painted(kPink), materials::glow()));
}

}  // namespace adeda::content
