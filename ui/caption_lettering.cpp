#include "ui/caption_lettering.h"

#include <QCoreApplication>
#include <array>

#include "core/hand_class.h"

namespace quibo {
namespace {

// The captions as the machine writes them, rows 1..11 of the pay table
// first; the leading blank is the table's margin, kept outside the words.
constexpr std::array<const char*, kPayRowCount + 1> kRowNames = {
    "",
    QT_TRANSLATE_NOOP("Screen", "7 BETTER"),
    QT_TRANSLATE_NOOP("Screen", "TWO PAIRS"),
    QT_TRANSLATE_NOOP("Screen", "3 OF A KIND"),
    QT_TRANSLATE_NOOP("Screen", "STRAIGHT"),
    QT_TRANSLATE_NOOP("Screen", "FLUSH"),
    QT_TRANSLATE_NOOP("Screen", "FULL HOUSE"),
    QT_TRANSLATE_NOOP("Screen", "4 OF A KIND"),
    QT_TRANSLATE_NOOP("Screen", "STR.FLUSH"),
    QT_TRANSLATE_NOOP("Screen", "5 OF A KIND"),
    QT_TRANSLATE_NOOP("Screen", "ROYAL FLUSH"),
    QT_TRANSLATE_NOOP("Screen", "FIVE BARS"),
};
constexpr const char* kHold = QT_TRANSLATE_NOOP("Screen", "Hold");
constexpr const char* kQuit = QT_TRANSLATE_NOOP("Screen", "Quit[Esc]");

QString Translated(const QString& caption) {
    // The margin blanks stay where the machine put them.
    const QString words = caption.trimmed();
    if (words.isEmpty()) return caption;
    const qsizetype start = caption.indexOf(words);
    return caption.left(start) + QCoreApplication::translate("Screen", words.toUtf8().constData()) +
           caption.mid(start + words.size());
}

}  // namespace

QString LetteredCaption(Elem id, const Element& e) {
    const QString caption = QString::fromStdString(e.caption);
    if (IsRowNameElem(id) || IsHoldElem(id) || (id == Elem::Label12 && e.caption == kQuit))
        return Translated(caption);
    return caption;
}

QString LetteredRowName(int row) {
    return QCoreApplication::translate("Screen", kRowNames[static_cast<std::size_t>(row)]);
}

}  // namespace quibo
