#pragma once

#include <QAbstractTableModel>

class EntrantList;
class TournamentSettings;

// The entrants as the entrant grid shows them: "ID", "Nickname", "$-Spent" and "Finished in
// Place" ("???" while the entrant plays on), and "KOs" while there is a bounty; no entrants show one empty
// row. A second entry of a player shows as "Anna (2)".
class EntrantsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    EntrantsModel(const EntrantList &entrants, const TournamentSettings &settings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void settingsChanged();

    const EntrantList &m_entrants;
    const TournamentSettings &m_settings;
    bool m_knockouts = false;
};
