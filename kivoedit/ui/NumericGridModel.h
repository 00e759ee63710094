#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "kivoedit/model/KeyDocument.h"

// The numeric characters' grid as a table model over the document: a row per taxon, a column
// per numeric character, each cell the value as written. Editing a cell reads the text typed in
// the notation of its character; a text that does not read is refused (setData is false) and
// `Refused` says why. The model follows the document: values repaint, renamed taxa and changed
// characters repaint their headers, and a change of the lists resets the model once at the end
// of the step.
class NumericGridModel : public QAbstractTableModel, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit NumericGridModel(kivoedit::KeyDocument* document, QObject* parent = nullptr);
    ~NumericGridModel() override;

    // Why `text` cannot be the value at `index`; empty when it can.
    QString Refusal(const QModelIndex& index, const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void Refused(const QString& reason);

private:
    void DocumentReset() override { ListsChanged(); }
    void NumericReset() override { ListsChanged(); }
    void ItemTextChanged(kivoedit::KeySide side, int index) override;
    void ItemsInserted(kivoedit::KeySide side, int, int) override;
    void ItemsRemoved(kivoedit::KeySide side, int, int) override;
    void ItemMoved(kivoedit::KeySide side, int, int) override;
    void NumericCharactersInserted(int, int) override { ListsChanged(); }
    void NumericCharactersRemoved(int, int) override { ListsChanged(); }
    void NumericCharacterMoved(int, int) override { ListsChanged(); }
    void NumericCharacterChanged(int index) override;
    void NumericValuesChanged(const kivoedit::NumericRect& rect) override;
    void BatchBegun() override { inBatch_ = true; }
    void BatchEnded() override;
    void ListsChanged();
    void ResetNow();

    kivoedit::KeyDocument* document_;
    int rows_ = 0;  // the counts the views were last told
    int cols_ = 0;
    bool inBatch_ = false;
    bool resetPending_ = false;
};
