/*
 * Rows and edit mark change together, before views read the model again.
 */
#include "ui/tickets/check_list_model.h"

namespace mirelk {

void CheckListModel::SetRun(CheckRun run, EditTrail::Mark mark) {
    beginResetModel();
    run_ = std::move(run);
    SetEditMark(mark);
    endResetModel();
}

}  // namespace mirelk
