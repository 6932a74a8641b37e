#include "res/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void RegisterMirelkResources() { Q_INIT_RESOURCE(mirelk); }

namespace mirelk {

void InitResources() {
    static const bool registered = (RegisterMirelkResources(), true);
    (void)registered;
}

}  // namespace mirelk
