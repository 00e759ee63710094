#pragma once

#include <QAbstractListModel>
#include <vector>

namespace kivoedit {
class KeyDocument;
}

// Every character state of the document, "12. text", checked when the chosen button of the
// index lists it. Checking or unchecking a state is reported; the page makes the change.
class IndexStatesModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit IndexStatesModel(const kivoedit::KeyDocument& document, QObject* parent = nullptr);

    // The states `listed` marks are checked (one flag per state); nothing is checkable while no
    // button is chosen.
    void SetListed(std::vector<char> listed, bool checkable);
    // The states changed: everything is read again.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void StateToggled(int state, bool checked);

private:
    const kivoedit::KeyDocument& FDocument;
    std::vector<char> FListed;
    bool FCheckable = false;
};
