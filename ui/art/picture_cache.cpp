#include <map>
#include <tuple>

#include "ui/art/pictures.h"

namespace quibo::art {

namespace {

// Enough for every picture at a few sizes; a slide-in passes through many
// widths that are never needed again, and emptying the cache drops them.
constexpr std::size_t kMostEntries = 400;

}  // namespace

QPixmap CachedPicture(Picture picture, QSize size, qreal devicePixelRatio) {
    using Key = std::tuple<PictureKind, int, int, int, qreal>;
    static std::map<Key, QPixmap> cache;
    const Key key{picture.kind, picture.card, size.width(), size.height(), devicePixelRatio};
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    if (cache.size() >= kMostEntries) cache.clear();
    QPixmap pixmap = QPixmap::fromImage(RenderPicture(picture, size, devicePixelRatio));
    cache.emplace(key, pixmap);
    return pixmap;
}

}  // namespace quibo::art
