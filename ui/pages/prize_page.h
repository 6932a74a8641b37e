#pragma once
// Page 7: prize check of many single tickets against one draw of the history.

#include "prize/check_run.h"
#include "ui/pages/child_page.h"

class QComboBox;

namespace mirelk {

class CheckListModel;
class CSortListCtrl;
class TicketInputArea;

class CChildDlg8 : public CChildPage {
    Q_OBJECT
public:
    explicit CChildDlg8(QWidget* parent = nullptr);

    void OnInitDialog() override;

    // Refills the issue drop-down from the current history, newest first, and
    // selects the first entry. Runs at creation, after every load of the history
    // file and on "读取开奖".
    void FillIssueList();

    // "中将核对": checks every input line against the draw whose issue the
    // drop-down shows, and shows the total in the status line.
    void OnCheck();
    // "从文件导入".
    void OnImport();

    TicketInputArea* InputArea() const { return m_input; }
    CSortListCtrl* List() const { return m_list; }
    QComboBox* IssueList() const { return m_issues; }
    const CheckRun& LastRun() const;

private:
    TicketInputArea* m_input = nullptr;
    CSortListCtrl* m_list = nullptr;
    CheckListModel* m_model = nullptr;
    QComboBox* m_issues = nullptr;
};

}  // namespace mirelk
