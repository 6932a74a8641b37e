// Qt's own texts come in Chinese once the start-up installs Qt's translation:
// the message boxes of the pages then read 是 / 否 / 确定 / 取消.

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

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
};

QTEST_MAIN(QtTranslationsTest)
#include "test_qt_translations.moc"
