/*
 * Builds the settings menu: one card with rows for graphics, steering and tilt sensitivity, and
 * beneath it the debug panel. Each choice is a button with its own setting component, and the
 * value assigned to that component is what the button stands for. No handles are passed to
 * Moo_Settings, so the choices depend on their components alone.
 */
#include "content/screens/menus/menus.h"
#include "core/debug/debug_clear.h"
#include "core/debug/debug_handler.h"
#include "core/debug/hudfps.h"
#include "core/settings/set_accelerometer.h"
#include "core/settings/set_quality.h"
#include "core/settings/set_sensitivity.h"
#include "ui/hud/mobile_hud_handler.h"
#include "ui/menus/moo_button.h"
#include "ui/screens/moo_settings.h"

namespace adeda::content {
namespace {

#ifdef NDEBUG
// NDEBUG is the standard macro that also turns off assert, so the panel follows the same switch as
// the assertions.
constexpr bool kShowDebugPanel = false;
#else
constexpr bool kShowDebugPanel = true;
#endif

constexpr float kChoiceWidth = 216;
constexpr float kRowHeight = 124;

Node addSettingRow(Node card, int index, const std::string& name, const std::string& icon) {
    // Rows start at 28, 152 and 276. The last ends at 400 in a card 428 high, so the margin of 28
    // is the same at the top and bottom.
    const Node line = card.group(name, row(28 + kRowHeight * index, kRowHeight, 36));
    line.sprite(icon, at(kLeftMiddle, {}, 52), hue::kCyan);
    line.label("name", name, kHeading.sized(32).aligned(kLeftMiddle), at(kLeftMiddle, {68, 0}, {280, 40}));
    // The rule straddles the border with the row above, so the first row has none.
    if (index > 0) line.fill("rule", row(-1, 2), hue::kDusk);
    return line;
}

// The setting tints the button: yellow while it is in force, and white otherwise.
template <class Setting>
Setting& addChoice(Node line, int index, const std::string& name, const std::string& caption) {
    // Columns are counted from the left but placed from the right edge: choices 0, 1 and 2 lie
    // 440, 220 and 0 inwards. A row with two choices leaves the right column empty.
    const Place place = at(kRightMiddle, {(2 - index) * (kChoiceWidth + 4), 0}, {kChoiceWidth, kTouchSize});
    // The component is returned by reference so that the caller can set its value in the same
    // statement.
    return *addButton(line, name, {caption, "", kWhite}, place).add<Setting>();
}

}  // namespace

void addSettingsScreen(Node menus) {
    const Node screen = addMenu(menus, "moo_settings", depth::kMenu);
    screen.add<Moo_Settings>()->disableAnimation = true;
    addBackdrop(screen, 0.8f);
    addHeader(screen, "SETTINGS", "icon_gear", 390);
    const Node card = entering(addCard(screen, at(kMiddle, {}, {1100, 3 * kRowHeight + 56})), {0, -40});

    const Node graphics = addSettingRow(card, 0, "Graphics", "icon_city");
    // Quality counts downwards, with 0 as the highest, while the sensitivities below count upwards
    // from 0.
    addChoice<SetQuality>(graphics, 0, "btn_quality_low", "LOW").qualityLevel = 2;
    addChoice<SetQuality>(graphics, 1, "btn_quality_medium", "MEDIUM").qualityLevel = 1;
    addChoice<SetQuality>(graphics, 2, "btn_quality_high", "HIGH").qualityLevel = 0;

    const Node steering = addSettingRow(card, 1, "Steering", "icon_wheel");
    addChoice<SetAccelerometer>(steering, 0, "btn_steer_touch", "BUTTONS").setAccelerometer = false;
    addChoice<SetAccelerometer>(steering, 1, "btn_steer_tilt", "TILT").setAccelerometer = true;

    const Node tilt = addSettingRow(card, 2, "Tilt sensitivity", "icon_tilt");
    addChoice<SetSensitivity>(tilt, 0, "btn_sensitivity_low", "LOW").mySensitivity = 0;
    addChoice<SetSensitivity>(tilt, 1, "btn_sensitivity_medium", "MEDIUM").mySensitivity = 1;
    addChoice<SetSensitivity>(tilt, 2, "btn_sensitivity_high", "HIGH").mySensitivity = 2;

    addMenuButton(screen, "btn_back", {"BACK", "icon_back"},
                  at(kBottomLeft, {kMargin, kMargin}, {220, kTouchSize}));
    addDebugPanel(screen);
}

void addDebugPanel(Node screen) {
    const Node panel = screen.group("debug_panel");
    // The panel and its buttons are built in either case, and a release build merely leaves them
    // inactive.
    panel.object().setActive(kShowDebugPanel);
    panel.add<DebugHandler>();
    // Slots run leftwards from the bottom right corner in steps of 180, so slot 2 lies 360 further
    // in than slot 0.
    const auto slot = [](int index) {
        return at(kBottomRight, {kMargin + 180.0f * index, kMargin}, {180, kTouchSize});
    };

    const std::pair<const char*, const char*> actions[] = {{"unlock_all", "Packages"},
                                                           {"add_distance", "+5 km"},
                                                           {"sub_distance", "-5 km"},
                                                           {"clear_settings", "Reset"}};
    int index = 0;
    for (const auto& [action, caption] : actions) {
        // The increment comes first, so the actions take slots 1 to 4 and slot 0 stays free for
        // the wipe button. Their target is set to the panel because DebugHandler sits there, not
        // on the screen.
        addMenuButton(panel, action, {caption, "", hue::kOrange}, slot(++index))
            .get<MooButton>()
            ->targetObject = panel;
    }
    // This button does its work through its own component, so it needs no target.
    addButton(panel, "debug_clear", {"Wipe", "", hue::kRed}, slot(0)).add<DebugClear>();

    const TextStyle readOut = kBody.sized(18).withOutline().aligned(kTopRight);
    panel.label("frame_rate", "", readOut, at(kTopRight, {kMargin, 8}, {640, 24})).add<HUDFPS>();
    panel.label("hud_debugBar", "", readOut, at(kTopRight, {kMargin, 20}, {240, 110}))
        .add<mobileHUD_handler>()
        ->curButton = mobileHUD_handler::hudButtons::debugBar;
}

}  // namespace adeda::content
