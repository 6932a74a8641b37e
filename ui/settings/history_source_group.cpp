/*
 * Shows and stores where each game's draws come from, with one feed address shared by the games.
 * The widgets hold the choices between loading and saving: ShowStored fills them from the program
 * directory, and Store gathers them all and writes them together. A choice in a drop-down or an
 * edited address leads straight to Store, while ShowGame changes only which row is visible.
 */
#include "ui/settings/history_source_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/fileio.h"
#include "net/draw_feed.h"
#include "net/program_directory.h"
#include "settings/history_sources.h"
#include "ui/common/fs_path.h"
#include "ui/controls/placed_controls.h"
#include "ui/history/feed_texts.h"
#include "ui/state/read_only_folder.h"
#include "ui/state/workspace.h"
#include "ui/texts.h"

namespace mirelk {

HistorySourceGroup::HistorySourceGroup(Workspace& workspace, QWidget* parent)
    : QGroupBox(texts::Q(texts::kGroupHistorySource), parent), workspace_(workspace) {
    setObjectName(QStringLiteral("historySourceGroup"));
    auto* grid = new QGridLayout(this);
    const struct {
        GameId game;
        const char* label;
        const char* name;
    } rows[] = {{GameId::Ssq, texts::kSsqSourceLabel, "ssqSourceCombo"},
                {GameId::Dlt, texts::kDltSourceLabel, "dltSourceCombo"}};
    // Counts on after the loop, so the address field lands in the row below the last game's: row 2
    // after two games.
    int row = 0;
    for (const auto& r : rows) {
        QComboBox* combo = NamedCombo(nullptr, r.label, r.name);
        for (const char* entry : texts::kSourceEntries) combo->addItem(texts::Q(entry));
        source_[static_cast<std::size_t>(r.game)] = combo;
        QWidget* label = NamedLabel(nullptr, r.label, QString::fromLatin1(r.name) + QStringLiteral("Label"), combo);
        sourceLabel_[static_cast<std::size_t>(r.game)] = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        // activated is emitted for the user's choice only, so filling the drop-downs from
        // ShowStored writes nothing back.
        connect(combo, &QComboBox::activated, this, [this] { Store(); });
        ++row;
    }
    feedAddress_ = new QLineEdit;
    feedAddress_->setObjectName(QStringLiteral("feedAddressEdit"));
    feedAddress_->setAccessibleName(texts::Q(texts::kFeedAddressLabel));
    feedAddress_->setPlaceholderText(texts::Q(texts::kFeedAddressPlaceholder));
    feedAddress_->setToolTip(OfficialFeedAddress(Ssq) + QLatin1Char('\n') + OfficialFeedAddress(Dlt));
    grid->addWidget(NamedLabel(nullptr, texts::kFeedAddressLabel, "feedAddressLabel", feedAddress_), row, 0);
    grid->addWidget(feedAddress_, row, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    connect(feedAddress_, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus; without the modified flag,
        // tabbing through would rewrite the file each time.
        if (feedAddress_->isModified()) Store();
        feedAddress_->setModified(false);
    });
    ShowStored();
}

void HistorySourceGroup::ShowStored() {
    const HistorySources sources = LoadHistorySources(ToFsPath(ProgramDirectory()));
    for (const GameDescription* game : kGames) {
        QComboBox* combo = source_[static_cast<std::size_t>(game->id)];
        const QSignalBlocker blocker(combo);
        // The stored kind is used as the list position, and Store casts the position back, so the
        // entries must stay in the order of HistorySourceKind.
        combo->setCurrentIndex(static_cast<int>(sources.For(game->id)));
    }
    feedAddress_->setText(QString::fromStdString(sources.feedAddress));
}

void HistorySourceGroup::ShowGame(GameId game) {
    for (const GameDescription* each : kGames) {
        const auto g = static_cast<std::size_t>(each->id);
        source_[g]->setVisible(each->id == game);
        sourceLabel_[g]->setVisible(each->id == game);
    }
}

// Saves both games' choices, the hidden row's included, because hiding a drop-down keeps its
// index.
void HistorySourceGroup::Store() {
    if (RefusedAsReadOnly(workspace_)) return;
    HistorySources sources;
    for (const GameDescription* game : kGames)
        sources.Set(game->id,
                    static_cast<HistorySourceKind>(source_[static_cast<std::size_t>(game->id)]->currentIndex()));
    const QString address = feedAddress_->text().trimmed();
    feedAddress_->setText(address);
    // Building a sample page address serves as the validity test, and an empty result means
    // refusal. An empty field skips the test and is stored as it is. Returning here also leaves
    // the drop-downs' choices unsaved.
    if (!address.isEmpty() && FeedPageAddress(Ssq, address, 1, 1).isEmpty()) {
        // At most 200 characters of the refused address are quoted, which bounds the length of the
        // status text.
        workspace_.Status().Show(texts::Q(texts::kFeedAddressInvalid).arg(address.left(200)));
        return;
    }
    sources.feedAddress = address.toStdString();
    FileError error;
    if (SaveHistorySources(ToFsPath(ProgramDirectory()), sources, &error))
        workspace_.Status().Show(texts::Q(texts::kSourceSaved));
    else
        workspace_.Status().Show(texts::Q(texts::kSourceNotSaved).arg(QString::fromStdString(error.text)));
}

}  // namespace mirelk
