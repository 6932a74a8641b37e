#include "res/resources.h"

#include <QtGlobal>

#include "res/resource_paths.h"

// Q_INIT_RESOURCE has to be used outside any namespace.
static void RegisterMirelkResources() { Q_INIT_RESOURCE(mirelk); }

namespace mirelk {

static_assert(IsCompiledInResource(kBundledHistoryResource), "res/mirelk.qrc lists the bundled history");

void InitResources() {
    static const bool registered = (RegisterMirelkResources(), true);
    (void)registered;
}

}  // namespace mirelk
