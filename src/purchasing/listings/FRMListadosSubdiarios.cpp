/*
 * Builds the window that asks for a purchase or supplier subledger and turns its fields into the
 * request that ListadosSubdiarios prints. The constructor lays out the fields, fills the options
 * and codes and connects the signals last; CambioTipo then follows the kind of book, and Acepto
 * takes one reading of the fields through Pedido before handing it to Corro.
 */
#include "FRMListadosSubdiarios.h"

#include "CodigosMovimiento.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QPushButton>

FRMListadosSubdiarios::FRMListadosSubdiarios(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosSubdiarios"), ListadosSubdiarios::kTitulo)
{
    using Campos::Tipo;
    // The letters of an option field stand in the order of the captions given to LlenoOpciones
    // below: with "IPC" the second caption, "Subdiario de Proveedores", answers "P". Changing one
    // order without the other would make the window ask for a different book than the one it
    // shows.
    ArmoCampos({{{.nombre = QStringLiteral("OPTTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("IPC")},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12")},
                 {.nombre = QStringLiteral("OPTTotales"),
                  .etiqueta = QStringLiteral("&Ordenado por Fecha de "),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("CE")}},
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Proveedor"), 20),
                CamposPeriodo(),
                {CampoSucursal(),
                 CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKTotalesFecha"),
                  .etiqueta = QStringLiteral("Imprimir Totales por Fecha"),
                  .tipo = Tipo::Casilla,
                  .marco = QStringLiteral("Opciones")},
                 {.nombre = QStringLiteral("CHKResumenOP"),
                  .etiqueta = QStringLiteral("Por &Operación"),
                  .tipo = Tipo::Casilla,
                  .marco = QStringLiteral("Resúmenes")},
                 {.nombre = QStringLiteral("CHKResumen"),
                  .etiqueta = QStringLiteral("&Por Comprobante"),
                  .tipo = Tipo::Casilla,
                  .alLado = true,
                  .marco = QStringLiteral("Resúmenes")}}});
    // The country changes just the caption of the first option; its letter stays "I", so the
    // request is the same.
    LlenoOpciones(QStringLiteral("OPTTipo"), {DatosGenerales.PAIS == QLatin1String("R")
                                                  ? QStringLiteral("Registro de Compras")
                                                  : QStringLiteral("Subdiario de Compras-I.V.A."),
                                              QStringLiteral("Subdiario de Proveedores"),
                                              QStringLiteral("I.V.A. Crédito Fiscal")});
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")});
    LlenoOpciones(QStringLiteral("OPTTotales"),
                  {QStringLiteral("Contabilización"), QStringLiteral("Emisión")});
    PreparoNivel(QStringLiteral("SPNNivel"), 3);
    CargoSucursales();
    // Loaded once, as the codes on offer here do not depend on the kind of book.
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("SP"));

    PreparoPeriodo(DatosGenerales.PeriodoProveedores);
    PreparoRangoConConsulta(this, Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")), m_cancelar,
                            QStringLiteral("P"));
    // Called by hand because the signal is connected further down; it makes the enabled fields
    // agree with the option the window starts on.
    CambioTipo();
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosSubdiarios::Acepto);
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CambioTipo(); });
}

FRMListadosSubdiarios::~FRMListadosSubdiarios() = default;

void FRMListadosSubdiarios::CambioTipo()
{
    // The subledger always goes by accounting date and has no summaries.
    const bool libroIva = Campos().Letra(QStringLiteral("OPTTipo")) != QLatin1String("P");
    // Disabling leaves the chosen letter in place, and Pedido still puts it in the request.
    Campos().Control(QStringLiteral("OPTTotales"))->setEnabled(libroIva);
    for (const char *nombre : {"CHKResumen", "CHKResumenOP"}) {
        auto *resumen = Campos().Control<QCheckBox>(QLatin1String(nombre));
        resumen->setEnabled(libroIva);
        // Unticked as well as disabled, because Pedido reads the ticks without looking at whether
        // the boxes are enabled. Going back to a VAT book enables them again but does not bring
        // the ticks back.
        if (!libroIva)
            resumen->setChecked(false);
    }
}

ListadosSubdiarios::Pedido FRMListadosSubdiarios::Pedido() const
{
    const Campos::Tabla &c = Campos();
    ListadosSubdiarios::Pedido p;
    // Fills the base part, the ranges and codes shared with the novelties window; the assignments
    // after it add what belongs to this listing.
    static_cast<RangoComprobantesProveedor &>(p) = RangoComprobantesProveedor::Leo(c);
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.fechaOrden = c.Letra(QStringLiteral("OPTTotales"));
    p.totalesFecha = c.Control<QCheckBox>(QStringLiteral("CHKTotalesFecha"))->isChecked();
    p.resumenOperacion = c.Control<QCheckBox>(QStringLiteral("CHKResumenOP"))->isChecked();
    p.resumenComprobante = c.Control<QCheckBox>(QStringLiteral("CHKResumen"))->isChecked();
    return p;
}

void FRMListadosSubdiarios::Acepto()
{
    // Read before Corro, so the request holds the fields as they were when the button was pressed.
    const ListadosSubdiarios::Pedido p = Pedido();
    Corro(CorridaListado::DelPedido(&ListadosSubdiarios::Imprimo, p));
}
