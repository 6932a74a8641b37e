/*
 * Builds the modal preview of an import from the parsed file and its trial merge, and holds the
 * one choice the user has: whose numbers win in a conflict. The constructor turns both inputs into
 * widgets and keeps just two counts from them. Those counts and the check box decide in
 * UpdateImportButton whether the import can be accepted. The caller reads the result of exec first
 * and then TakeTheirs.
 */
#include "ui/history/import_preview_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text.h"
#include "ui/common/dialog_font.h"
#include "ui/history/import_texts.h"
#include "ui/texts.h"

namespace mirelk {

using texts::Q;

namespace {
// The text doubles as the accessible name, while `name` is the fixed object name that does not
// change with the wording. The text can be selected with the mouse, so a file name or a count can
// be copied.
QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// DrawFate grows. A value outside the three gives an empty text.
QString FateText(DrawFate fate) {
    switch (fate) {
        case DrawFate::New: return Q(texts::kPreviewFateNew);
        case DrawFate::Same: return Q(texts::kPreviewFateSame);
        case DrawFate::Conflict: return Q(texts::kPreviewFateConflict);
    }
    return {};
}

// The conflicts, then the unreadable lines, at most kListedDetails of them.
QString Details(const DrawImport& read, const HistoryMerge& merge, const GameDescription& game) {
    QStringList lines;
    // One limit covers both lists, and conflicts use it up first. With 480 conflicts and 30
    // unreadable lines, all 480 and the first 20 are listed, and a closing line says that 10 more
    // are not.
    const auto limit = static_cast<std::size_t>(ImportPreviewDialog::kListedDetails);
    for (std::size_t i = 0; i < merge.conflicts.size() && i < limit; ++i) {
        // The two number texts go in through one arg call, so a place marker inside the first
        // could not be filled by the second.
        const MergeConflict& c = merge.conflicts[i];
        lines << Q(texts::kPreviewConflict)
                     .arg(QString::fromStdString(c.issue))
                     .arg(c.line)
                     .arg(QString::fromStdString(c.ours), QString::fromStdString(c.theirs));
    }
    for (std::size_t i = 0; i < read.unreadable.size() && lines.size() < static_cast<qsizetype>(limit); ++i)
        lines << Q(texts::kPreviewUnreadable)
                     .arg(read.unreadable[i].line)
                     .arg(QString::fromStdString(ImportRefusalText(read.unreadable[i], game)));
    const std::size_t all = merge.conflicts.size() + read.unreadable.size();
    if (all > static_cast<std::size_t>(lines.size()))
        lines << Q(texts::kPreviewMore).arg(static_cast<qulonglong>(all - static_cast<std::size_t>(lines.size())));
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

// `read` and `merge` are used during construction only, so the dialog does not depend on them
// afterwards.
ImportPreviewDialog::ImportPreviewDialog(const QString& fileName, const DrawImport& read, const HistoryMerge& merge,
                                         QWidget* parent, const GameDescription& game)
    : QDialog(parent), added_(merge.added), conflicts_(static_cast<int>(merge.conflicts.size())) {
    setObjectName(QStringLiteral("importPreviewDialog"));
    setWindowTitle(Q(texts::kPreviewTitle));
    setAccessibleName(windowTitle());
    // Set before the children are made: they inherit it, and the table's columns are measured with
    // it.
    setFont(DialogFont());
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(NamedLabel(Q(texts::kPreviewFile).arg(QFileInfo(fileName).fileName()), "importFileLabel", this));
    layout->addWidget(NamedLabel(Q(texts::kPreviewLayout).arg(QString::fromStdString(DescribeLayout(read.layout))),
                                 "importLayoutLabel", this));

    // A file of 4 draws shows 4 rows, one of 2000 shows 10. With no draws the table is left out,
    // so the row 0 used for the heights below exists whenever they are computed.
    const int shown = static_cast<int>(std::min<std::size_t>(read.draws.size(), kPreviewRows));
    if (shown > 0) {
        layout->addWidget(NamedLabel(Q(texts::kPreviewRowsCaption).arg(shown), "importRowsCaption", this));
        auto* rows = new QTableWidget(shown, 5, this);
        rows->setObjectName(QStringLiteral("importPreviewRows"));
        rows->setAccessibleName(Q(texts::kPreviewRowsName));
        rows->setHorizontalHeaderLabels({Q(texts::kPreviewColumnLine), Q(texts::kPreviewColumnIssue),
                                         Q(texts::kPreviewColumnDate), Q(texts::kPreviewColumnNumbers),
                                         Q(texts::kPreviewColumnFate)});
        rows->verticalHeader()->hide();
        rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < shown; ++r) {
            const ImportedDraw& draw = read.draws[static_cast<std::size_t>(r)];
            rows->setItem(r, 0, Cell(QString::number(draw.line)));
            rows->setItem(r, 1, Cell(QString::fromStdString(draw.issue)));
            rows->setItem(r, 2, Cell(QString::fromStdString(FormatImportDate(draw.date))));
            rows->setItem(r, 3, Cell(QString::fromStdString(ImportedNumbersText(draw, game))));
            // The fates run parallel to the draws by index; a draw without one keeps an empty last
            // cell.
            if (static_cast<std::size_t>(r) < merge.fates.size())
                rows->setItem(r, 4, Cell(FateText(merge.fates[static_cast<std::size_t>(r)])));
        }
        rows->resizeColumnsToContents();
        rows->horizontalHeader()->setStretchLastSection(true);
        // Tall enough for every row shown (up to kPreviewRows), no taller.
        const int frame = 2 * rows->frameWidth();
        // For 10 rows the minimum height fits 6 and the maximum 10, so a small dialog scrolls; for
        // 4 rows both are equal and the height is fixed. The height of row 0 stands for that of
        // each row.
        rows->setMinimumHeight(rows->horizontalHeader()->sizeHint().height() + rows->rowHeight(0) * std::min(shown, 6) +
                               frame);
        rows->setMaximumHeight(rows->horizontalHeader()->sizeHint().height() + rows->rowHeight(0) * shown + frame);
        layout->addWidget(rows);
    }

    // The reader counts repeatedSame apart from the merge's own count, so the two are added: 40
    // and 2 show as 42.
    const int same = merge.same + static_cast<int>(read.repeatedSame);
    layout->addWidget(NamedLabel(Q(texts::kPreviewCounts)
                                     .arg(merge.added)
                                     .arg(same)
                                     .arg(conflicts_)
                                     .arg(static_cast<qulonglong>(read.unreadable.size())),
                                 "importCountsLabel", this));
    // At most one of these two labels is made, which is why they can share an object name. With
    // conflicts but nothing new neither appears, because ticking the box would still change the
    // history.
    if (read.draws.empty())
        layout->addWidget(NamedLabel(Q(texts::kPreviewNothingToImport), "importNothingLabel", this));
    else if (added_ == 0 && conflicts_ == 0)
        layout->addWidget(NamedLabel(Q(texts::kPreviewNoChange), "importNothingLabel", this));

    if (!merge.conflicts.empty() || !read.unreadable.empty()) {
        auto* details = new QPlainTextEdit(Details(read, merge, game), this);
        details->setObjectName(QStringLiteral("importDetails"));
        details->setAccessibleName(Q(texts::kPreviewDetailsName));
        details->setReadOnly(true);
        details->setLineWrapMode(QPlainTextEdit::NoWrap);
        details->setMaximumHeight(140);
        layout->addWidget(details);
    }

    // Starts clear, so accepting without touching it keeps the history's numbers.
    takeTheirs_ = new QCheckBox(Q(texts::kPreviewTakeTheirs), this);
    takeTheirs_->setObjectName(QStringLiteral("takeTheirsCheck"));
    takeTheirs_->setAccessibleName(takeTheirs_->text());
    takeTheirs_->setEnabled(conflicts_ > 0);
    layout->addWidget(takeTheirs_);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(Q(texts::kPreviewImport), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("importButton"));
    import_->setAccessibleName(import_->text());
    QPushButton* cancel = buttons->addButton(Q(texts::kPreviewCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(cancel->text());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(takeTheirs_, &QCheckBox::toggled, this, &ImportPreviewDialog::UpdateImportButton);
    // Making the box emits no toggled signal, so the first state is set by hand. This has to
    // follow the creation of both takeTheirs_ and import_, which the method dereferences.
    UpdateImportButton();
    resize(std::max(sizeHint().width(), 520), sizeHint().height());
}

bool ImportPreviewDialog::TakeTheirs() const { return takeTheirs_->isChecked(); }

// With 3 new draws the button is enabled whatever the box says; with 0 new and 2 conflicts it
// follows the box; with neither it stays disabled. ImportHistoryFile applies the same condition
// after the dialog closes, so the two should change together.
void ImportPreviewDialog::UpdateImportButton() {
    const bool changes = added_ > 0 || (conflicts_ > 0 && takeTheirs_->isChecked());
    import_->setEnabled(changes);
    import_->setDefault(changes);
}

}  // namespace mirelk
