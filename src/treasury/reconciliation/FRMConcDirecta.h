#pragma once

#include "ConciliacionDirecta.h"
#include "RutinasGrilla.h"

#include <QDate>
#include <QDialog>

class BrowseGrid;
class EditFecha;
class QLineEdit;
class QPushButton;

// "Conciliación Directa": the book lines of a bank account dated up to the reconciliation date
// that are open or stamped with it; a double click or Enter stamps or clears the current line,
// and the right button's menu stamps every open line, clears every stamped one or stamps the
// selected ones. The writes are ConciliacionDirecta's.
class FRMConcDirecta final : public QDialog
{
    Q_OBJECT
public:
    FRMConcDirecta(QWidget *padre, const QDate &fecha, const QString &cuenta);

    // The current line stamped or cleared; nothing on an empty grid.
    void Actualiza();
    // An item of the menu: "7" reconcile all, "8" unreconcile all, "9" reconcile the selected.
    void Menu(const QString &item);
    BrowseGrid *Table1() const { return m_grilla; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ConciliacionDirecta::Linea linea(int fila) const;

    QDate m_fecha;
    QString m_cuenta;
    EditFecha *m_fechaD;
    QLineEdit *m_banco;
    BrowseGrid *m_grilla;
    QPushButton *m_aceptar;
    EstadoGrilla m_estado;
};
