#include "ui/tickets/scoring_list_model.h"

namespace mirelk {

void ScoringListModel::SetRun(ScoringRun run) {
    beginResetModel();
    run_ = std::move(run);
    endResetModel();
}

}  // namespace mirelk
