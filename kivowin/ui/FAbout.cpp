#include "kivowin/ui/FAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "kivowin/ui/Artwork.h"
#include "kivowin/ui/FMain.h"

namespace {

QFrame* Panel(QWidget* parent, const char* name, QRect place, QFrame::Shadow shadow, int bevel,
              QColor colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(bevel);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

QLabel* Picture(QWidget* parent, const char* name, QRect place, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(picture.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(tr("About KIVO"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(488, 325);
    const QColor silver(192, 192, 192);

    QFrame* outer = Panel(this, "OuterPanel", rect(), QFrame::Raised, 4, silver);
    QFrame* background =
        Panel(outer, "BackgroundPanel", {16, 16, 456, 251}, QFrame::Sunken, 4, silver);
    Picture(background, "KivoIcon", {48, 20, 105, 109}, artwork::Emblem());
    QFrame* logoPanel =
        Panel(background, "Panel1", {182, 36, 137, 77}, QFrame::Sunken, 1, Qt::white);
    Picture(logoPanel, "Image1", {10, 9, 120, 60}, artwork::Logo());
    Picture(background, "Image2", {4, 251 - 4 - 120, 448, 120}, artwork::Credits());

    FOkButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), outer);
    FOkButton->setObjectName("OKButton");
    FOkButton->setGeometry(202, 280, 84, 33);
    FOkButton->setDefault(true);
    connect(FOkButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TAboutBox::FormCreate() {
    const auto* frame = qobject_cast<const TMainForm*>(parentWidget());
    if (frame == nullptr) return;
    const QWidget* client = frame->clientArea();
    constexpr int kTopPanelHeight = 45;
    const int top = (client->height() - kTopPanelHeight - height()) / 2 + kTopPanelHeight + 35;
    const int left = (client->width() - width()) / 2;
    move(client->mapToGlobal(QPoint(left, top)));
}
