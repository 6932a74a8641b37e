/*
 * Turns an SVG resource into an icon of two transparent-backed pixmaps, registering the resources
 * before the renderer opens the path.
 */
#include "ui/shell/svg_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "res/resources.h"

namespace mirelk {

namespace {
QPixmap Render(QSvgRenderer& renderer, int pixels) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}
}  // namespace

QIcon SvgIcon(const QString& resource, int size) {
    InitResources();
    QSvgRenderer renderer(resource);
    QIcon icon;
    // An unreadable or missing image gives a null icon, so the button merely lacks its picture.
    if (!renderer.isValid()) return icon;
    icon.addPixmap(Render(renderer, size));
    icon.addPixmap(Render(renderer, size * 2));
    return icon;
}

}  // namespace mirelk
