#include "kivoedit/ui/IndexPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "kivoedit/model/IndexCommands.h"
#include "kivoedit/model/IndexFromStateNames.h"
#include "kivoedit/model/IndexRangeText.h"
#include "kivoedit/ui/IndexButtonsModel.h"
#include "kivoedit/ui/IndexStatesModel.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kMinColumnPixels = 60;
// The property of a text box that holds the text the page put there.
constexpr char kShownText[] = "kivoShownText";

void ShowText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setProperty(kShownText, text);
}

QPushButton* PushButton(const QString& caption, QWidget* parent) {
    return new QPushButton(caption, parent);
}

}  // namespace

IndexPage::IndexPage(kivoedit::KeyDocument& document, QWidget* parent)
    : EditorPage(parent), FDocument(document) {
    BuildControls();
    FDocument.AddObserver(this);
    Refresh();
}

IndexPage::~IndexPage() {
    FDocument.RemoveObserver(this);
}

void IndexPage::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    ButtonNewIndex = PushButton(tr("New index"), this);
    ButtonFromStateNames = PushButton(tr("New index from state names"), this);
    GroupingBox = new QComboBox(this);
    GroupingBox->addItems(
        {tr("in one group"), tr("a group per first word"), tr("in groups of 20 buttons")});
    GroupingBox->setToolTip(tr("How the buttons made from the state names are grouped"));
    top->addWidget(ButtonNewIndex);
    top->addWidget(ButtonFromStateNames);
    top->addWidget(GroupingBox);
    top->addStretch();
    layout->addLayout(top);
    MessageLabel = new QLabel(this);
    MessageLabel->setWordWrap(true);
    layout->addWidget(MessageLabel);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(BuildIndexSide());
    splitter->addWidget(BuildStatesSide());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    connect(ButtonNewIndex, &QPushButton::clicked, this, [this] { NewIndexClick(); });
    connect(ButtonFromStateNames, &QPushButton::clicked, this,
            [this] { NewIndexFromStateNamesClick(); });
}

QWidget* IndexPage::BuildIndexSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    ButtonsModel = new IndexButtonsModel(FDocument, this);
    ButtonTable = new QTableView(side);
    ButtonTable->setModel(ButtonsModel);
    ButtonTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ButtonTable->setDragDropMode(QAbstractItemView::DragDrop);
    ButtonTable->setDefaultDropAction(Qt::MoveAction);
    ButtonTable->setDragEnabled(true);
    ButtonTable->setAcceptDrops(true);
    ButtonTable->setDropIndicatorShown(true);
    ButtonTable->setToolTip(
        tr("Ctrl+Up and Ctrl+Down move the button, Ctrl+Left and Ctrl+Right its "
           "group; drag a button to move it to another place"));
    ButtonTable->installEventFilter(this);
    layout->addWidget(ButtonTable, 1);

    auto* buttons = new QHBoxLayout;
    ButtonAddGroup = PushButton(tr("Add group"), side);
    ButtonDeleteGroup = PushButton(tr("Delete group"), side);
    ButtonAddButton = PushButton(tr("Add button"), side);
    ButtonDeleteButton = PushButton(tr("Delete button"), side);
    for (QPushButton* b : {ButtonAddGroup, ButtonDeleteGroup, ButtonAddButton, ButtonDeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* form = new QFormLayout;
    EditGroupCaption = new QLineEdit(side);
    EditButtonText = new QLineEdit(side);
    EditPicture = new QLineEdit(side);
    EditPicture->setPlaceholderText(tr("none"));
    EditRanges = new QLineEdit(side);
    EditRanges->setPlaceholderText(tr("12-18, 40"));
    auto* sizes = new QHBoxLayout;
    ColumnWidthBox = new QSpinBox(side);
    GapBox = new QSpinBox(side);
    ColumnWidthBox->setRange(1, keyformat::kMaxIndexUnits);
    GapBox->setRange(0, keyformat::kMaxIndexUnits);
    sizes->addWidget(ColumnWidthBox);
    sizes->addWidget(new QLabel(tr("gap"), side));
    sizes->addWidget(GapBox);
    sizes->addWidget(new QLabel(tr("(units of 6 pixels)"), side));
    sizes->addStretch();
    for (QLineEdit* box : {EditGroupCaption, EditButtonText, EditPicture, EditRanges})
        box->installEventFilter(this);
    form->addRow(tr("Group caption"), EditGroupCaption);
    form->addRow(tr("Button text"), EditButtonText);
    form->addRow(tr("Picture"), EditPicture);
    form->addRow(tr("States"), EditRanges);
    form->addRow(tr("Column width"), sizes);
    layout->addLayout(form);

    auto chooseCell = [this](const QModelIndex& at) {
        if (!FShowing && at.isValid())
            Choose(at.column(), ButtonsModel->IsButton(at) ? at.row() : -1);
    };
    connect(ButtonTable->selectionModel(), &QItemSelectionModel::currentChanged, this, chooseCell);
    connect(ButtonTable, &QTableView::clicked, this, chooseCell);
    connect(ButtonsModel, &IndexButtonsModel::ButtonDropped, this,
            [this](int fg, int fb, int tg, int tb) { MoveButtonTo(fg, fb, tg, tb); });
    connect(ButtonAddGroup, &QPushButton::clicked, this, [this] { AddGroupClick(); });
    connect(ButtonDeleteGroup, &QPushButton::clicked, this, [this] { DeleteGroupClick(); });
    connect(ButtonAddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(ButtonDeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(EditGroupCaption, &QLineEdit::editingFinished, this, [this] { GroupCaptionEdited(); });
    connect(EditButtonText, &QLineEdit::editingFinished, this, [this] { ButtonTextEdited(); });
    connect(EditPicture, &QLineEdit::editingFinished, this, [this] { PictureEdited(); });
    connect(EditRanges, &QLineEdit::editingFinished, this, [this] { RangesEdited(); });
    connect(ColumnWidthBox, &QSpinBox::editingFinished, this, [this] { ColumnSizesEdited(); });
    connect(GapBox, &QSpinBox::editingFinished, this, [this] { ColumnSizesEdited(); });
    return side;
}

QWidget* IndexPage::BuildStatesSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("States of the button"), side));
    EditFind = new QLineEdit(side);
    EditFind->setPlaceholderText(tr("Find"));
    EditFind->setClearButtonEnabled(true);
    layout->addWidget(EditFind);
    StatesModel = new IndexStatesModel(FDocument, this);
    StatesFilter = new QSortFilterProxyModel(this);
    StatesFilter->setSourceModel(StatesModel);
    StatesFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    StateList = new QListView(side);
    StateList->setModel(StatesFilter);
    StateList->setUniformItemSizes(true);
    layout->addWidget(StateList, 1);
    LabelNoButton = new QLabel(side);
    layout->addWidget(LabelNoButton);
    StatesInNoButton = new QPlainTextEdit(side);
    StatesInNoButton->setReadOnly(true);
    StatesInNoButton->setMaximumHeight(StatesInNoButton->fontMetrics().height() * 5);
    layout->addWidget(StatesInNoButton);

    connect(EditFind, &QLineEdit::textChanged, StatesFilter,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(StatesModel, &IndexStatesModel::StateToggled, this,
            [this](int state, bool checked) { StateToggled(state, checked); });
    return side;
}

bool IndexPage::Editable() const {
    return FDocument.IndexFile().HasIndex();
}

kivoedit::CharacterIndex IndexPage::Copy() const {
    return FDocument.IndexFile().index();
}

const kivoedit::IndexButton* IndexPage::ChosenButton() const {
    if (!Editable() || FGroup < 0 || FButton < 0) return nullptr;
    const auto& groups = FDocument.IndexFile().index().groups;
    if (FGroup >= static_cast<int>(groups.size())) return nullptr;
    const auto& buttons = groups[static_cast<std::size_t>(FGroup)].buttons;
    if (FButton >= static_cast<int>(buttons.size())) return nullptr;
    return &buttons[static_cast<std::size_t>(FButton)];
}

void IndexPage::Change(const std::string& name, kivoedit::CharacterIndex index, int group,
                       int button) {
    FGroup = group;
    FButton = button;
    kivoedit::ChangeIndex(FDocument, name, std::move(index));
    Refresh();
}

void IndexPage::BatchEnded() {
    if (!FStale) return;
    FStale = false;
    Refresh();
}

void IndexPage::Choose(int group, int button) {
    FGroup = group;
    FButton = button;
    ShowChosen();
}

// Everything again: the buttons, the states and what is chosen.
void IndexPage::Refresh() {
    const kivoedit::KeyIndexFile& file = FDocument.IndexFile();
    if (!file.HasIndex()) {
        FGroup = FButton = -1;
    } else {
        const auto& groups = file.index().groups;
        FGroup = std::min(FGroup, static_cast<int>(groups.size()) - 1);
        const bool fresh = FGroup < 0;
        if (fresh && !groups.empty()) FGroup = 0;
        const int buttons =
            FGroup < 0 ? 0
                       : static_cast<int>(groups[static_cast<std::size_t>(FGroup)].buttons.size());
        FButton = std::min(fresh ? 0 : FButton, buttons - 1);
    }
    ButtonsModel->Reload();
    StatesModel->Reload();
    switch (file.status()) {
        case kivoedit::KeyIndexFile::Status::None:
            MessageLabel->setText(
                tr("This key has no index. Make one with \"New index\" or \"New "
                   "index from state names\"."));
            break;
        case kivoedit::KeyIndexFile::Status::Unreadable:
            MessageLabel->setText(platform::ToQString(file.OpenMessage()));
            break;
        case kivoedit::KeyIndexFile::Status::Editable:
            MessageLabel->setText(QString());
            break;
    }
    MessageLabel->setVisible(!MessageLabel->text().isEmpty());
    const bool editable = Editable();
    const bool unreadable = file.status() == kivoedit::KeyIndexFile::Status::Unreadable;
    ButtonNewIndex->setEnabled(file.status() == kivoedit::KeyIndexFile::Status::None);
    ButtonFromStateNames->setEnabled(!unreadable && FDocument.StateCount() > 0);
    GroupingBox->setEnabled(ButtonFromStateNames->isEnabled());
    ButtonAddGroup->setEnabled(editable);
    ColumnWidthBox->setEnabled(editable);
    GapBox->setEnabled(editable);
    ButtonTable->setEnabled(editable);
    if (editable) {
        const kivoedit::CharacterIndex& index = file.index();
        // Columns as wide as KivoWin draws them.
        ButtonTable->horizontalHeader()->setDefaultSectionSize(
            std::max(kMinColumnPixels, index.columnUnits * keyformat::kIndexUnitPixels));
        const std::vector<int> unlisted = index.StatesInNoButton();
        LabelNoButton->setText(tr("States in no button: %1").arg(unlisted.size()));
        StatesInNoButton->setPlainText(
            platform::ToQString(kivoedit::RangeTextOf(kivoedit::RangesOfStates(unlisted))));
    } else {
        LabelNoButton->setText(QString());
        StatesInNoButton->clear();
    }
    ShowChosen();
}

// The chosen group and button in the controls.
void IndexPage::ShowChosen() {
    FShowing = true;
    const bool editable = Editable();
    const bool group = editable && FGroup >= 0;
    const kivoedit::IndexButton* button = ChosenButton();
    if (editable) {
        const kivoedit::CharacterIndex& index = FDocument.IndexFile().index();
        ColumnWidthBox->setValue(index.columnUnits);
        GapBox->setValue(index.gapUnits);
        // The chosen button is the table's current cell; a group chosen without a button
        // leaves no cell current, so that a click on any button chooses it.
        if (group && FButton >= 0) {
            ButtonTable->setCurrentIndex(ButtonsModel->index(FButton, FGroup));
        } else {
            ButtonTable->selectionModel()->clear();
        }
        if (group) {
            ShowText(EditGroupCaption,
                     platform::ToQString(index.groups[static_cast<std::size_t>(FGroup)].caption));
        }
    }
    if (!group) ShowText(EditGroupCaption, QString());
    EditGroupCaption->setEnabled(group);
    ButtonDeleteGroup->setEnabled(group);
    ButtonAddButton->setEnabled(group);
    ButtonDeleteButton->setEnabled(button != nullptr);
    for (QLineEdit* edit : {EditButtonText, EditPicture, EditRanges}) edit->setEnabled(button);
    ShowText(EditButtonText, button ? platform::ToQString(button->text) : QString());
    ShowText(EditPicture,
             button && button->hasPicture ? platform::ToQString(button->picture) : QString());
    ShowText(EditRanges,
             button ? platform::ToQString(kivoedit::RangeTextOf(button->ranges)) : QString());
    std::vector<char> listed(static_cast<std::size_t>(FDocument.StateCount()), 0);
    if (button) {
        for (int s : button->States()) {
            if (s >= 0 && s < FDocument.StateCount()) listed[static_cast<std::size_t>(s)] = 1;
        }
    }
    const auto first = std::find(listed.begin(), listed.end(), 1);
    StatesModel->SetListed(listed, button != nullptr);
    const bool another = FGroup != FScrolledGroup || FButton != FScrolledButton;
    FScrolledGroup = FGroup;
    FScrolledButton = FButton;
    if (another && first != listed.end()) {
        // A button newly chosen shows its first state; ticking states leaves the list where it is.
        const QModelIndex at = StatesFilter->mapFromSource(
            StatesModel->index(static_cast<int>(first - listed.begin())));
        if (at.isValid()) StateList->scrollTo(at, QAbstractItemView::PositionAtTop);
    }
    FShowing = false;
}

void IndexPage::NewIndexClick() {
    if (FDocument.IndexFile().status() != kivoedit::KeyIndexFile::Status::None) return;
    kivoedit::CharacterIndex index;
    index.groups.push_back({});
    index.groups[0].caption = "Characters";
    Change("New Index", std::move(index), 0, -1);
}

void IndexPage::NewIndexFromStateNamesClick() {
    if (FDocument.IndexFile().status() == kivoedit::KeyIndexFile::Status::Unreadable) return;
    const std::vector<std::string> states = FDocument.Texts(kivoedit::KeySide::States);
    kivoedit::StateNameGrouping grouping;
    grouping.kind = static_cast<kivoedit::StateNameGrouping::Kind>(GroupingBox->currentIndex());
    kivoedit::CharacterIndex made = kivoedit::IndexFromStateNames(states, grouping);
    if (made.ButtonCount() == 0) {
        platform::ShowMessage(
            platform::MessageKind::Information,
            platform::MessageText(tr("No state text begins with a feature and a colon, as "
                                     "\"Leaf shape: ovate\" does, so no index was made.")));
        return;
    }
    if (Editable() && Copy().ButtonCount() > 0 &&
        platform::ShowMessage(
            platform::MessageKind::Confirmation,
            platform::MessageText(tr("Replace the index with one made from the state names?")),
            platform::MessageButtons::YesNo) != platform::Answer::Yes)
        return;
    if (Editable()) {
        made.columnUnits = Copy().columnUnits;
        made.gapUnits = Copy().gapUnits;
    }
    Change("New Index from State Names", std::move(made), 0, 0);
}

void IndexPage::AddGroupClick() {
    if (!Editable()) return;
    kivoedit::CharacterIndex index = Copy();
    const int at = FGroup < 0 ? static_cast<int>(index.groups.size()) : FGroup + 1;
    kivoedit::IndexGroupOfButtons group;
    group.caption = "New group";
    index.groups.insert(index.groups.begin() + at, std::move(group));
    Change("Add Group", std::move(index), at, -1);
    EditGroupCaption->setFocus();
    EditGroupCaption->selectAll();
}

void IndexPage::DeleteGroupClick() {
    if (!Editable() || FGroup < 0) return;
    kivoedit::CharacterIndex index = Copy();
    index.groups.erase(index.groups.begin() + FGroup);
    Change("Delete Group", std::move(index), std::max(0, FGroup - 1), 0);
}

void IndexPage::AddButtonClick() {
    if (!Editable() || FGroup < 0) return;
    kivoedit::CharacterIndex index = Copy();
    auto& buttons = index.groups[static_cast<std::size_t>(FGroup)].buttons;
    const int at = FButton < 0 ? static_cast<int>(buttons.size()) : FButton + 1;
    kivoedit::IndexButton button;
    button.text = "New button";
    buttons.insert(buttons.begin() + at, std::move(button));
    Change("Add Button", std::move(index), FGroup, at);
    EditButtonText->setFocus();
    EditButtonText->selectAll();
}

void IndexPage::DeleteButtonClick() {
    if (!ChosenButton()) return;
    kivoedit::CharacterIndex index = Copy();
    auto& buttons = index.groups[static_cast<std::size_t>(FGroup)].buttons;
    buttons.erase(buttons.begin() + FButton);
    Change("Delete Button", std::move(index), FGroup, std::min(FButton, int(buttons.size()) - 1));
}

void IndexPage::MoveButton(int delta) {
    if (!ChosenButton()) return;
    const int count =
        static_cast<int>(Copy().groups[static_cast<std::size_t>(FGroup)].buttons.size());
    const int to = FButton + delta;
    if (to < 0 || to >= count) return;
    MoveButtonTo(FGroup, FButton, FGroup, to);
}

void IndexPage::MoveButtonTo(int fromGroup, int fromButton, int toGroup, int toButton) {
    if (!Editable()) return;
    kivoedit::CharacterIndex index = Copy();
    const int groups = static_cast<int>(index.groups.size());
    if (fromGroup < 0 || fromGroup >= groups || toGroup < 0 || toGroup >= groups) return;
    auto& from = index.groups[static_cast<std::size_t>(fromGroup)].buttons;
    if (fromButton < 0 || fromButton >= static_cast<int>(from.size())) return;
    kivoedit::IndexButton moved = from[static_cast<std::size_t>(fromButton)];
    from.erase(from.begin() + fromButton);
    auto& to = index.groups[static_cast<std::size_t>(toGroup)].buttons;
    toButton = std::clamp(toButton, 0, static_cast<int>(to.size()));
    to.insert(to.begin() + toButton, std::move(moved));
    Change("Move Button", std::move(index), toGroup, toButton);
}

void IndexPage::MoveGroup(int delta) {
    if (!Editable() || FGroup < 0) return;
    kivoedit::CharacterIndex index = Copy();
    const int to = FGroup + delta;
    if (to < 0 || to >= static_cast<int>(index.groups.size())) return;
    std::swap(index.groups[static_cast<std::size_t>(FGroup)],
              index.groups[static_cast<std::size_t>(to)]);
    Change("Move Group", std::move(index), to, FButton);
}

void IndexPage::GroupCaptionEdited() {
    if (FShowing || !Editable() || FGroup < 0) return;
    auto caption = kivoedit::AcceptTyped(EditGroupCaption->text());
    if (!caption) return ShowChosen();
    kivoedit::CharacterIndex index = Copy();
    index.groups[static_cast<std::size_t>(FGroup)].caption = *caption;
    Change("Rename Group", std::move(index), FGroup, FButton);
}

void IndexPage::ButtonTextEdited() {
    if (FShowing || !ChosenButton()) return;
    auto text = kivoedit::AcceptTyped(EditButtonText->text());
    if (!text) return ShowChosen();
    if (text->find('|') != std::string::npos) {
        platform::ShowMessage(platform::MessageKind::Error,
                              platform::MessageText(tr(
                                  "A button text cannot hold \"|\": in the index file the text "
                                  "after it is the button's picture reference. Type the picture in "
                                  "its own box.")));
        return ShowChosen();
    }
    text->erase(0, std::min(text->size(), text->find_first_not_of(' ')));
    kivoedit::CharacterIndex index = Copy();
    index.groups[static_cast<std::size_t>(FGroup)].buttons[static_cast<std::size_t>(FButton)].text =
        *text;
    Change("Rename Button", std::move(index), FGroup, FButton);
}

void IndexPage::PictureEdited() {
    if (FShowing || !ChosenButton()) return;
    auto picture = kivoedit::AcceptTyped(EditPicture->text());
    if (!picture) return ShowChosen();
    kivoedit::CharacterIndex index = Copy();
    auto& button =
        index.groups[static_cast<std::size_t>(FGroup)].buttons[static_cast<std::size_t>(FButton)];
    button.hasPicture = !picture->empty();
    button.picture = *picture;
    Change("Set Button Picture", std::move(index), FGroup, FButton);
}

void IndexPage::RangesEdited() {
    if (FShowing || !ChosenButton()) return;
    std::string error;
    auto ranges = kivoedit::ParseRangeText(platform::FromQString(EditRanges->text()).value_or("?"),
                                           FDocument.StateCount(), &error);
    if (!ranges) {
        platform::ShowMessage(platform::MessageKind::Error, error);
        return ShowChosen();
    }
    kivoedit::CharacterIndex index = Copy();
    index.groups[static_cast<std::size_t>(FGroup)]
        .buttons[static_cast<std::size_t>(FButton)]
        .ranges = std::move(*ranges);
    Change("Set Button States", std::move(index), FGroup, FButton);
}

void IndexPage::ColumnSizesEdited() {
    if (FShowing || !Editable()) return;
    kivoedit::CharacterIndex index = Copy();
    index.columnUnits = ColumnWidthBox->value();
    index.gapUnits = GapBox->value();
    Change("Set Column Width", std::move(index), FGroup, FButton);
}

void IndexPage::StateToggled(int state, bool checked) {
    const kivoedit::IndexButton* button = ChosenButton();
    if (!button || state < 0 || state >= FDocument.StateCount()) return;
    std::vector<int> states = button->States();
    std::sort(states.begin(), states.end());
    states.erase(std::unique(states.begin(), states.end()), states.end());
    const auto at = std::lower_bound(states.begin(), states.end(), state);
    const bool listed = at != states.end() && *at == state;
    if (listed == checked) return;
    if (checked)
        states.insert(at, state);
    else
        states.erase(at);
    kivoedit::CharacterIndex index = Copy();
    index.groups[static_cast<std::size_t>(FGroup)]
        .buttons[static_cast<std::size_t>(FButton)]
        .ranges = kivoedit::RangesOfStates(states);
    Change("Set Button States", std::move(index), FGroup, FButton);
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a box that shows what the index holds go to the key's
// history (the Edit menu); while the box holds typing not yet taken, the box undoes it.
bool IndexPage::RouteHistoryShortcut(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool history = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                         key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    if (!history || box->text() != box->property(kShownText).toString()) return false;
    event->ignore();  // not overridden: the Edit menu's shortcut runs
    return true;
}

bool IndexPage::eventFilter(QObject* watched, QEvent* event) {
    if (RouteHistoryShortcut(watched, event)) return true;
    if (watched == ButtonTable && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
                case Qt::Key_Up:
                    return MoveButton(-1), true;
                case Qt::Key_Down:
                    return MoveButton(1), true;
                case Qt::Key_Left:
                    return MoveGroup(-1), true;
                case Qt::Key_Right:
                    return MoveGroup(1), true;
                default:
                    break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool IndexPage::Offers(EditCommand command) const {
    return command == EditCommand::Find;
}

bool IndexPage::FocusOwnFindBox() {
    EditFind->setFocus();
    EditFind->selectAll();
    return true;
}
