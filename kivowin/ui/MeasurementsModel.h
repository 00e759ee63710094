#pragma once

#include <QAbstractTableModel>
#include <QString>

// The rows of the Measurements window: one per numeric character of the open key, in key order,
// with its answer, its unit and how many matching taxa have a known value for it. Every text is
// read from the engine when it is asked for, so a refresh is a repaint. Typing in the Answer
// column answers the character through the coordination (a blank takes the answer back); a
// typed text that is no answer is refused with the reason.
class MeasurementsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CharacterColumn, AnswerColumn, UnitColumn, KnownColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The characters of the key now (a key was opened or closed).
    void Reload();
    // The answers and counts may have changed.
    void Repaint();

    // Answers row `character` with `typed`, as typing it does; false with Refused when it is no
    // answer.
    bool Answer(int character, const QString& typed);

    // Why `typed` is no answer for the character (empty when it is one, or blank).
    static QString RefusalText(int character, const QString& typed);

signals:
    void Refused(int character, const QString& reason);
    void Answered(int character);

private:
    int rows_ = 0;
};
