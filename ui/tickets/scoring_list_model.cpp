/*
 * Moves a scoring run in with its mark before views re-read.
 */
#include "ui/tickets/scoring_list_model.h"

namespace mirelk {

void ScoringListModel::SetRun(ScoringRun run, EditTrail::Mark mark) {
    beginResetModel();
    run_ = std::move(run);
    SetEditMark(mark);
    endResetModel();
}

}  // namespace mirelk
