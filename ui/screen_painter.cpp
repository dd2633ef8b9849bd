#include "ui/screen_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "core/hand_class.h"
#include "ui/art/drawing.h"
#include "ui/art/pictures.h"
#include "ui/caption_lettering.h"
#include "ui/ink_fit.h"
#include "ui/qt_style.h"

namespace quibo {
namespace {

// The fifth card's right edge, 9250 + 2100 units.
static_assert(kCanvasPixelsWide >= UnitsToPixelsX(11350));
constexpr int kMain = static_cast<int>(Window::Main);
// Lettered words are made no smaller than this to fit their label.
constexpr double kSmallestLetteredPixels = 10;
// The prompt lines name their keys in English words, longer than the
// design's own; they all get the width of the longest box, P_135's.
constexpr double kPromptUnitsWide = 4410;

QRectF UnitBox(const Element& e) {
    return UnitsToPixels(e.left, e.top, e.width, e.height);
}

std::optional<art::Picture> PictureOf(Elem id) {
    using art::PictureKind;
    if (id >= Elem::Card1 && id < Offset(Elem::Card1, 52))
        return art::Picture::Card(static_cast<int>(id) - static_cast<int>(Elem::Card1) + 1);
    if (id >= Elem::Joker1 && id <= Elem::Joker5) return PictureKind::Joker;
    switch (id) {
        case Elem::Cover0:
            return PictureKind::CoverBlue;
        case Elem::Cover1:
            return PictureKind::CoverRed;
        case Elem::W_Pool1:
            return PictureKind::WPoolDark;
        case Elem::W_Pool2:
            return PictureKind::WPoolRed;
        case Elem::N_Pool1:
            return PictureKind::NPoolDark;
        case Elem::N_Pool2:
            return PictureKind::NPoolRed;
        case Elem::BonusText:
            return PictureKind::BonusPanel;
        case Elem::F888:
            return PictureKind::Banner888;
        case Elem::Space:
            return PictureKind::PromptSpace;
        case Elem::enter:
            return PictureKind::PromptEnter;
        case Elem::holdcard:
            return PictureKind::PromptHold;
        case Elem::P_135:
            return PictureKind::PromptDoubleUp;
        case Elem::BigSmall:
            return PictureKind::PromptBigSmall;
        case Elem::bkspace:
            return PictureKind::PromptBackspace;
        case Elem::thank:
            return PictureKind::Thank;
        case Elem::goodluck:
            return PictureKind::GoodLuck;
        case Elem::kol:
            return PictureKind::Signature;
        default:
            return std::nullopt;
    }
}

constexpr Elem kPromptLines[] = {Elem::Space, Elem::enter,    Elem::holdcard,
                                 Elem::P_135, Elem::BigSmall, Elem::bkspace};

bool IsPromptLine(Elem id) {
    return std::ranges::find(kPromptLines, id) != std::end(kPromptLines);
}

// The game screen's text box and list box are buffers that are never shown.
bool Drawable(const Element& e) {
    bool drawnKind = e.kind == ElementKind::Label || e.kind == ElementKind::Picture ||
                     e.kind == ElementKind::Rectangle;
    return drawnKind && e.visible && e.width > 0;
}

int AlignFlags(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Centre:
            return Qt::AlignCenter;
    }
    return Qt::AlignCenter;
}

// A pay row lights by its background; a lit row is framed too, so that it
// shows without telling colours apart.
void FrameLitPayRow(QPainter& painter, Elem id, const Element& e, const QRectF& box) {
    if (!(IsRowNameElem(id) || IsRowAmountElem(id)) || !e.back || *e.back == PaletteColour(0))
        return;
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.75, 0.75, -0.75, -0.75));
}

// The pay table's lettered hand names share one size, the largest at which
// every name's ink fits a row's height: row by row they would differ. Each
// of the eleven rows asks for it as it is painted, so it is worked out once
// for a language, font and height, not eleven times a paint.
QFont RowNamesFont(const QFont& font, double height) {
    static QString key;
    static QFont shared;
    QStringList names;
    for (int row = 1; row <= kPayRowCount; ++row)
        names << LetteredRowName(row);
    const QString wanted = font.key() + QString::number(height) + names.join('|');
    if (wanted == key) return shared;
    shared = font;
    for (const QString& name : names)
        shared = FitInk(shared, name, QRectF(0, 0, 1e6, height), kSmallestLetteredPixels).font;
    key = wanted;
    return shared;
}

// Words lettered in another script than the machine's are fitted to the
// label by their ink, clear of its top and bottom and of the frames nearby.
void PaintLetteredWords(QPainter& painter, Elem id, const QString& words, const Element& e,
                        const QRectF& box) {
    const QRectF room = box.adjusted(0, 1.5, 0, -1.5);
    QFont font = FreeFont(e.font);
    if (IsRowNameElem(id)) font = RowNamesFont(font, room.height());
    const InkFit fit = FitInk(font, words, room, kSmallestLetteredPixels);
    painter.setFont(fit.font);
    const double advance = QFontMetricsF(fit.font).horizontalAdvance(words);
    const double x = e.align == Align::Left    ? box.left()
                     : e.align == Align::Right ? box.right() - advance
                                               : box.center().x() - advance / 2;
    painter.drawText(QPointF(x, room.center().y() - fit.ink.center().y()), words);
}

void PaintLabel(QPainter& painter, Elem id, const Element& e, const QRectF& box) {
    if (e.back) painter.fillRect(box, ToQColor(*e.back));
    painter.setFont(FreeFont(e.font));
    painter.setPen(ToQColor(e.fore));
    const QString words = LetteredCaption(id, e);
    if (!art::LatinOnly(words)) {
        PaintLetteredWords(painter, id, words, e, box);
    } else {
        painter.drawText(box, AlignFlags(e.align), words);
    }
    if (e.border) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PaintRectangle(QPainter& painter, const Element& e, const QRectF& box) {
    painter.setPen(QPen(ToQColor(e.fore), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));
}

// Pictures go straight onto the device's pixels, rendered for that size, so
// they are never scaled up from a small bitmap.
void PaintPicture(QPainter& painter, art::Picture picture, const QRectF& box, const ScreenFit& fit,
                  qreal devicePixelRatio) {
    QRectF device(fit.origin + box.topLeft() * fit.scale, box.size() * fit.scale);
    QRect pixels(QPoint(std::lround(device.left()), std::lround(device.top())),
                 QPoint(std::lround(device.right()) - 1, std::lround(device.bottom()) - 1));
    if (pixels.width() <= 0 || pixels.height() <= 0) return;
    painter.save();
    painter.resetTransform();
    painter.drawPixmap(pixels.topLeft(),
                       art::CachedPicture(picture, pixels.size(), devicePixelRatio));
    painter.restore();
}

}  // namespace

QRectF DrawnRect(Elem id, const Element& e) {
    QRectF box = UnitBox(e);
    if (e.kind == ElementKind::Label && e.autoSize) {
        double needed = QFontMetricsF(FreeFont(e.font)).horizontalAdvance(LetteredCaption(id, e));
        box.setWidth(std::max(box.width(), needed));
    }
    if (IsPromptLine(id)) {
        double wide = UnitsToPixelsX(kPromptUnitsWide);
        box = QRectF(box.center().x() - wide / 2, box.top(), wide, box.height());
    }
    return box;
}

QRectF PromptBand(const Screen& screen) {
    QRectF band;
    for (Elem id : kPromptLines)
        band |= DrawnRect(id, At(screen, id));
    return band;
}

void PaintScreen(QPainter& painter, const Screen& screen, const ScreenFit& fit, const QRectF& dirty,
                 qreal devicePixelRatio) {
    painter.save();
    painter.translate(fit.origin);
    painter.scale(fit.scale, fit.scale);
    QRectF area = dirty & QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh);
    painter.setClipRect(area);
    painter.fillRect(area, Qt::black);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const auto& order = screen.stacking[kMain];
    for (auto id = order.rbegin(); id != order.rend(); ++id) {
        const Element& e = At(screen, *id);
        if (!Drawable(e)) continue;
        QRectF box = DrawnRect(*id, e);
        if (!box.intersects(area)) continue;
        if (e.kind == ElementKind::Label) {
            PaintLabel(painter, *id, e, box);
            FrameLitPayRow(painter, *id, e, box);
        }
        if (e.kind == ElementKind::Rectangle) PaintRectangle(painter, e, box);
        if (auto picture = PictureOf(*id))
            PaintPicture(painter, *picture, box, fit, devicePixelRatio);
    }
    painter.restore();
}

QRegion ScreenDamage::Collect(const Screen& screen) {
    const auto& order = screen.stacking[kMain];
    bool first = drawn_.empty();
    drawn_.resize(kElementCount);
    QRegion damage = first ? QRegion(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh) : QRegion();
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
        Elem id = order[place];
        const Element& e = At(screen, id);
        Drawn now{Drawable(e), DrawnRect(id, e), e.caption, e.fore, e.back, place};
        Drawn& before = drawn_[static_cast<int>(id)];
        bool changed = now.visible != before.visible ||
                       (now.visible && (now.rect != before.rect || now.caption != before.caption ||
                                        now.fore != before.fore || now.back != before.back ||
                                        now.place != before.place));
        // A pixel of margin takes in the antialiased edges.
        if (changed && before.visible) damage |= before.rect.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (changed && now.visible) damage |= now.rect.toAlignedRect().adjusted(-1, -1, 1, 1);
        before = std::move(now);
    }
    return damage;
}

}  // namespace quibo
