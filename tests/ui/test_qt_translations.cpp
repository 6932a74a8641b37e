// Qt's own texts come in Chinese once the start-up installs Qt's translation:
// the message boxes of the pages then read 是 / 否 / 确定 / 取消, and the ticket
// input box's menu 撤消(&U) … 全选 as every other edit field's.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ui/controls/ticket_edit.h"
#include "ui/shell/qt_translations.h"

namespace {

// The button's text without its keyboard mnemonic ("是(&Y)" reads "是").
QString Shown(const QAbstractButton* button) {
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return text.remove(QLatin1Char('&'));
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxButtonsReadChinese() {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
        if (!QFile::exists(file)) QSKIP("Qt's Chinese translation (qt6-translations-l10n) is not installed");
        QVERIFY(mirelk::InstallQtTranslations());

        // The button sets the pages use.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Mirelk"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(Shown(box.button(QMessageBox::Yes)), QStringLiteral("是"));
        QCOMPARE(Shown(box.button(QMessageBox::No)), QStringLiteral("否"));
        QCOMPARE(Shown(box.button(QMessageBox::Ok)), QStringLiteral("确定"));
        QCOMPARE(Shown(box.button(QMessageBox::Cancel)), QStringLiteral("取消"));
    }

    // The ticket input box's menu in the words and with the keys of Qt's own
    // edit fields, as the window's other boxes show them.
    void ticketBoxMenuReadsAsQtsEditMenus() {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
        if (!QFile::exists(file)) QSKIP("Qt's Chinese translation (qt6-translations-l10n) is not installed");
        QVERIFY(mirelk::InstallQtTranslations());
        mirelk::TicketEdit edit;
        QStringList items;
        for (QAction* action : edit.ContextMenu()->actions()) {
            if (action->isSeparator()) continue;
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            items << (key.isEmpty() ? action->text() : action->text() + QLatin1Char(' ') + key);
        }
        QCOMPARE(items, (QStringList{"撤消(&U) Ctrl+Z", "重做(&R) Ctrl+Y", "剪切(&T) Ctrl+X", "复制(&C) Ctrl+C",
                                     "粘贴(&P) Ctrl+V", "删除", "全选 Ctrl+A"}));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "test_qt_translations.moc"
