/*
 * Holds a ticket edit box inside a painted one-pixel frame and keeps the line count that the page
 * was last told. Typing arrives in OnTextEdited, where LineCountChanged decides whether the count
 * is news. Commands and file imports end in Apply, which swaps the whole text as one undo step.
 * Both paths write storedLineCount_ and report through statusText, and replacing_ tells them apart
 * while a swap runs.
 */
#include "ui/controls/ticket_input_area.h"

#include <QPainter>
#include <cstdio>

#include "ui/common/background_job.h"
#include "ui/common/file_chooser.h"
#include "ui/common/fs_path.h"
#include "ui/controls/ticket_edit.h"
#include "ui/texts.h"

namespace mirelk {

namespace {
// The frame line sits on the pixel next to the edit box on every side.
constexpr int kFrameWidth = 1;
}  // namespace

TicketInputArea::TicketInputArea(QWidget* parent) : QWidget(parent), edit_(new TicketEdit(this)) {
    edit_->setObjectName(QStringLiteral("ticketEdit"));
    connect(edit_, &TicketEdit::textEdited, this, &TicketInputArea::OnTextEdited);
}

std::string TicketInputArea::Utf8Text() const { return edit_->Utf8Text(); }

void TicketInputArea::OnTextEdited(int lineCount) {
    if (replacing_) return;
    const InputUpdate update = LineCountChanged(lineCount, storedLineCount_);
    if (!update.applied) return;
    storedLineCount_ = update.lineCount;
    emit statusText(QString::fromStdString(update.status));
    emit lineCountChanged(update.lineCount);
}

bool TicketInputArea::Apply(const InputUpdate& update, const QString& stepName) {
    // A refusal leaves the text, the undo steps and the stored count alone. With an empty status
    // nothing is emitted, so the status line keeps what it showed.
    if (!update.applied) {
        if (!update.status.empty()) emit statusText(QString::fromStdString(update.status));
        return false;
    }
    // The command reports the new count itself. The text it replaces stays
    // one 撤消 away (moved into the box's undo step, not copied).
    storedLineCount_ = update.lineCount;
    // A textEdited signal sent during the swap reaches OnTextEdited at once, where this flag drops
    // it. Otherwise the typing message could replace the command's own status, and
    // lineCountChanged would fire for a command.
    replacing_ = true;
    edit_->ReplaceAllAsStep(update.text, stepName);
    replacing_ = false;
    if (!update.status.empty()) emit statusText(QString::fromStdString(update.status));
    return true;
}

bool TicketInputArea::ChooseAndImport() {
    const QString path =
        ChooseFile(window(), {FileChoice::Mode::Open, QString(), QString(), QStringLiteral("All Files (*)")});
    if (path.isEmpty()) return false;
    return ImportFile(path);
}

bool TicketInputArea::ImportFile(const QString& path) {
    emit statusText(QString::fromUtf8(kImportingStatus));
    // A file of millions of lines takes seconds to read and decode: off the
    // window's thread; a cancelled import leaves the input as it was.
    const std::filesystem::path file = ToFsPath(path);
    InputUpdate update;
    // The job fills `update` through a reference, so it is read only after a true result.
    if (!RunInBackground(window(), QString::fromUtf8(kImportingStatus),
                         [&](JobControl&) { update = ImportTicketFile(file); })) {
        emit statusText(texts::Q(texts::kJobCancelled));
        return false;
    }
    if (!update.diagnostic.empty()) {
        std::printf("%s\n", update.diagnostic.c_str());
        std::fflush(stdout);
    }
    return Apply(update, texts::Q(texts::kImportButton));
}

void TicketInputArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // One pixel stays free on each side for the frame: a 200x100 area gives a 198x98 box at (1,
    // 1).
    edit_->setGeometry(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
}

void TicketInputArea::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.setPen(QPen(kInputFrameColor, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // -1: without it the right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TicketInputArea::SelectLine(int line) { edit_->SelectLine(line); }

EditTrail::Mark TicketInputArea::EditMark() const { return edit_->Trail().Now(); }

void TicketInputArea::ForgetEditsBefore(EditTrail::Mark mark) { edit_->ForgetEditsBefore(mark); }

void TicketInputArea::SelectListedLine(EditTrail::Mark mark, std::size_t offset, std::string_view line,
                                       int listedNumber) {
    const int now = edit_->SelectListedLine(mark, offset, line);
    // 0 means the line is gone. An unchanged number needs no message; a line listed as 5 and now
    // at 7 passes 7 for the lower-numbered marker of the text and 5 for the next.
    if (now == 0)
        emit statusText(texts::Q(texts::kListedLineGone).arg(listedNumber));
    else if (now != listedNumber)
        emit statusText(texts::Q(texts::kListedLineMoved).arg(now).arg(listedNumber));
}

}  // namespace mirelk
