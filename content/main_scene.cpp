// The first scene: the managers and screens that live for as long as the game runs.
#include "content/recipe.h"

namespace adeda::content {

ADEDA_RECIPE(mainScene) {
    saveScene("scene_Main");
}

}  // namespace adeda::content
