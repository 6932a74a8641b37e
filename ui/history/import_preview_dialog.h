#pragma once
// What an import would do, shown before anything changes: the file's layout as
// recognised, its first rows as read, how many rows are new, the same,
// conflicting or unreadable, each conflict and unreadable line with why, and the
// choice to take the file's numbers for the conflicts. "导入" accepts and is
// enabled only when the import would change the history; "取消" rejects. The
// dialog itself changes nothing.

#include <QDialog>

#include "core/draw_import.h"
#include "core/history_merge.h"

class QCheckBox;
class QPushButton;

namespace mirelk {

class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The rows shown as read, and the conflicts and unreadable lines listed.
    static constexpr int kPreviewRows = 10;
    static constexpr int kListedDetails = 500;

    // `merge` is the file's draws merged into the history as it stands, the
    // conflicts kept.
    // The draws are of `game`, the history's.
    ImportPreviewDialog(const QString& fileName, const DrawImport& read, const HistoryMerge& merge,
                        QWidget* parent = nullptr, const GameDescription& game = Ssq);

    // Whether the player chose to take the file's numbers for the conflicts.
    bool TakeTheirs() const;

private:
    void UpdateImportButton();

    int added_ = 0;
    int conflicts_ = 0;
    QCheckBox* takeTheirs_ = nullptr;
    QPushButton* import_ = nullptr;
};

}  // namespace mirelk
