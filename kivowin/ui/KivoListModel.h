#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "kivowin/ui/Indic.h"

// The entries of a TKivoListBox: it owns one TIndicatorObj per row. The display text is
// formatted when asked for, so the model needs no signal when a score or a mode changes. A long
// list can be given as a count and a maker: each row's item is then made the first time it is
// asked for (drawn, selected, searched), so that a refill costs what shows, not every row.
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
    using Maker = std::function<std::unique_ptr<TIndicatorObj>(std::size_t)>;
    // Replaces every entry with `count` rows whose items `make` builds when first asked for;
    // `make` must not fail for any of them.
    void AssignOnDemand(std::size_t count, Maker make);

    int Count() const { return static_cast<int>(items_.size()); }
    const TIndicatorObj* Item(int position) const;

private:
    // Makes every row not yet made, before rows move (the maker counts from the first row).
    void MakeAll();

    // nullptr for a row whose item is not made yet
    mutable std::vector<std::unique_ptr<TIndicatorObj>> items_;
    Maker make_;
};
