/*
 * Replaces the listed scoring run as a whole inside a model reset.
 */
#include "ui/pages/scoring_list_model.h"

namespace mirelk {

void ScoringListModel::SetRun(ScoringRun run) {
    beginResetModel();
    m_run = std::move(run);
    endResetModel();
}

}  // namespace mirelk
