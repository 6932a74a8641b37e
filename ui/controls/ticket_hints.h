#pragma once
// The header of the scoring and prize check pages: the page's own first text,
// then the three hints on typing tickets, read as one sentence over two lines.

#include <QRect>

class QWidget;

namespace mirelk {

// Places the texts in `dluRect` (dialog units): `firstText` and
// "；每行7数字，用分隔符隔开" on the first line, "；可用分隔符(空格 , | + -)" and
// "；支持拷贝,输入用“ALT+回车”换行" on the second, each label as wide as its text.
void PlaceHintLines(QWidget* page, const char* firstText, const QRect& dluRect);

}  // namespace mirelk
