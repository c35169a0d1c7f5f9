#pragma once

#include <QDialog>

class ListasDeArchivos;
class QComboBox;
class QListView;
class QPushButton;
class QTreeView;

namespace Consolidador {

// Chooses the folder of the intermediate database: drives, folders and the database files of
// the folder, shown only to help find it.
class FRMPathBD final : public QDialog
{
    Q_OBJECT

public:
    // The lists open on `inicial`.
    explicit FRMPathBD(const QString &inicial, QWidget *padre = nullptr);

    // The folder chosen, ending in "/"; empty after Cancelar.
    QString Elegida() const { return m_elegida; }

    QPushButton *BotonAceptar() const { return CMDAceptar; }
    QPushButton *BotonCancelar() const { return CMDCancelar; }
    ListasDeArchivos *Listas() const { return m_listas; }

private:
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *FILCopia;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    ListasDeArchivos *m_listas = nullptr;
    QString m_elegida;
};

// The intermediate database opened for an export ("G") or an import ("A"): when it is not open
// yet, the user chooses its folder (the one chosen before, else the company's, offered first),
// then it is opened there. Callers test the intermediate connection's state.
void AbroBaseTemporaria(const QString &modo, QWidget *padre);

} // namespace Consolidador
