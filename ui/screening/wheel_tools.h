#pragma once
// The screening page's "生成旋转矩阵…" and "检查旋转矩阵…": a wheel for the
// page's guarantee and its number of chosen reds, searched off the window's
// thread with progress and cancel, proved, saved in the data folder and
// offered to the reduction (OfferGeneratedWheel), and optionally written to a
// file; and the check of a wheel file the player brings against them.

#include <QString>

class QWidget;

namespace mirelk {

class ScreeningEngine;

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
