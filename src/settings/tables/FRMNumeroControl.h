#pragma once

#include "RutinasGrilla.h"

#include <QWidget>

class BrowseGrid;
class QPushButton;

// "Números de Control": the vouchers registered with a control number, newest first; the
// selected ones, or all, are deleted.
class FRMNumeroControl final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMNumeroControl(QWidget *padre = nullptr);
    ~FRMNumeroControl() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    // "E" deletes the selected rows, "M" every row, each after its question; anything else
    // nothing.
    void ProcesoOpcion(const QString &opcion);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void MenuPropio();
    QString NumeroActual() const;

    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    QPushButton *CMDCancelar;
};
