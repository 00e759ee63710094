#include "kivowin/ui/MeasurementsWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/MeasurementsModel.h"

MeasurementsWindow::MeasurementsWindow() : TChildForm(Manage::WindowKind::Measurements) {
    setWindowTitle(tr("Measurements"));
    QWidget* body = formstyle::MakeBody(this, QSize(420, 200));
    body->setFont(formstyle::SystemFont(13));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* bar = formstyle::MakeButtonBar(body);
    layout->addWidget(bar);
    ClearButton = formstyle::MakeBarButton(bar, 0, tr("&Clear"),
                                           tr("Take back the answer of the highlighted character"));
    connect(ClearButton, &QPushButton::clicked, this, &MeasurementsWindow::ClearButtonClick);

    Model = new MeasurementsModel(this);
    Table = new QTableView(body);
    Table->setObjectName("MeasurementsTable");
    Table->setModel(Model);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    Table->setTabKeyNavigation(false);
    Table->setWordWrap(false);
    // Fixed row heights and column widths: a column sized to its contents would read every row
    // (every count) again after each answer.
    const QFontMetrics metrics(Table->font());
    QHeaderView* rows = Table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 6);
    QHeaderView* header = Table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(MeasurementsModel::CharacterColumn, QHeaderView::Stretch);
    header->resizeSection(MeasurementsModel::AnswerColumn,
                          metrics.horizontalAdvance("0000.00-0000.00"));
    header->resizeSection(MeasurementsModel::UnitColumn, metrics.horizontalAdvance("MMMMMM"));
    header->resizeSection(
        MeasurementsModel::KnownColumn,
        std::max(metrics.horizontalAdvance("000000"), metrics.horizontalAdvance(tr("Known")) + 16));
    Table->installEventFilter(this);
    layout->addWidget(Table, 1);

    Message = new QLabel(body);
    Message->setObjectName("MeasurementsMessage");
    Message->setWordWrap(true);
    Message->setContentsMargins(4, 2, 4, 2);
    Message->hide();
    layout->addWidget(Message);

    // The keys always go to a row's answer: the current cell stays in the Answer column.
    connect(
        Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid() && current.column() != MeasurementsModel::AnswerColumn)
                Table->setCurrentIndex(current.siblingAtColumn(MeasurementsModel::AnswerColumn));
        });
    connect(Model, &MeasurementsModel::Refused, this, &MeasurementsWindow::ShowRefusal);
    connect(Model, &MeasurementsModel::Answered, this, [this] { Message->hide(); });
    setFocusProxy(Table);
    LoadList();
}

void MeasurementsWindow::LoadList() {
    const int keep = CurrentCharacter();
    Model->Reload();
    if (Model->rowCount() > 0)
        Table->setCurrentIndex(Model->index(keep >= 0 && keep < Model->rowCount() ? keep : 0,
                                            MeasurementsModel::AnswerColumn));
}

void MeasurementsWindow::ClearList() {
    Model->Reload();
    Message->hide();
}

void MeasurementsWindow::RepaintList() {
    Model->Repaint();
}

int MeasurementsWindow::CurrentCharacter() const {
    const QModelIndex current = Table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MeasurementsWindow::FocusMeasure(int character) {
    if (character < 0 || character >= Model->rowCount()) return;
    const QModelIndex cell = Model->index(character, MeasurementsModel::AnswerColumn);
    Table->setCurrentIndex(cell);
    Table->scrollTo(cell);
    Table->setFocus();
}

QSize MeasurementsWindow::ContentSize() const {
    // Every row up to 20 and one more, and room for a reason of two lines under them.
    constexpr int kMostRows = 20;
    const QHeaderView* header = Table->horizontalHeader();
    int width = Table->verticalHeader()->sizeHint().width() + 2 * Table->frameWidth() +
                Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < MeasurementsModel::ColumnCount; ++column)
        width += column == MeasurementsModel::CharacterColumn ? 300 : header->sectionSize(column);
    const int rows = std::clamp(Model->rowCount(), 3, kMostRows) + 1;
    const int height = formstyle::BarHeight + header->sizeHint().height() +
                       rows * Table->verticalHeader()->defaultSectionSize() +
                       2 * Table->frameWidth() + 3 * Message->fontMetrics().height() + 8;
    return {width, height};
}

void MeasurementsWindow::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    FitToContent(ContentSize(), AreaSize(), false);
}

void MeasurementsWindow::ClearButtonClick() {
    const int character = CurrentCharacter();
    if (character >= 0) Model->Answer(character, QString());
}

void MeasurementsWindow::ShowRefusal(int character, const QString& reason) {
    Message->setText(reason);
    Message->show();
    FocusMeasure(character);
}

bool MeasurementsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Delete or Backspace on a row takes its answer back (while typing, the keys go to the
    // row's editor instead).
    if (watched == Table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
            key->modifiers() == Qt::NoModifier) {
            ClearButtonClick();
            return true;
        }
    }
    return TChildForm::eventFilter(watched, event);
}
