#include "kivowin/ui/FCIndex.h"

#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/KivoIndexButton.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"

TCharIndex::TCharIndex() : TChildForm(Manage::WindowKind::CharIndex) {
    setWindowTitle(tr("Index to Character States"));
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Body = new QWidget(this);
    Body->setFont(formstyle::SystemFont(13));
    Body->setAutoFillBackground(true);
    FormCreate();
    // The columns scroll when the client area is smaller than they are (a small screen, a
    // large scale); the window is never larger than the columns.
    auto* columns = new QScrollArea(this);
    columns->setObjectName("IndexColumns");
    columns->setFrameShape(QFrame::NoFrame);
    columns->setBackgroundRole(QPalette::Window);
    columns->setWidget(Body);
    setWidget(columns);
    ApplyColours();
    resize(Body->size());  // the frame is added once the window is shown in one
}

// As large as the columns with the window's frame, and no larger; a smaller client area makes
// it smaller, inside the area. The frame's size is known once the window shows.
void TCharIndex::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    if (sized_ || widget() == nullptr) return;
    sized_ = true;
    QSize whole = Body->size() + (size() - widget()->size());
    const QSize area = AreaSize().isEmpty() ? whole : AreaSize();
    // Columns that scroll sideways need the scroll bar's height below them.
    if (whole.width() > area.width())
        whole.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMaximumSize(whole);
    const QSize fitted = whole.boundedTo(area);
    const int left = std::max(0, std::min(x(), area.width() - fitted.width()));
    const int top = std::max(0, std::min(y(), area.height() - fitted.height()));
    setGeometry(QRect(QPoint(left, top), fitted));
}

void TCharIndex::ApplyColours() {
    const formstyle::FrameColours colours = formstyle::CurrentFrameColours();
    QPalette palette = Body->palette();
    palette.setColor(QPalette::Window, colours.index);
    palette.setColor(QPalette::WindowText, colours.indexText);
    Body->setPalette(palette);
    if (widget() != nullptr) widget()->setPalette(palette);
}

void TCharIndex::FormCreate() {
    keyformat::IndexDefinition index;
    bool read = false;
    if (!Util::IndexFileName().empty()) {
        read = formstyle::ReadOrShowFileError([&index] {
            index = Util::ReadKeyFile(Util::IndexFileName(), [](const std::string& path) {
                return keyformat::ReadIndexFile(path, Util::StateCount());
            });
        });
    }
    const int colwidth = index.columnWidthPixels();
    const int gap = index.gapPixels();
    int x = Margin;
    for (const keyformat::IndexGroup& group : index.groups) {
        auto* label = new QLabel(Body);
        label->setGeometry(x, LabelTop, colwidth, ButtonHeight);
        // A caption wider than its column is cut at the end, as the buttons' are.
        const QString caption = platform::ToQString(group.caption);
        label->setText(label->fontMetrics().elidedText(caption, Qt::ElideRight, colwidth));
        if (label->text() != caption) label->setToolTip(caption);
        label->setAlignment(Qt::AlignCenter);
        labels_.push_back(label);
        int y = ButtonTop;
        for (int number : group.entries) {
            const keyformat::IndexEntry& entry = index.entries[static_cast<std::size_t>(number)];
            auto* button = new TKivoIndexButton(platform::ToQString(entry.buttonText), Body);
            button->Entry = entry.number;
            button->setGeometry(x, y, colwidth, ButtonHeight);
            button->setFont(formstyle::ButtonFont());
            connect(button, &QPushButton::clicked, this, &TCharIndex::IndexButtonClick);
            buttons_.push_back(button);
            y += ButtonStep;
        }
        x += colwidth + gap;
    }
    const int groups = static_cast<int>(index.groups.size());
    const int width = groups > 0 ? 2 * Margin + (colwidth + gap) * groups - gap : 2 * Margin;
    Body->setFixedSize(width, ButtonTop + index.mostButtonsInAGroup() * ButtonStep);

    const std::vector<std::string> problems = index.problems;
    Util::ProgramKey().KeepIndex(std::move(index));
    if (read && !problems.empty()) {
        std::string text = platform::MessageText(
            tr("The index file %1 is not entirely usable; the window shows what it defines:")
                .arg(platform::MessageToQString(Util::IndexFileName())));
        for (const std::string& problem : problems) text += "\n" + problem;
        platform::ShowMessage(platform::MessageKind::Warning, text);
    }
}

void TCharIndex::IndexButtonClick() {
    if (auto* button = qobject_cast<TKivoIndexButton*>(sender()))
        Manage::ShowCharSubset(button->Entry);
}
