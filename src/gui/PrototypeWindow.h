// The prototype window "ProtoOLV": the tree and the table of the expected entries, the
// prototype drawing, and "Sauve".
#pragma once

#include <QDialog>

class cProtoOLV;
class EngineView;
class QTableView;
class QTreeView;

class PrototypeWindow : public QDialog {
    Q_OBJECT
public:
    PrototypeWindow(cProtoOLV& proto, QWidget* parent = nullptr);
    QTableView* Table() const { return m_table; }
    QTreeView* Arbre() const { return m_arbre; }

private:
    cProtoOLV& m_proto;
    QTreeView* m_arbre;
    QTableView* m_table;
    EngineView* m_vue;
};
