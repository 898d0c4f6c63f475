/*
 * Publishes the rooter and the UI root beside it, and reactivates that root when focus returns.
 */
#include "core/rooter.h"

#include "engine/uikit/ui_root.h"

namespace adeda {

ADEDA_COMPONENT(Rooter);

void Rooter::onCreate() {
    selfRoot = get<UiRoot>();
    self = this;
}

void Rooter::onAppFocus(bool focused) {
    if (focused && selfRoot) selfRoot->object().setActive(true);
}

}  // namespace adeda
