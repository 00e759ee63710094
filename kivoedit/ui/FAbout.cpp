#include "kivoedit/ui/FAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "kivoedit/ui/CentredForm.h"

namespace {

QFrame* Bevelled(QWidget* parent, QFrame::Shadow shadow, int width) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(width);
    return frame;
}

QLabel* Picture(QWidget* parent, const QString& resource) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(true);
    return label;
}

}  // namespace

TfrmAboutBox::TfrmAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAboutBox");
    setWindowTitle(tr("About KIVO"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(488, 302);

    QFrame* outer = Bevelled(this, QFrame::Raised, 4);
    outer->setGeometry(0, 0, 488, 302);

    BackgroundPanel = Bevelled(outer, QFrame::Sunken, 4);
    BackgroundPanel->setGeometry(16, 16, 456, 251);
    BackgroundPanel->setAutoFillBackground(true);
    QPalette silver = BackgroundPanel->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    BackgroundPanel->setPalette(silver);

    KivoIcon = Picture(BackgroundPanel, ":/kivoedit/art/about.png");
    KivoIcon->setGeometry(48, 20, 105, 109);

    Panel1 = Bevelled(BackgroundPanel, QFrame::Sunken, 1);
    Panel1->setGeometry(174, 36, 211, 77);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    // The name and the credits are set in type on the panels.
    Image1 = new QLabel(
        "<span style='font-size:20pt;font-weight:bold;color:#223366'>KIVO Edit"
        "</span><br><span style='font-size:11pt'>3.0</span>",
        Panel1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(10, 9, 191, 60);

    Image2 = new QLabel(tr("<b>The KIVO developers</b><br>The key editor of KIVO, the "
                           "identification keys for floras<br>Copyright &copy; 2026 The KIVO "
                           "developers"),
                        BackgroundPanel);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setGeometry(4, 251 - 4 - 120, 448, 120);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setGeometry(219, 272, 50, 20);
    QFont arial("Arial");
    arial.setPointSize(8);
    OKButton->setFont(arial);
    connect(OKButton, &QPushButton::clicked, this, &TfrmAboutBox::OKButtonClick);
}

void TfrmAboutBox::showEvent(QShowEvent* event) {
    CentreOnOwner(this);
    QDialog::showEvent(event);
}
