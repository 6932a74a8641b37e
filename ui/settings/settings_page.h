#pragma once
// The settings page: the history address, the analysis window, the
// coverage rate and the default separators, loading, saving and restoring them,
// and the online update commands. It serves both games: the history address,
// the separators and the source of draws shown and edited are the game's in
// play (each game keeps its own keys), the analysis window and the coverage
// rate are shared.

#include "net/online_update.h"
#include "ui/pages/page.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace mirelk {

class HistorySourceGroup;

class SettingsPage : public Page {
    Q_OBJECT
public:
    explicit SettingsPage(Workspace& workspace, QWidget* parent = nullptr);
    bool ServesGame(const GameDescription& game) const override;

    // The page's commands.
    void OnConfirmAddress();            // "确定": the address, written at once
    void OnWindowChosen(int position);  // "windowCombo": window = position × 10 + 10
    void OnRestoreDefaults();           // "恢复软件最初设置"
    void OnLoadSettings();              // "读取设置"
    void OnSaveSettings();              // "保存设置"
    void OnCheckForUpdate();            // "检查更新"
    void OnDownloadUpdate();            // "下载更新"
    void OnShowUpdateNotes();           // "更新内容简介"

private:
    // The page in steps: the fields, each group box with its row of controls
    // (the fields go into them), the row of the settings commands, the fields'
    // commands.
    void MakeFields();
    QGroupBox* AddressGroup();
    QGroupBox* WindowGroup();
    QGroupBox* ConditionGroup();
    QGroupBox* SeparatorGroup();
    QGroupBox* UpdateGroup();
    QHBoxLayout* SettingsRow();
    void ConnectFields();
    // Selects the stored window, separators and coverage rate (a position outside
    // its list selects nothing) and shows the history address.
    void ShowSettings();
    // The titles and labels of the game's own settings.
    void ShowGame();
    UpdateState CurrentUpdateState() const;
    QString UpdateServerAddress() const;
    void ShowReport(const UpdateReport& report);

    QLineEdit* address_ = nullptr;
    QComboBox* window_ = nullptr;
    QComboBox* coverage_ = nullptr;
    QComboBox* numberSeparator_ = nullptr;
    QComboBox* redBlueSeparator_ = nullptr;
    QGroupBox* addressGroup_ = nullptr;
    QGroupBox* separatorGroup_ = nullptr;
    QLabel* zoneSeparatorLabel_ = nullptr;
    HistorySourceGroup* sourceGroup_ = nullptr;
};

}  // namespace mirelk
