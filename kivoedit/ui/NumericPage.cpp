#include "kivoedit/ui/NumericPage.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "kivoedit/model/NameFinder.h"
#include "kivoedit/model/NumericPaste.h"
#include "kivoedit/ui/NumericCellDelegate.h"
#include "kivoedit/ui/NumericGridModel.h"
#include "kivoedit/ui/PageEditing.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kValueColumnWidth = 120;
constexpr int kNameColumnWidth = 220;

using keyformat::NumericKind;

// The kinds in the order of the kind box.
NumericKind KindAt(int item) {
    return item == 1 ? NumericKind::Integer : NumericKind::Real;
}
int ItemOf(NumericKind kind) {
    return kind == NumericKind::Integer ? 1 : 0;
}

}  // namespace

NumericPage::NumericPage(kivoedit::KeyDocument* document, QWidget* parent)
    : EditorPage(parent), document_(document) {
    BuildControls();
    ConnectControls();
    document_->AddObserver(this);
    ShowCurrentCharacter();
}

NumericPage::~NumericPage() {
    document_->RemoveObserver(this);
    grid_->setModel(nullptr);
    delete model_;
}

void NumericPage::BuildControls() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setVerticalSpacing(4);
    layout->addWidget(BuildCharacterBar(), 0, 0);
    BuildGrid();
    layout->addWidget(grid_, 1, 0);
    message_ = new QLabel(this);
    message_->setObjectName("LabelNumericMessage");
    message_->setWordWrap(true);
    layout->addWidget(message_, 2, 0);
    layout->setRowStretch(1, 1);
}

QWidget* NumericPage::BuildCharacterBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [bar, row](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, bar);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    newButton_ = button("ButtonNumericNew", tr("Ne&w"),
                        tr("Add a numeric character after the "
                           "current one"));
    deleteButton_ = button("ButtonNumericDelete", tr("De&lete"),
                           tr("Delete the current numeric character and its values"));
    leftButton_ = button("ButtonNumericLeft", tr("Move &Back"),
                         tr("Move the current numeric character one place back (Ctrl+Shift+Left)"));
    rightButton_ = button("ButtonNumericRight", tr("Move &On"),
                          tr("Move the current numeric character one place on (Ctrl+Shift+Right)"));
    row->addSpacing(12);
    auto label = [bar, row](const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, bar);
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy);
    };
    nameBox_ = new QLineEdit(bar);
    nameBox_->setObjectName("EditNumericName");
    nameBox_->setMaxLength(keyformat::kMaxNumericNameLength);
    // Room for a name of some twenty letters before it scrolls, and for a unit's few.
    nameBox_->setMinimumWidth(nameBox_->fontMetrics().averageCharWidth() * 24);
    unitBox_ = new QLineEdit(bar);
    unitBox_->setObjectName("EditNumericUnit");
    unitBox_->setMaximumWidth(90);
    unitBox_->setMinimumWidth(unitBox_->fontMetrics().averageCharWidth() * 8);
    kindBox_ = new QComboBox(bar);
    kindBox_->setObjectName("ComboNumericKind");
    kindBox_->addItems({tr("Real"), tr("Integer")});
    label(tr("&Name:"), nameBox_);
    row->setStretchFactor(nameBox_, 1);
    label(tr("&Unit:"), unitBox_);
    label(tr("&Kind:"), kindBox_);
    return bar;
}

void NumericPage::BuildGrid() {
    model_ = new NumericGridModel(document_);
    grid_ = new QTableView(this);
    grid_->setObjectName("NumericGrid");
    grid_->setModel(model_);
    delegate_ = new NumericCellDelegate(grid_);
    delegate_->RefusalOf = [this](const QModelIndex& index, const QString& text) {
        return model_->Refusal(index, text);
    };
    grid_->setItemDelegate(delegate_);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setTabKeyNavigation(true);
    grid_->setWordWrap(false);
    grid_->setStyleSheet("QTableView { gridline-color: #909090; }");
    QHeaderView* characters = grid_->horizontalHeader();
    characters->setDefaultSectionSize(kValueColumnWidth);
    characters->setSectionResizeMode(QHeaderView::Interactive);
    characters->setHighlightSections(true);
    QHeaderView* taxa = grid_->verticalHeader();
    taxa->setDefaultSectionSize(kRowHeight);
    taxa->setMinimumSectionSize(kRowHeight);
    taxa->setSectionResizeMode(QHeaderView::Fixed);
    taxa->setFixedWidth(kNameColumnWidth);
    taxa->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void NumericPage::ConnectControls() {
    connect(newButton_, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(leftButton_, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    connect(rightButton_, &QPushButton::clicked, this, [this] { MoveClick(1); });
    for (auto [keys, step] : {std::pair{"Ctrl+Shift+Left", -1}, std::pair{"Ctrl+Shift+Right", 1}}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { MoveClick(step); });
    }
    connect(nameBox_, &QLineEdit::textEdited, this, [this] { NameTyped(); });
    connect(unitBox_, &QLineEdit::textEdited, this, [this] { UnitTyped(); });
    // A name left refused shows the character's own name again.
    connect(nameBox_, &QLineEdit::editingFinished, this, [this] { ShowCurrentCharacter(); });
    connect(kindBox_, QOverload<int>::of(&QComboBox::activated), this, [this] { KindChosen(); });
    connect(model_, &NumericGridModel::Refused, this, &NumericPage::Refuse);
    connect(delegate_, &NumericCellDelegate::Refused, this, &NumericPage::Refuse);
    connect(delegate_, &NumericCellDelegate::EnteredDown, this, [this] {
        ClearMessage();
        SetCurrent(CurrentCharacter(), std::min(CurrentTaxon() + 1, document_->TaxonCount() - 1));
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowCurrentCharacter(); });
    // A reset of the grid (the lists changed) keeps the current cell where it can.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        keptCharacter_ = CurrentCharacter();
        keptTaxon_ = CurrentTaxon();
    });
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { SetCurrent(keptCharacter_, keptTaxon_); });
    grid_->installEventFilter(this);
    // A grid made smaller (the window, or a page laid out late) keeps its current cell in view.
    grid_->viewport()->installEventFilter(this);
    for (QLineEdit* box : {nameBox_, unitBox_}) box->installEventFilter(this);
}

int NumericPage::CurrentCharacter() const {
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.column() : -1;
}

int NumericPage::CurrentTaxon() const {
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The grid lays itself out after a page is shown or a row goes on, so the current cell is
// scrolled into view both now and once the layout is done.
void NumericPage::ScrollToCurrent() {
    grid_->scrollTo(grid_->currentIndex());
    QTimer::singleShot(0, grid_, [grid = grid_] { grid->scrollTo(grid->currentIndex()); });
}

void NumericPage::SetCurrent(int character, int taxon) {
    character = std::min(std::max(character, 0), model_->columnCount() - 1);
    taxon = std::min(std::max(taxon, 0), model_->rowCount() - 1);
    const QModelIndex at = model_->index(taxon, character);
    if (at.isValid()) {
        grid_->setCurrentIndex(at);
        ScrollToCurrent();
    }
    ShowCurrentCharacter();
}

kivoedit::NumericRect NumericPage::Selection() const {
    const QRect bounds = kivoedit::SelectionBounds(*grid_);
    if (bounds.isEmpty()) return kivoedit::NumericRect{CurrentCharacter(), CurrentTaxon(), 1, 1};
    return kivoedit::NumericRect{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void NumericPage::SelectBlock(const kivoedit::NumericRect& rect) {
    kivoedit::SelectCells(*grid_, rect.taxon, rect.character, rect.taxa, rect.characters);
}

QString NumericPage::Message() const {
    return message_->text();
}

void NumericPage::Refuse(const QString& reason) {
    refusal_ = reason;
    message_->setStyleSheet("color: #B00000;");
    message_->setText(reason);
    emit Notice(reason);
}

void NumericPage::ClearMessage() {
    refusal_.clear();
    message_->setStyleSheet(QString());
    message_->setText(KeyIsOpen() && document_->NumericCount() == 0
                          ? tr("This key has no numeric characters. Choose New to add one.")
                          : QString());
}

void NumericPage::ShowCurrentCharacter() {
    const int current = CurrentCharacter();
    shown_ = current >= 0 && current < document_->NumericCount() ? current : -1;
    filling_ = true;
    const keyformat::NumericCharacter* character =
        shown_ >= 0 ? &document_->NumericCharacterAt(shown_) : nullptr;
    nameBox_->setText(character ? platform::ToQString(character->name) : QString());
    unitBox_->setText(character ? platform::ToQString(character->unit) : QString());
    {
        QSignalBlocker quiet(kindBox_);
        kindBox_->setCurrentIndex(character ? ItemOf(character->kind) : 0);
    }
    filling_ = false;
    UpdateButtons();
    if (refusal_.isEmpty()) ClearMessage();
}

void NumericPage::UpdateButtons() {
    const bool open = KeyIsOpen();
    const int count = document_->NumericCount();
    newButton_->setEnabled(open);
    deleteButton_->setEnabled(open && shown_ >= 0);
    leftButton_->setEnabled(open && shown_ > 0);
    rightButton_->setEnabled(open && shown_ >= 0 && shown_ + 1 < count);
    for (QWidget* box : std::initializer_list<QWidget*>{nameBox_, unitBox_, kindBox_})
        box->setEnabled(open && shown_ >= 0);
}

void NumericPage::NewClick() {
    if (!KeyIsOpen()) return;
    const int at = shown_ >= 0 ? shown_ + 1 : document_->NumericCount();
    // A name of the key's own, not of the screen's language; the author renames it at once.
    keyformat::NumericCharacter character{
        "Numeric character " + std::to_string(document_->NumericCount() + 1), "",
        NumericKind::Real};
    document_->InsertNumericCharacter(at, character);
    SetCurrent(at, std::max(CurrentTaxon(), 0));
    nameBox_->setFocus();
    nameBox_->selectAll();
}

void NumericPage::DeleteClick() {
    if (!KeyIsOpen() || shown_ < 0) return;
    const int taxon = CurrentTaxon();
    const int at = shown_;
    document_->DeleteNumericCharacter(at);
    SetCurrent(std::min(at, document_->NumericCount() - 1), taxon);
}

void NumericPage::MoveClick(int step) {
    if (!KeyIsOpen() || shown_ < 0) return;
    MoveSelectedTo(shown_ + step + 1);
}

bool NumericPage::MoveSelectedTo(int number) {
    if (!KeyIsOpen() || shown_ < 0) return false;
    const int from = shown_, to = number - 1;
    if (to < 0 || to >= document_->NumericCount() || to == from) return false;
    const int taxon = CurrentTaxon();
    document_->MoveNumericCharacter(from, to);
    SetCurrent(to, taxon);
    return true;
}

bool NumericPage::AskMoveTo() {
    if (!KeyIsOpen() || shown_ < 0) return false;
    const int count = document_->NumericCount();
    bool chosen = false;
    const int number = QInputDialog::getInt(
        window(), tr("Move to"),
        tr("Move \u201C%1\u201D to number (1 to %2):")
            .arg(platform::ToQString(document_->NumericCharacterAt(shown_).name))
            .arg(count),
        shown_ + 1, 1, count, 1, &chosen);
    if (chosen) MoveSelectedTo(number);
    return true;
}

void NumericPage::NameTyped() {
    if (filling_ || shown_ < 0) return;
    const std::optional<std::string> name = platform::FromQString(nameBox_->text());
    if (!name) {
        Refuse(tr("The name holds a character that the key's files cannot store."));
        return;
    }
    const std::string refusal = document_->RenameNumericCharacter(shown_, *name);
    if (!refusal.empty()) {
        Refuse(platform::ToQString(refusal));
    } else {
        ClearMessage();
    }
}

void NumericPage::UnitTyped() {
    if (filling_ || shown_ < 0) return;
    const std::optional<std::string> unit = platform::FromQString(unitBox_->text());
    if (!unit) {
        Refuse(tr("The unit holds a character that the key's files cannot store."));
        return;
    }
    const std::string refusal = document_->SetNumericUnit(shown_, *unit);
    if (!refusal.empty()) {
        Refuse(platform::ToQString(refusal));
    } else {
        ClearMessage();
    }
}

void NumericPage::KindChosen() {
    if (filling_ || shown_ < 0) return;
    const std::string refusal = document_->SetNumericKind(shown_, KindAt(kindBox_->currentIndex()));
    if (!refusal.empty()) {
        Refuse(platform::ToQString(refusal));
        QSignalBlocker quiet(kindBox_);
        kindBox_->setCurrentIndex(ItemOf(document_->NumericCharacterAt(shown_).kind));
    } else {
        ClearMessage();
    }
}

void NumericPage::ClearValues() {
    if (!KeyIsOpen() || document_->NumericCount() == 0) return;
    kivoedit::NumericBlock block;
    block.rect = Selection();
    if (block.rect.character < 0 || block.rect.taxon < 0) return;
    block.values.resize(static_cast<std::size_t>(block.rect.characters) * block.rect.taxa);
    document_->SetNumericValues(std::move(block), "Delete");
}

bool NumericPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport()) {
        if (event->type() == QEvent::Resize) ScrollToCurrent();
    } else if (watched == grid_) {
        if (kivoedit::LeaveShortcutToEditMenu(event, true)) return true;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            ClearValues();
            return true;
        }
    } else if (kivoedit::LeaveShortcutToEditMenu(event, false)) {
        return true;
    }
    return EditorPage::eventFilter(watched, event);
}

bool NumericPage::Offers(EditCommand command) const {
    return command != EditCommand::Fill;
}

void NumericPage::PageShown(bool shown) {
    if (!shown) return;
    UpdateButtons();
    ClearMessage();
    if (KeyIsOpen()) {
        SetCurrent(std::max(CurrentCharacter(), 0), std::max(CurrentTaxon(), 0));
        grid_->setFocus();
    }
}

void NumericPage::AfterHistoryStep(bool) {
    refusal_.clear();
    ShowCurrentCharacter();
}

void NumericPage::CopyToClipboard(bool withNames) {
    if (!KeyIsOpen() || CurrentCharacter() < 0) return;
    QGuiApplication::clipboard()->setText(
        platform::ToQString(kivoedit::NumericCopyText(*document_, Selection(), withNames)));
}

void NumericPage::PasteFromClipboard(const QString& text) {
    if (!KeyIsOpen()) return;
    if (document_->NumericCount() == 0) {
        platform::ShowMessage(
            platform::MessageKind::Error,
            tr("The key has no numeric characters to paste values into.").toStdString());
        return;
    }
    const std::optional<std::string> bytes = kivoedit::AcceptTyped(text);
    if (!bytes) return;
    const kivoedit::NumericPasteOutcome outcome = kivoedit::ParseNumericPaste(
        *bytes, *document_, std::max(CurrentCharacter(), 0), std::max(CurrentTaxon(), 0));
    if (!outcome.block) {
        platform::ShowMessage(platform::MessageKind::Error, outcome.error);
        return;
    }
    const kivoedit::NumericRect rect = outcome.block->rect;
    document_->SetNumericValues(*outcome.block, "Paste");
    SelectBlock(rect);
}

bool NumericPage::FindItem(const std::string& query, bool forward, bool typed) {
    // The rows' taxa, then the columns' numeric characters, as one list.
    std::vector<std::string> names = document_->Texts(kivoedit::KeySide::Taxa);
    const int taxa = static_cast<int>(names.size());
    for (const auto& character : document_->Numeric().characters) names.push_back(character.name);
    const int from = lastFound_ >= 0 ? lastFound_ : std::max(CurrentTaxon(), 0);
    const int found = kivoedit::FindName(names, query, from, forward, typed);
    if (found < 0) return false;
    lastFound_ = found;
    if (found < taxa) {
        SetCurrent(std::max(CurrentCharacter(), 0), found);
    } else {
        SetCurrent(found - taxa, std::max(CurrentTaxon(), 0));
    }
    return true;
}

void NumericPage::FocusMainView() {
    grid_->setFocus();
}

void NumericPage::DocumentReset() {
    refusal_.clear();
    lastFound_ = -1;
}

void NumericPage::NumericReset() {
    refusal_.clear();
}

void NumericPage::NumericCharacterChanged(int index) {
    // The boxes show the change unless it is being typed there.
    if (index == shown_ && !nameBox_->hasFocus() && !unitBox_->hasFocus()) ShowCurrentCharacter();
}

void NumericPage::BatchEnded() {
    UpdateButtons();
}
