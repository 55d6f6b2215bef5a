#pragma once

#include <QAbstractTableModel>

class EntrantList;

// The entrants as the entrant grid shows them: "ID", "Nickname", "$-Spent" and "Finished in
// Place" ("???" while the entrant plays on); no entrants show one empty row.
class EntrantsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EntrantsModel(const EntrantList &entrants, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const EntrantList &m_entrants;
};
