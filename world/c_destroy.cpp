#include "world/c_destroy.h"

namespace adeda {

ADEDA_COMPONENT(CDestroy);

void CDestroy::ResetObject() {
    CObject::ResetObject();
    destroy(object());
}

}  // namespace adeda
