#pragma once
// What one operation of the screening engine asks the page to show. A field
// left empty means "unchanged"; an empty text means "empty the label".

#include <filesystem>
#include <optional>
#include <string>

namespace mirelk {

struct ScreeningOutcome {
    std::optional<std::string> status;      // status line (pane 0)
    std::optional<std::string> messageBox;  // a message box with an OK button

    std::optional<std::string> countLabel;      // label 1052: count and price
    std::optional<std::string> reductionLabel;  // label 1053: reduced count and ratio
    std::optional<std::string> waterLabel;      // label 1125: water count and ratio
    std::optional<std::string> filterLabel;     // label 1129: filter result

    // The result list's new item count: a list was shown, or the shown list's
    // content changed.
    std::optional<int> resultItemCount;

    std::optional<int> redCountPosition;   // drop-down 1059 ("00".."33")
    std::optional<int> blueCountPosition;  // drop-down 1056 ("00".."16")
    std::optional<int> water1Position;     // drop-down 1127 ("0".."33")
    std::optional<int> water2Position;     // drop-down 1128

    bool redBallsChanged = false;         // repaint the red ball buttons
    bool blueBallsChanged = false;        // repaint the blue ball buttons
    bool modeControlsChanged = false;     // drop-downs 1172 and 1063 and the radio group
    bool conditionChecksChanged = false;  // the twenty check boxes show the condition flags
    bool boundPositionsChanged = false;   // the forty bound drop-downs
    bool separatorsChanged = false;       // drop-downs 1130 and 1131 (repaint the result list)

    std::filesystem::path writtenFile;  // the export or scheme file written, if any
};

}  // namespace mirelk
