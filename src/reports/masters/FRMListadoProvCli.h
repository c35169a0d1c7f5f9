#pragma once

#include "DatosGenerales.h"
#include "ListadoProvCli.h"
#include "VentanaListado.h"

#include <array>

class EditFecha;
class EditTexto;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// "Listados de Clientes" or "Listados de Proveedores", by the side its menu item hands it: the
// master listing or the address labels of the parties chosen (ListadoProvCli), on the
// listing-window frame. "&Aceptar" checks the dates, asks for the output and runs; labels store
// their format as the default.
class FRMListadoProvCli final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoProvCli(QWidget *padre = nullptr);

    bool Clientes() const { return m_modo == QLatin1String("C"); }
    // What the fields ask for, as typed.
    ListadoProvCli::Pedido Pedido() const;
    void Aceptar();

    ListaOpciones *OPTTipo;
    ListaOpciones *OPTOrden;
    ListaOpciones *OPTEstado;
    ListaOpciones *OPTEtiquetas;
    std::array<EditTexto *, 8> TXTCampo{};
    QLineEdit *TXTConstancia;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKFacServ;
    EditFecha *TXTFecUtFac;
    QSpinBox *SPNLineas;

private:
    void CambioTipo();

    QString m_modo;
    // A double click on a date puts today.
    PeriodoArea m_hoy;
    QStringList m_ordenes;
    QGroupBox *m_vendedores = nullptr;
    QGroupBox *m_servicios = nullptr;
};
