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

    std::optional<std::string> countLabel;      // "countLabel": count and price
    std::optional<std::string> reductionLabel;  // "reductionLabel": reduced count and ratio
    std::optional<std::string> waterLabel;      // "waterLabel": water count and ratio
    std::optional<std::string> filterLabel;     // "filterLabel": filter result

    // The result list's new item count: a list was shown, or the shown list's
    // content changed.
    std::optional<int> resultItemCount;

    std::optional<int> redCountPosition;   // "redCountCombo" ("00".."33")
    std::optional<int> blueCountPosition;  // "blueCountCombo" ("00".."16")
    std::optional<int> water1Position;     // "water1Combo" ("0".."33")
    std::optional<int> water2Position;     // "water2Combo"

    bool redBallsChanged = false;      // repaint the red ball buttons
    bool blueBallsChanged = false;     // repaint the blue ball buttons
    bool modeControlsChanged = false;  // "expansionModeCombo" and "guaranteeCombo" and the radio group
    bool separatorsChanged = false;    // "numberSeparatorCombo" and "redBlueSeparatorCombo" (repaint the result list)

    std::filesystem::path writtenFile;  // the export or scheme file written, if any
};

}  // namespace mirelk
