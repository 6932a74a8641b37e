#pragma once
// Page 6: settings (dialog 142): the history address, the analysis window, the
// coverage rate and the default separators, loading, saving and restoring them,
// and the online update commands.

#include "net/online_update.h"
#include "ui/pages/child_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mirelk {

class CChildDlg7 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg7(QWidget* parent = nullptr);

    // Selects the stored window, separators and coverage rate (a position outside
    // its list selects nothing) and shows the view's history address.
    void OnSettingsLoaded(const AppSettings& settings) override;
    // The window, separators and coverage rate as selected now.
    void CollectSettings(AppSettings& settings) const override;

    // The position selected in the coverage-rate drop-down 1181 (PerCover 0..5),
    // read by the screening page each time it reduces.
    int CoverageRateIndex() const;

    // The page's commands.
    void OnConfirmAddress();                 // "确定": the address, written at once
    void OnWindowChosen(int position);       // drop-down 1170: window = position × 10 + 10
    void OnRestoreDefaults();                // "恢复软件最初设置"
    void OnLoadSettings();                   // "读取设置"
    void OnSaveSettings();                   // "保存设置"
    void OnCheckForUpdate();                 // "检查更新"
    void OnDownloadUpdate();                 // "下载更新"
    void OnShowUpdateNotes();                // "更新内容简介"

private:
    QPushButton* AddButton(const char* name, const char* text, void (CChildDlg7::*handler)());
    QComboBox* AddCombo(const char* name, const char* label);
    UpdateState CurrentUpdateState() const;
    void ShowReport(const UpdateReport& report);

    QLineEdit* m_address = nullptr;
    QComboBox* m_window = nullptr;
    QComboBox* m_coverage = nullptr;
    QComboBox* m_numberSeparator = nullptr;
    QComboBox* m_redBlueSeparator = nullptr;
};

}  // namespace mirelk
