#include "kivowin/ui/ListFindBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kivowin/ui/KivoList.h"
#include "kivowin/ui/ListFind.h"
#include "platform/Win1252.h"
#include "platform/qt/QtText.h"

const char* const ListFindBar::kNotFound = QT_TR_NOOP("not found");

namespace {

QString EntryText(const TKivoListBox& list, int position) {
    const TIndicatorObj* item = list.Item(position);
    if (item == nullptr || item->IsHeading()) return {};
    return platform::ToQString(ItemName(*item));
}

bool IsFindKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F3 || key.key() == Qt::Key_Escape;
}

}  // namespace

ListFindBar::ListFindBar(TKivoListBox* list, QWidget* parent)
    : QWidget(parent), list_(list), field_(new QLineEdit(this)), notFound_(new QLabel(field_)) {
    setObjectName("FindBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(field_);
    field_->setObjectName("FindField");
    field_->setPlaceholderText(tr("Find"));
    field_->setClearButtonEnabled(false);
    field_->installEventFilter(this);
    notFound_->setText(tr(kNotFound));
    notFound_->setStyleSheet("color: #b00000;");
    notFound_->hide();
    connect(field_, &QLineEdit::textEdited, this, &ListFindBar::TextEdited);
    hide();
}

ListFindBar* ListFindBar::Attach(QWidget* form, QVBoxLayout* layout, TKivoListBox* list) {
    auto* bar = new ListFindBar(list, form);
    layout->addWidget(bar);
    auto* find = new QAction(form);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(find, &QAction::triggered, bar, &ListFindBar::Open);
    form->addAction(find);
    return bar;
}

void ListFindBar::Open() {
    show();
    field_->setFocus();
    field_->selectAll();
}

void ListFindBar::Close() {
    ShowNotFound(false);
    hide();
    list_->setFocus();
}

bool ListFindBar::FindFrom(int from, int step) {
    const QStringList words = listfind::QueryWords(field_->text());
    const int count = list_->Count();
    bool found = false;
    for (int i = 0; i < count && !words.isEmpty(); ++i) {
        const int position = ((from + step * i) % count + count) % count;
        if (listfind::Matches(listfind::Folded(EntryText(*list_, position)), words)) {
            list_->SelectPosition(position);
            list_->scrollTo(list_->model()->index(position, 0));
            found = true;
            break;
        }
    }
    ShowNotFound(!found && !words.isEmpty());
    return found;
}

void ListFindBar::FindNext() {
    FindFrom(list_->SelectedPosition() + 1, +1);
}

void ListFindBar::FindPrevious() {
    const int selected = list_->SelectedPosition();
    FindFrom(selected < 0 ? list_->Count() - 1 : selected - 1, -1);
}

bool ListFindBar::NotFoundShown() const {
    return !notFound_->isHidden();
}

void ListFindBar::TextEdited() {
    FindFrom(std::max(0, list_->SelectedPosition()), +1);
}

void ListFindBar::ShowNotFound(bool shown) {
    if (shown) {
        const int width = notFound_->sizeHint().width() + 6;
        notFound_->setGeometry(field_->width() - width, 0, width, field_->height());
        field_->setTextMargins(0, 0, width, 0);
    } else {
        field_->setTextMargins(0, 0, 0, 0);
    }
    notFound_->setVisible(shown);
}

bool ListFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // F3 is also the main window's Score command; in the field it goes on finding.
        if (IsFindKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (key->key() == Qt::Key_F3) {
            if (key->modifiers() & Qt::ShiftModifier)
                FindPrevious();
            else
                FindNext();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
