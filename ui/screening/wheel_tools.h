#pragma once
// The screening page's "生成旋转矩阵…" and "检查旋转矩阵…": a wheel for the
// page's guarantee and its number of chosen reds (大乐透: front numbers), searched off the window's
// thread with progress and cancel, proved, saved in the data folder and
// offered to the reduction (OfferGeneratedWheel), and optionally written to a
// file; and the check of a wheel file the player brings against them.

#include <QString>

#include "core/game.h"
#include "screening/wheel_guarantee.h"

class QWidget;

namespace mirelk {

class ScreeningEngine;

// What a generation or a check is for: the game (its row size and texts), the
// guarantee, the count n of chosen numbers (双色球 reds, 大乐透 front numbers
// with their bankers), and whether the reduction keeps a fixed table for it
// (then a generated wheel is only kept as a file).
struct WheelRequest {
    GameId game = GameId::Ssq;
    Guarantee guarantee;
    int n = 0;
    bool fixed = false;
};

// The same two tools for any game's request: GenerateWheelFor is true when a
// wheel was offered to the reduction.
bool GenerateWheelFor(QWidget* parent, const WheelRequest& request, const QString& dataFolder);
void CheckWheelFor(QWidget* parent, const WheelRequest& request);

// Runs the generation for the engine's guarantee and red count; true when a
// wheel was offered to the reduction (the page then reduces again). Every
// answer is a message box; `dataFolder` is where generated wheels are kept.
bool GenerateWheelForPage(QWidget* parent, const ScreeningEngine& engine, const QString& dataFolder);

// Asks for a wheel file and reports whether it keeps the engine's guarantee
// for its red count: the share of subsets satisfied and the holes.
void CheckWheelForPage(QWidget* parent, const ScreeningEngine& engine);

// The search time of a generation, 20 s unless a test sets it.
void SetWheelSearchSeconds(double seconds);

}  // namespace mirelk
