#include "kivowin/ui/FText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "keyformat/FileError.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/ErrorBox.h"
#include "platform/qt/QtText.h"

TTextForm::TTextForm() : TChildForm(Manage::WindowKind::TextForm) {
    setWindowTitle(tr("Text Form"));
    Body = formstyle::MakeBody(this, QSize(592, 288));
    Body->setFont(formstyle::SystemFont(13));
    auto* layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TopPanel = formstyle::MakeButtonBar(Body);
    CloseButton = formstyle::MakeBarButton(TopPanel, 0, tr("&Close"), tr("Close this window"));
    Memo1 = new QPlainTextEdit(Body);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(formstyle::SystemFont(13));
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(TopPanel);
    layout->addWidget(Memo1);
    connect(CloseButton, &QPushButton::clicked, this, &TTextForm::CloseButtonClick);
}

void TTextForm::LoadFile(const std::string& path) {
    SetNotesText(keyformat::ReadTextFile(path, MaxNotesBytes));
}

void TTextForm::SetNotesText(const std::string& bytes) {
    // Control bytes other than tab would show as nothing or break the line layout; they are
    // shown as the replacement character so that a file that is not text still reads as text.
    QStringList lines;
    for (const std::string& line : keyformat::SplitLines(bytes)) {
        QString text = platform::ToQString(line);
        for (QChar& c : text)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t')) c = QChar(0xFFFD);
        lines.push_back(text);
    }
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TTextForm::ShowFile(const std::string& caption, const std::string& file) {
    setWindowTitle(platform::ToQString(caption));
    try {
        LoadFile(file);
    } catch (const keyformat::FileError& error) {
        platform::ReportFileError(error);
        CloseWindow();
    }
}

void TTextForm::CloseButtonClick() {
    CloseWindow();
}
