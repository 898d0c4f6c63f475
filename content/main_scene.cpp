// The first scene: the managers and screens that live for as long as the game runs.
#include "content/managers/managers.h"
#include "content/recipe.h"
#include "content/screens/screens.h"
#include "content/services/services.h"
#include "content/vehicles/catalogue.h"

namespace adeda::content {

ADEDA_RECIPE(mainScene) {
    addScreens(addManagers());
    addVehicleManager();
    addServices();
    saveScene("scene_Main");
}

}  // namespace adeda::content
