#include <QPixmapCache>
#include <algorithm>

#include "ui/art/pictures.h"

namespace quibo::art {

QPixmap CachedPicture(Picture picture, QSize size, qreal devicePixelRatio) {
    const QString key = QStringLiteral("quibo-picture:%1:%2:%3x%4@%5")
                            .arg(static_cast<int>(picture.kind))
                            .arg(picture.card)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap::fromImage(RenderPicture(picture, size, devicePixelRatio));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void FitPictureCache(QSize devicePixels) {
    // Three windows' worth holds every picture on show at once and the recent
    // ones, at any size of window; never less than a small window's worth.
    constexpr qint64 kWindows = 3;
    constexpr qint64 kLeastKilobytes = 4096;
    const qint64 kilobytes =
        qint64{devicePixels.width()} * devicePixels.height() * 4 * kWindows / 1024;
    QPixmapCache::setCacheLimit(static_cast<int>(std::max(kilobytes, kLeastKilobytes)));
}

}  // namespace quibo::art
