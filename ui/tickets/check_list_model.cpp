#include "ui/tickets/check_list_model.h"

namespace mirelk {

void CheckListModel::SetRun(CheckRun run) {
    beginResetModel();
    run_ = std::move(run);
    endResetModel();
}

}  // namespace mirelk
