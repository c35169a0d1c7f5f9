#pragma once

#include "ConsultasVarias.h"

#include <QDialog>

class BrowseGrid;
class ListaOpciones;
class QPushButton;

// "Selección Múltiple" of batch invoicing: the pending orders or delivery notes of a customer
// range. The type letter and the ranges come in ParametroTexto(0) to (4); the selected rows go
// back in CodigoConsulta (RenglonSeleccion, in selection order) and the kind of selection, "S"
// invoice them or "N" invoice the others, in SubtipoConsulta. Cancel leaves both empty.
class FRMSeleccion final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMSeleccion(QWidget *padre = nullptr);
    ~FRMSeleccion() override;

    BrowseGrid *Tabla() const { return Table1; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto();

    EstadoGrilla m_estado;
    BrowseGrid *Table1;
    ListaOpciones *OPTTipo;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
