#pragma once

#include <QAbstractTableModel>

namespace kivoedit {
class KeyDocument;
class CharacterIndex;
}  // namespace kivoedit

// The buttons of the document's character index as KivoWin's Index window lays them out: a
// column per group, headed by its caption, its buttons from the top. A button can be dragged to
// another place, in its group or another; the drop is reported, the page makes the change.
class IndexButtonsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit IndexButtonsModel(const kivoedit::KeyDocument& document, QObject* parent = nullptr);

    // The index changed: everything is read again.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Whether the cell holds a button.
    bool IsButton(const QModelIndex& index) const;

signals:
    // A button was dropped so that it stands at `toButton` of group `toGroup`.
    void ButtonDropped(int fromGroup, int fromButton, int toGroup, int toButton);

private:
    const kivoedit::CharacterIndex* Index() const;
    const kivoedit::KeyDocument& FDocument;
};
