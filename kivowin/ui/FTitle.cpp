#include "kivowin/ui/FTitle.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivowin/engine/Util.h"
#include "platform/ErrorBox.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kPanelLeft = 5;
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = 714;
constexpr int kPanelHeight = 431;
constexpr int kLineStep = 18;
constexpr int kLabelHeight = 20;
constexpr char kCopyrightSign = '\xA9';  // in Windows-1252

std::string ShownLine(std::string line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (!line.empty() && line.front() == '\x03') line.erase(0, 1);
    if (const auto at = line.find("(c)"); at != std::string::npos) {
        line.replace(at, 3, 1, kCopyrightSign);
    }
    return line;
}

}  // namespace

std::size_t TitleLinesShown(int panelHeight) {
    // Lines beyond one per pixel of the panel would all lie on top of each other; a title
    // file of a million lines must not make a million labels.
    return static_cast<std::size_t>(std::max(1, panelHeight - 10));
}

std::vector<TitleLine> LayoutTitleLines(const std::vector<std::string>& lines, int panelHeight) {
    const std::size_t most = TitleLinesShown(panelHeight);
    const int n = static_cast<int>(std::min(lines.size(), most));
    int step = kLineStep;
    if (n > 0 && panelHeight - 10 < n * kLineStep) step = (panelHeight - 10) / n;
    std::vector<TitleLine> laid;
    int top = (panelHeight - n * step) / 2;
    for (int i = 0; i < n; ++i) {
        laid.push_back(TitleLine{top, ShownLine(lines[static_cast<std::size_t>(i)])});
        top += step;
    }
    return laid;
}

std::vector<std::string> ReadTitleLines(const std::string& name, std::size_t most) {
    std::vector<std::string> lines;
    try {
        // A regular file only: a folder or a pipe named like the title file is an error,
        // never a wait. Line breaks of every kind, a lone CR among them, as the editor reads
        // the same file.
        Util::ReadKeyFile(name, [&lines, most](const std::string& path) {
            keyformat::TextLineReader file(path, keyformat::kMaxTitleFileBytes);
            std::string line;
            while (lines.size() < most && file.Next(line)) lines.push_back(line);
        });
    } catch (const keyformat::FileError& error) {
        platform::ReportFileError(error);
    }
    return lines;
}

TKeyTitle::TKeyTitle(QWidget* parent) : QDialog(parent) {
    setObjectName("KeyTitle");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont system = font();
    system.setPixelSize(13);
    setFont(system);
    resize(723, 499);

    FPanel = new QFrame(this);
    FPanel->setObjectName("Panel1");
    FPanel->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    FPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FPanel->setLineWidth(3);
    FPanel->setAutoFillBackground(true);
    QPalette teal = FPanel->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    teal.setColor(QPalette::WindowText, Qt::black);
    FPanel->setPalette(teal);
    QFont panelFont = FPanel->font();
    panelFont.setPixelSize(17);
    FPanel->setFont(panelFont);

    FOkButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    FOkButton->setObjectName("BitBtn3");
    FOkButton->setGeometry(317, 451, 89, 40);
    FOkButton->setDefault(true);
    FOkButton->setAutoDefault(true);
    connect(FOkButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

void TKeyTitle::FormCreate() {
    const std::vector<std::string> lines =
        ReadTitleLines(Util::TitleFileName(), TitleLinesShown(FPanel->height()));
    setWindowTitle(tr("%1 KEY").arg(platform::PathToQString(Util::KeyName())));
    for (const TitleLine& line : LayoutTitleLines(lines, FPanel->height())) {
        auto* label = new QLabel(platform::ToQString(line.text), FPanel);
        label->setGeometry(4, line.top, FPanel->width() - 8, kLabelHeight);
        label->setAlignment(Qt::AlignCenter);
        FLabels.push_back(label);
    }
}

void TKeyTitle::keyPressEvent(QKeyEvent* event) {
    // A user who only wants the page out of the way presses Escape: that keeps the key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
