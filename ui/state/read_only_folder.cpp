/*
 * Stops a save or download before its first question or file access when the workspace is
 * read-only, reporting why.
 */
#include "ui/state/read_only_folder.h"

#include "ui/state/status_line.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

bool RefusedAsReadOnly(const Workspace& workspace) {
    if (!workspace.ReadOnly()) return false;
    workspace.Status().Show(texts::Q(texts::kReadOnlyNotSaved).arg(workspace.ReadOnlyReason()));
    return true;
}

}  // namespace mirelk
