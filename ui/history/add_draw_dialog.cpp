/*
 * Asks for the issue and numbers of a draw in a fixed-size form and closes with success only once
 * CheckNewDraw accepts them. The game passed in selects the hint, the example and the rule for the
 * check. The OK button leads to accept(), which reads both fields as they stand and puts the
 * reason for a refusal in the status line.
 */
#include "ui/history/add_draw_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/draw_entry.h"
#include "ui/common/dialog_font.h"
#include "ui/common/dialog_units.h"
#include "ui/controls/placed_controls.h"
#include "ui/state/status_line.h"
#include "ui/texts.h"

namespace mirelk {

AddDrawDialog::AddDrawDialog(const QString& issue, const QString& numbers, StatusLine& status, QWidget* parent)
    : AddDrawDialog(Ssq, issue, numbers, status, parent) {}

// The status line and the game are kept as references, not copied, so both must outlive the
// dialog; a temporary GameDescription must not be passed.
AddDrawDialog::AddDrawDialog(const GameDescription& game, const QString& issue, const QString& numbers,
                             StatusLine& status, QWidget* parent)
    : QDialog(parent), status_(status), game_(game) {
    setObjectName(QStringLiteral("addDrawDialog"));
    setWindowTitle(texts::Q(texts::kAddDrawCaption));
    setFont(DialogFont());
    setFixedSize(DluRect(0, 0, 254, 106).size());

    PlaceFittedLabel(this, texts::kAddDrawIssueLabel, {25, 21, 36, 8}, "issueLabel");
    issue_ = new QLineEdit(issue, this);
    issue_->setObjectName(QStringLiteral("issueEdit"));
    issue_->setAccessibleName(texts::Q(texts::kAddDrawIssueLabel));
    // Digits only, pasted text included: the issue is written to "his.xml" as it is.
    issue_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), issue_));
    issue_->setGeometry(DluRect(71, 18, 83, 14));

    PlaceFittedLabel(this, texts::kAddDrawNumbersLabel, {25, 47, 36, 8}, "numbersLabel");
    numbers_ = new QLineEdit(numbers, this);
    numbers_->setObjectName(QStringLiteral("numbersEdit"));
    numbers_->setAccessibleName(texts::Q(texts::kAddDrawNumbersLabel));
    numbers_->setGeometry(DluRect(72, 44, 149, 14));

    // Only Dlt has its own hint and example; any other game gets the general pair, so a further
    // game with another format needs a case here.
    const bool dlt = game.id == GameId::Dlt;
    PlaceFittedLabel(this, dlt ? texts::kAddDrawHintDlt : texts::kAddDrawHint, {71, 62, 148, 8}, "hintLabel");
    PlaceFittedLabel(this, dlt ? texts::kAddDrawExampleDlt : texts::kAddDrawExample, {71, 72, 94, 8}, "exampleLabel");

    QPushButton* ok = PlaceButton(this, texts::kOk, {46, 85, 50, 14}, "okButton");
    // As the default button it also answers Enter typed in either field.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AddDrawDialog::accept);

    QPushButton* cancel = PlaceButton(this, texts::kCancel, {135, 85, 50, 14}, "cancelButton");
    connect(cancel, &QPushButton::clicked, this, &AddDrawDialog::reject);

    issue_->setFocus();
}

QString AddDrawDialog::IssueText() const { return issue_->text(); }
QString AddDrawDialog::NumbersText() const { return numbers_->text(); }

// A refusal returns before the base class is reached, so the dialog stays open with both fields as
// typed and can be confirmed again after a correction.
void AddDrawDialog::accept() {
    switch (CheckNewDraw(IssueText().toStdString(), NumbersText().toStdString(), game_)) {
        case NewDrawCheck::MissingField: status_.Show(texts::Q(texts::kAddDrawMissingField)); return;
        case NewDrawCheck::BadNumbers: status_.Show(texts::Q(texts::kAddDrawBadFormat)); return;
        case NewDrawCheck::Accepted: break;
    }
    QDialog::accept();
}

}  // namespace mirelk
