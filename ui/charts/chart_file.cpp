/*
 * Writes a QChart to an SVG or PNG file, the kind chosen by the path's ending. Both writers use
 * Draw, which places the chart in a scene of its own at the requested size, renders it and takes
 * it back. An empty string means the file was written; otherwise the result is a one-line reason.
 */
#include "ui/charts/chart_file.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace quibo::charts {
namespace {

// The chart lent to a scene of its own for the drawing, and taken back:
// the scene would otherwise delete it.
void Draw(QChart& chart, QSize size, QPainter& painter) {
    // The scene is local, so the chart must leave it before the function returns.
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(chart.geometry());
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart's rectangle is rendered into a target of the same size, so one chart unit is one
    // output pixel.
    scene.render(&painter, QRectF(QPointF(0, 0), size), chart.geometry());
    scene.removeItem(&chart);
}

QString WriteSvg(QChart& chart, QSize size, const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    // The view box matches the size, so the SVG's user units are the chart's pixels.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    // begin fails when the file cannot be opened; the chart is then not drawn at all.
    if (!painter.begin(&svg)) return "cannot write " + path;
    Draw(chart, size, painter);
    return painter.end() ? QString() : "cannot write " + path;
}

QString WritePng(QChart& chart, QSize size, const QString& path) {
    QImage image(size, QImage::Format_ARGB32);
    // Pixels of a new ARGB32 image are undefined, so the fill gives the PNG a plain white
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(chart, size, painter);
    // The painter is ended before saving, so everything drawn is in the image.
    painter.end();
    return image.save(path, "PNG") ? QString() : "cannot write " + path;
}

}  // namespace

QString WriteChartFile(QChart& chart, QSize size, const QString& path) {
    // The ending is matched whatever its case, so "plot.PNG" is written as a PNG.
    if (path.endsWith(".svg", Qt::CaseInsensitive)) return WriteSvg(chart, size, path);
    if (path.endsWith(".png", Qt::CaseInsensitive)) return WritePng(chart, size, path);
    return "cannot tell the kind of " + path + ": it must end in .svg or .png";
}

}  // namespace quibo::charts
