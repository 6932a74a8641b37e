#pragma once
// The about box: the product, the current version string on its own line, the
// data folder the program works in, and information lines. Closed with its
// 确定 button, Esc or the window's close button.

#include <QDialog>

class QLabel;

namespace mirelk {

// Dialog size in dialog units.
inline constexpr int kAboutWidthDlu = 191;
inline constexpr int kAboutHeightDlu = 95;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `version`: the program's version as the settings give it; `dataFolder`:
    // where it keeps its files.
    AboutDialog(const QString& version, const QString& dataFolder, QWidget* parent = nullptr);

    // The text of the version line ("versionLabel").
    QString VersionText() const;
    // The data folder line ("dataFolderLabel").
    QString DataFolderText() const;

private:
    QLabel* version_ = nullptr;
    QLabel* dataFolder_ = nullptr;
};

}  // namespace mirelk
