#include "kivoedit/ui/FOneMoment.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include "kivoedit/ui/CentredForm.h"

TfrmOneMoment::TfrmOneMoment(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOneMoment");
    setWindowTitle(tr("Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(334, 118);

    Label1 =
        new QLabel(tr("One moment, please, while the data matrix is being rearranged..."), this);
    Label1->setGeometry(8, 16, 313, 49);
    Label1->setWordWrap(true);
    QFont message = Label1->font();
    message.setPixelSize(13);
    Label1->setFont(message);

    Gauge = new QProgressBar(this);
    Gauge->setGeometry(8, 88, 321, 17);
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->setTextVisible(true);
    QPalette bar = Gauge->palette();
    bar.setColor(QPalette::Highlight, Qt::blue);
    Gauge->setPalette(bar);
}

void TfrmOneMoment::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TfrmOneMoment::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // the window is closed by its owner only
    QDialog::keyPressEvent(event);
}

void TfrmOneMoment::showEvent(QShowEvent* event) {
    CentreOnOwner(this);
    QDialog::showEvent(event);
}
