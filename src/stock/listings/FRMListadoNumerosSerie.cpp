/*
 * Collects the ranges, deposits, condition and order for the serial master listing and starts it.
 * The constructor lays out the fields, fills the option lists and then wires the range pairs, in
 * that order, since the later steps look controls up by name. Pedido reads the fields into a
 * request. Aceptar takes one request, refuses it without deposits, asks for the output and then
 * lists that same request.
 */
#include "FRMListadoNumerosSerie.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QPushButton>

FRMListadoNumerosSerie::FRMListadoNumerosSerie(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoNumerosSerie"),
                     QStringLiteral("Listado Maestro de Números de Serie"))
{
    using Campos::Tipo;
    // The letters of the two option fields, ESA and NDEM, are matched by position with the texts
    // loaded below, so En Stock is E and Marca is M. A new option needs both its letter and its
    // text, at the same place.
    ArmoCampos({CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Artículo"), 20),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Descripción"), 20, false),
                CamposMarca(QStringLiteral("Marca")),
                CamposRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"),
                            QStringLiteral("Número de Serie"), 15, false),
                {CodigosMovimiento::Campo(QStringLiteral("&Depósitos"), {},
                                          QStringLiteral("LSTDepositos")),
                 {.nombre = QStringLiteral("OPTCondicion"),
                  .etiqueta = QStringLiteral("C&ondición"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("ESA")},
                 {.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("&Ordenado Por "),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("NDEM"),
                  .alLado = true}}});
    LlenoOpciones(QStringLiteral("OPTCondicion"),
                  {QStringLiteral("En Stock"), QStringLiteral("Salido"), QStringLiteral("Ambos")});
    // Both conditions to begin with.
    Campos().Control<ListaOpciones>(QStringLiteral("OPTCondicion"))->setListIndex(2);
    LlenoOpciones(QStringLiteral("OPTOrden"),
                  {QStringLiteral("Número"), QStringLiteral("Descripción"),
                   QStringLiteral("Equivalencia"), QStringLiteral("Marca")});
    CargoMarcas();
    RutinasSarvel::CargoListaDepositos(
        *Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTDepositos")), {}, true);
    const auto campo = [this](const char *nombre) {
        return Campos().Control<EditTexto>(QLatin1String(nombre));
    };
    // The three range pairs are wired differently: the article codes here, the descriptions with
    // PreparoRango plus PreparoDescripcion, the serial numbers with PreparoRango alone. Codes and
    // descriptions both work on the articles with serial numbers.
    CorridaListado::PreparoCodigos(*this, *campo("TXTCampo0"), *campo("TXTCampo1"),
                                   CorridaListado::kArticulosConSerie, true);
    PreparoRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"));
    for (const char *nombre : {"TXTCampo2", "TXTCampo3"})
        CorridaListado::PreparoDescripcion(*this, *campo(nombre),
                                           CorridaListado::kArticulosConSerie);
    PreparoRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"));
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoNumerosSerie::Aceptar);
}

FRMListadoNumerosSerie::~FRMListadoNumerosSerie() = default;

ListadoNumerosSerie::Pedido FRMListadoNumerosSerie::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    // The type is written in full because Pedido alone names the method inside this class.
    ListadoNumerosSerie::Pedido p;
    p.desdeArticulo = texto("TXTCampo0");
    p.hastaArticulo = texto("TXTCampo1");
    p.desdeDescripcion = texto("TXTCampo2");
    p.hastaDescripcion = texto("TXTCampo3");
    // The brand values lose their outer blanks, so a blank value becomes an empty string. The
    // typed ranges are passed as they stand.
    p.desdeMarca = texto("COMDesdeMarca").trimmed();
    p.hastaMarca = texto("COMHastaMarca").trimmed();
    p.desdeSerie = texto("TXTCampo4");
    p.hastaSerie = texto("TXTCampo5");
    p.depositos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTDepositos")));
    p.condicion = c.Letra(QStringLiteral("OPTCondicion"));
    p.orden = c.Letra(QStringLiteral("OPTOrden"));
    return p;
}

void FRMListadoNumerosSerie::Aceptar()
{
    // Taken once, before the output options are asked for, so the request that is checked is the
    // one listed.
    const ListadoNumerosSerie::Pedido p = Pedido();
    // No deposit chosen: the focus goes to their list, nothing said.
    if (p.depositos.isEmpty()) {
        Campos().Control(QStringLiteral("LSTDepositos"))->setFocus();
        return;
    }
    if (!CorridaListado::PidoSalida(*this))
        return;
    // DelPedido joins the printing function to this request; giving up the output options has
    // already returned above.
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadoNumerosSerie::Imprimo, p));
}
