#pragma once

#include <QAbstractListModel>
#include <memory>
#include <vector>

#include "kivowin/ui/Indic.h"

// The entries of a TKivoListBox: it owns one TIndicatorObj per row. The display text is
// formatted when asked for, so the model needs no signal when a score or a mode changes.
class KivoListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Headings can be neither selected nor scored.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Add(std::unique_ptr<TIndicatorObj> item);
    void Insert(int position, std::unique_ptr<TIndicatorObj> item);
    void Delete(int position);
    void Clear();
    // Replaces every entry at once (one reset in place of many row insertions).
    void Assign(std::vector<std::unique_ptr<TIndicatorObj>> items);

    int Count() const { return static_cast<int>(items_.size()); }
    const TIndicatorObj* Item(int position) const;

private:
    std::vector<std::unique_ptr<TIndicatorObj>> items_;
};
