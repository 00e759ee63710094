#include "kivowin/ui/ChildForm.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/KivoList.h"
#include "kivowin/ui/KivoListDelegate.h"
#include "kivowin/ui/WindowArrangement.h"

TChildForm::TChildForm(Manage::WindowKind kind) : kind_(kind) {
    setAttribute(Qt::WA_DeleteOnClose);
    Manage::WindowOpened(this);
    registered_ = true;
}

TChildForm::~TChildForm() {
    if (registered_) Manage::WindowClosed(this);
}

void TChildForm::BringForward() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
        raise();
    }
    if (mdiArea() != nullptr) mdiArea()->setActiveSubWindow(this);
}

void TChildForm::Place(int left, int top, int width, int height) {
    if (isMinimized() || isMaximized()) showNormal();
    setGeometry(left, top, width, height);
    userSized_ = true;
}

void TChildForm::SetOwnGeometry(const QRect& place) {
    const bool was = fitting_;
    fitting_ = true;
    if (isMinimized() || isMaximized()) showNormal();
    setGeometry(place);
    fitting_ = was;
}

QSize TChildForm::AreaSize() const {
    if (frame_.isNull()) return {};
    return frame_->mdiArea()->viewport()->size();
}

void TChildForm::FitToContent(QSize content, QSize most, bool growOnly) {
    if (userSized_ || frame_.isNull() || widget() == nullptr || isMinimized() || isMaximized())
        return;
    const QSize area = AreaSize();
    const QSize frameSize = size() - widget()->size();
    QSize wanted = (content + frameSize).boundedTo(most).boundedTo(area);
    if (growOnly) wanted = wanted.expandedTo(size().boundedTo(area));
    if (wanted == size()) return;
    const int left = std::max(0, std::min(x(), area.width() - wanted.width()));
    const int top = std::max(0, std::min(y(), area.height() - wanted.height()));
    SetOwnGeometry(QRect(QPoint(left, top), wanted));
}

void TChildForm::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    // A size given while the form shows, other than its own, is the user's (or Tile's).
    if (!fitting_ && isVisible() && event->oldSize().isValid() && !isMinimized()) userSized_ = true;
}

void TChildForm::CloseWindow() {
    close();
    // A form that refused to close is still told apart from a closed one: only an accepted
    // close unregisters it.
}

std::vector<QRect> TChildForm::OthersInFrame() const {
    std::vector<QRect> others;
    if (frame_.isNull()) return others;
    for (QMdiSubWindow* w : frame_->mdiArea()->subWindowList()) {
        if (w != this && w->isVisible() && !w->isMinimized()) others.push_back(w->geometry());
    }
    return others;
}

QSize TChildForm::DefaultSize() const {
    if (frame_.isNull()) return {400, 300};
    const QSize area = frame_->mdiArea()->viewport()->size();
    return {std::max(320, area.width() * 2 / 3), std::max(240, area.height() * 2 / 3)};
}

void TChildForm::ShowInFrame(TMainForm* frame, ChildPlacement placement, QSize size) {
    frame_ = frame;
    if (frame == nullptr) {
        show();
        return;
    }
    if (placement == ChildPlacement::BesideSource) {
        source_ = frame->mdiArea()->activeSubWindow();
        placement = ChildPlacement::Free;  // until its content is known
    } else if (kind_ == Manage::WindowKind::TaxMatch && Util::KeyOpen() &&
               Util::MatchCount() == 1) {
        // The one remaining taxon, shown by the refresh after a score: beside the list that
        // was scored, not over it.
        source_ = frame->mdiArea()->activeSubWindow();
    }
    frame->mdiArea()->addSubWindow(this);
    const QSize client = frame->clientArea()->size();
    auto centred = [&](QSize s) {
        return QPoint(std::max(0, (client.width() - s.width()) / 2),
                      std::max(0, (client.height() - s.height()) / 2));
    };
    switch (placement) {
        case ChildPlacement::BesideSource:  // placed as the others until its content is known
        case ChildPlacement::Free: {
            const QSize s = DefaultSize();
            SetOwnGeometry(QRect(PlaceCoveringLeast(AreaSize(), OthersInFrame(), s), s));
            break;
        }
        case ChildPlacement::Centred: {
            // Never larger than the client area: such a window scrolls its content.
            size = size.boundedTo(frame->mdiArea()->viewport()->size());
            const QPoint at = centred(size);
            SetOwnGeometry(QRect(at.x(), at.y(), size.width(), size.height()));
            break;
        }
        case ChildPlacement::CentredAtLeftWidth: {
            const QPoint at = centred(size);
            SetOwnGeometry(QRect(frame->LeftWidth(), at.y(), size.width(), size.height()));
            break;
        }
    }
    show();
}

void TChildForm::FitBesideSource(QSize content) {
    if (source_.isNull() || frame_.isNull() || widget() == nullptr) return;
    const QRect from = source_->geometry();
    source_.clear();
    const QSize frame = size() - widget()->size();
    const QSize area = frame_->mdiArea()->viewport()->size();
    SetOwnGeometry(PlaceBeside(area, from, content + frame));
}

QSize TChildForm::ListContentSize(const QWidget* bar, const TKivoListBox* list) {
    // The bar's buttons, or the widest line, and every line up to a screenful; a longer list
    // scrolls.
    constexpr int kMostLines = 30;
    int widest = 0;
    for (const QWidget* button : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widest = std::max(widest, button->geometry().right() + 1);
    const int lines = std::min(list->Count(), kMostLines);
    const int columns = KivoListDelegate::ColumnsFor(list->font(), 2, 0, Manage::CountMode()).text;
    for (int i = 0; i < list->Count() && i < 2000; ++i) {
        const TIndicatorObj* item = list->Item(i);
        widest = std::max(widest, columns + list->BoldTextWidth(ItemColumns(*item).text) + 8);
    }
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = 2 * list->frameWidth();
    return {widest + scrollBar + frame,
            formstyle::BarHeight + std::max(1, lines) * list->EntryHeight() + frame};
}

void TChildForm::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    if (!loadOnFirstShow_) return;
    loadOnFirstShow_ = false;
    LoadList();
}

void TChildForm::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && registered_) {
        registered_ = false;
        Manage::WindowClosed(this);
    }
}
