#pragma once
// Loading, saving and downloading the history file of the game in play
// ("his.xml", "dlt.xml") of the data directory into the workspace's history, with the questions each of them asks and
// the reports they give in the status line. The history page's buttons, start-up and the window's close all go through
// here, so each rule stands once.

#include <QObject>

#include "core/history.h"
#include "core/history_replace.h"

class QWidget;

namespace mirelk {

class Workspace;

class HistoryFiles : public QObject {
    Q_OBJECT
public:
    explicit HistoryFiles(Workspace& workspace, QObject* parent = nullptr);

    // Replaces the history with "his.xml", read off the window's thread behind a
    // progress dialog over `window`, and reports the outcome: on success the draw
    // count in the status line; when the file cannot be opened the error in the
    // status line and one diagnostic line on standard output, leaving the history
    // and the statistics as they were; on a malformed line the format message
    // box, keeping the draws before it. Returns whether the file could be opened.
    bool Load(QWidget* window);
    // "载入": asks first when edits would be lost (MayDiscardEdits), then Load.
    bool LoadAsked(QWidget* window);
    // Writes the history as "his.xml" after the questions "保存" asks (a file not
    // read whole is kept as "his.xml.bak" first). Returns whether it was written.
    bool Save(QWidget* window);
    // "下载最新开奖结果": fetches "his.xml" from the history address and reads it
    // off the window's thread behind a progress dialog, puts it in place and
    // takes its draws as a load does. Failures say why in the status line.
    void Download(QWidget* window);

    // Before "载入" or a download replaces edits not yet saved: true to go on.
    // `command` names the command in the question.
    bool MayDiscardEdits(QWidget* window, const char* command);

private:
    // Whether "his.xml" is a file the history does not hold whole: replacing it
    // would lose what is only in the file.
    bool FileNotHeldWhole() const;
    // Keeps `fileName` ("his.xml") of `directory` as "his.xml.bak"; false, with the status
    // text saying why in `error`, when it cannot. Safe on any thread.
    static bool BackUpHistoryFile(const QString& directory, const QString& fileName, QString* error);
    // The Yes/No question before a download with fewer draws than the loaded
    // history replaces it.
    static HistoryReplaceChoice AskReplaceWithFewerDraws(QWidget* window, int newCount, int loadedCount);
    void ReportFileError(const HistoryFileReport& report);

    Workspace& workspace_;
};

}  // namespace mirelk
