/*
 * Destroys the marker component of an object at once.
 */
#include "core/object_hide.h"

namespace adeda {

ADEDA_COMPONENT(ObjectHide);

void ObjectHide::removeFrom(SceneObject& object) {
    destroyNow(object.get<ObjectHide>());
}

}  // namespace adeda
