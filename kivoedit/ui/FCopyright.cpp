#include "kivoedit/ui/FCopyright.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kivoedit/ui/CentredForm.h"

TfrmCopyright::TfrmCopyright(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCopyright");
    setWindowTitle(tr("Copyright Notice"));
    resize(591, 393);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(16, 10, 550, 295);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->setPlainText(NoticeLines().join('\n'));
    Memo1->installEventFilter(this);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TfrmCopyright::HideCaret);
    HideCaret();

    butClose = new QPushButton(tr("Close"), this);
    butClose->setGeometry(254, 328, 75, 25);
    connect(butClose, &QPushButton::clicked, this, &QDialog::close);
}

QStringList TfrmCopyright::NoticeLines() {
    return {
        "KIVO Edit, version 3.00",
        "",
        "Copyright (c) 2026 The KIVO developers.",
        "",
        "Permission to use, copy, modify and distribute this software and its documentation for",
        "educational, research and not-for-profit purposes, without fee, is hereby granted,",
        "provided that this notice appears in all copies. For commercial licensing, contact the",
        "KIVO developers' licensing office.",
        "",
        "IN NO EVENT SHALL THE KIVO DEVELOPERS BE LIABLE TO ANY PARTY FOR DIRECT, INDIRECT,",
        "SPECIAL, INCIDENTAL OR CONSEQUENTIAL DAMAGES, INCLUDING LOST DATA OR PROFITS, ARISING",
        "OUT OF THE USE OF THIS SOFTWARE AND ITS DOCUMENTATION, EVEN IF THEY HAVE BEEN ADVISED",
        "OF THE POSSIBILITY OF SUCH DAMAGE.",
        "",
        "THE KIVO DEVELOPERS SPECIFICALLY DISCLAIM ANY WARRANTIES, INCLUDING THE IMPLIED",
        "WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. THE SOFTWARE IS",
        "PROVIDED \"AS IS\", AND THE KIVO DEVELOPERS HAVE NO OBLIGATION TO PROVIDE",
        "MAINTENANCE, SUPPORT, UPDATES, ENHANCEMENTS OR MODIFICATIONS.",
        "",
        "Identification keys made with KIVO Edit belong to their authors.",
    };
}

void TfrmCopyright::HideCaret() {
    Memo1->setCursorWidth(0);
}

bool TfrmCopyright::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1) {
        if (event->type() == QEvent::FocusIn) HideCaret();
        if (event->type() == QEvent::FocusOut) Memo1->setCursorWidth(1);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCopyright::showEvent(QShowEvent* event) {
    CentreOnOwner(this);
    QDialog::showEvent(event);
}

// The notice follows the window on all four sides; the button stays centred below it.
void TfrmCopyright::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Memo1->setGeometry(16, 10, width() - 41, height() - 98);
    butClose->move((width() - butClose->width()) / 2, height() - 65);
}
