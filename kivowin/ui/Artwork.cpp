#include "kivowin/ui/Artwork.h"

#include <QFont>
#include <QPainter>

// The pictures are compiled into this static library; its resources must be registered once.
static void RegisterPictures() {
    Q_INIT_RESOURCE(KivoWin);
}

namespace artwork {
namespace {

// A picture of the resources, or a plain panel with its name when it cannot be read.
QPixmap Picture(const QString& name, QSize size, const QString& fallbackText) {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
    QPixmap picture(":/art/" + name);
    if (!picture.isNull()) return picture;
    QPixmap drawn(size);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setPen(QColor(0, 96, 0));
    painter.drawRect(drawn.rect().adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setPixelSize(std::max(9, size.height() / 5));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(drawn.rect(), Qt::AlignCenter | Qt::TextWordWrap, fallbackText);
    return drawn;
}

}  // namespace

QPixmap Emblem() {
    return Picture("emblem.png", {107, 109}, "KIVO");
}
QPixmap Logo() {
    return Picture("logo.png", {120, 60}, "KIVO " KIVOWIN_VERSION);
}
QPixmap Credits() {
    return Picture("credits.png", {448, 120}, KIVOWIN_CREDITS);
}

QPixmap YearStrip() {
    return Picture("year.png", {127, 19}, KIVOWIN_YEAR);
}

}  // namespace artwork
