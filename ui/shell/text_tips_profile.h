#pragma once
// The one per-user profile value: whether the toolbar shows text labels.
// Kept with QSettings, organisation and application "Velto", group "setting".

namespace mirelk {

inline constexpr int kTextTipsDefault = 1;

// m_bTextTips as stored, or 1 when it was never stored.
int ReadTextTips();
void WriteTextTips(int textTips);

}  // namespace mirelk
