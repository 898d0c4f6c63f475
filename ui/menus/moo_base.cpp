/*
 * Registers the component with the nearest MooMenu, searching from the parent object upwards, so a
 * menu on its own object is passed over.
 */
#include "ui/menus/moo_base.h"

#include "ui/menus/moo_menu.h"

namespace adeda {

ADEDA_COMPONENT(MooBase);

void MooBase::onCreate() {
    if (const Handle<SceneObject> parent = object().parent(); parent && !gotParent) {
        parentMenu = parent->getInParents<MooMenu>();
        gotParent = static_cast<bool>(parentMenu);
    }
    if (parentMenu) parentMenu->registerSubComponent(this);
}

}  // namespace adeda
