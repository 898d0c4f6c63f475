#pragma once

#include <vector>

#include "ui/menus/moo_base.h"

namespace adeda {

class Label;
class RaceHandler;
class Texture;
class TextureWidget;
class Widget;

/// The part of a vehicle or race button that shows whether it is unlocked.
class ClickyUnlocky : public MooBase {
public:
    bool isLevelButton = false;
    int myCarID = 0;                ///< the vehicle's id, or the race's number
    Handle<SceneObject> subObject;  ///< a vehicle's lock overlay
    // A race button's parts.
    std::vector<Handle<SceneObject>> onStars, offStars;  ///< four each
    std::vector<Handle<SceneObject>> icons;              ///< shown on the first button only
    Handle<Label> levelText;                             ///< "01", red while locked
    Handle<TextureWidget> switchableTexture;             ///< the race's picture

    Handle<Widget> myWidget;
    Handle<RaceHandler> myRace;

    void doUpdate(bool inHideStars = false, const Ref<Texture>& inTexture = {});
    void hideStars();
    void getWidget();

    void storedFields(Fields& f) override {
        f(isLevelButton, myCarID, subObject, onStars, offStars, icons, levelText, switchableTexture);
    }
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void parentPoppingDown(bool forced) override;
    void parentPoppedUp() override;

private:
    bool doneInitialUpdate = false;
    int overCount = 0;
};

}  // namespace adeda
