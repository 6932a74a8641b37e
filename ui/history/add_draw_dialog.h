#pragma once
// AddDrawDialog: the modal "添加开奖结果" dialog. It proposes an issue, takes the
// numbers as typed, and stays open until both are filled and the numbers pass
// the line rule, saying why in the status line.

#include <QDialog>

class QLineEdit;

namespace mirelk {

class StatusLine;
struct GameDescription;

class AddDrawDialog : public QDialog {
    Q_OBJECT
public:
    // Says why a draw is refused in `status`. A draw of `game`: its hint and
    // example, and its line rule.
    AddDrawDialog(const QString& issue, const QString& numbers, StatusLine& status, QWidget* parent = nullptr);
    AddDrawDialog(const GameDescription& game, const QString& issue, const QString& numbers, StatusLine& status,
                  QWidget* parent = nullptr);

    QString IssueText() const;
    QString NumbersText() const;

    // "确定": closes with success only for a draw that CheckNewDraw accepts.
    void accept() override;

private:
    QLineEdit* issue_ = nullptr;
    QLineEdit* numbers_ = nullptr;
    StatusLine& status_;
    const GameDescription& game_;
};

}  // namespace mirelk
