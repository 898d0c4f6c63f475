#include "world/c_destroy.h"

#include "engine/physics/rigidbody.h"

namespace adeda {

ADEDA_COMPONENT(CDestroy);

// Other world objects start asleep. Debris would hang in the air.
void CDestroy::startUp() {
    CObject::startUp();
    if (_body) _body->wake();
}

void CDestroy::ResetObject() {
    CObject::ResetObject();
    destroy(object());
}

}  // namespace adeda
