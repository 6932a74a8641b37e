#pragma once
// The about box: the product, the current version string and information lines.
// Closed with Esc or the window's close button.

#include <QDialog>

class QLabel;

namespace mirelk {

// Dialog size in dialog units.
inline constexpr int kAboutWidthDlu = 191;
inline constexpr int kAboutHeightDlu = 95;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `version`: the program's version as the settings give it.
    explicit AboutDialog(const QString& version, QWidget* parent = nullptr);

    // The text of the version line ("versionLabel").
    QString VersionText() const;

private:
    QLabel* version_ = nullptr;
};

}  // namespace mirelk
