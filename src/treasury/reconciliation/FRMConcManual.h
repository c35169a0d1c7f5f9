#pragma once

#include "ArregloLineas.h"
#include "ConciliacionManual.h"

#include <QDialog>

class GrillaArreglo;
class QLabel;
class QPushButton;

// "Conciliación Manual": the book lines and the statement lines the matching left, side by
// side. The user chooses a book line, marks the statement lines that settle it and confirms
// when their total is the line's amount; the statement lines then take its reference
// (ConciliacionManual). The light over each grid shows which one is in use.
class FRMConcManual final : public QDialog
{
    Q_OBJECT
public:
    FRMConcManual(QWidget *padre, int decimales, const QDate &fecha, const QString &cuenta);

    // Both grids rebuilt from the work arrays.
    void CargaGrillas();
    // "&Aceptar": the current book line chosen.
    void Elijo();
    // A double click or F5 on the statement grid: its current line marked or unmarked.
    void Marco();
    // "Ac&eptar": the marked lines confirmed; "Ca&ncelar": the marks dropped.
    void Confirmo();
    void CancelaSeleccion();
    bool Eligiendo() const { return m_manual.Elegido() < 0; }
    GrillaArreglo *Table1() const { return m_movimientos; }
    GrillaArreglo *Table2() const { return m_extracto; }

protected:
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cambioMovimiento();
    void estado(bool eligiendo);
    void buscoIgual();
    QString importe(double valor, int ancho, bool forzar) const;

    ConciliacionManual m_manual;
    int m_decimales;
    ArregloLineas m_lineasMovimientos;
    ArregloLineas m_lineasExtracto;
    GrillaArreglo *m_movimientos;
    GrillaArreglo *m_extracto;
    QLabel *m_objetivo;
    QLabel *m_total;
    QLabel *m_luzMovimientos;
    QLabel *m_luzExtracto;
    QPushButton *m_aceptar;
    QPushButton *m_cancel;
    QPushButton *m_exAcep;
    QPushButton *m_exCanc;
    bool m_igual = false;
};
