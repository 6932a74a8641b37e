#pragma once
// Icons drawn from the SVG images compiled into the program.

#include <QIcon>
#include <QString>

namespace mirelk {

// Renders the SVG resource at `size` × `size` pixels (and at twice that for
// high-density screens). Rendering here rather than through an icon plugin keeps
// the images independent of which Qt plugins are installed.
QIcon SvgIcon(const QString& resource, int size);

}  // namespace mirelk
