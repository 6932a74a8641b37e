#pragma once
// What the view needs from each of its eight pages.

#include <QWidget>

#include "settings/app_settings.h"

namespace mirelk {

// A page of the view. The view creates each page once, stores its pointer, adds
// it to the page stack and only then calls OnInitDialog, so a page can reach
// itself and the pages created before it through TheView() while it initialises.
class CChildPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // One-time set-up after the page's pointer is stored in the view.
    virtual void OnInitDialog() {}
    // Called in page order each time the view has read the settings (at the end
    // of start-up and by "读取设置"), after the view took its own values
    // (window, address, version) and recomputed BallStats. A page that shows
    // settings selects them here.
    virtual void OnSettingsLoaded(const AppSettings& settings) { (void)settings; }
    // Called in page order by the view's SaveSettings: a page that shows settings
    // writes its current choices into `settings` (the screening page its condition
    // flags and bound positions, the settings page its window, separators and
    // coverage rate). The rest of `settings` is left as it is.
    virtual void CollectSettings(AppSettings& settings) const { (void)settings; }
};

}  // namespace mirelk
