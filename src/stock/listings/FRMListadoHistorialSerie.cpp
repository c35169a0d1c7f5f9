/*
 * Builds a window out of named fields, reads them back into a request and hands that request to
 * the serial history listing. The constructor lays the fields out first, because what follows
 * finds its controls by name. Pedido turns the fields into plain values, and Aceptar uses it
 * twice, to check the deposits and to feed the listing. The order of those steps is left to Corro.
 */
#include "FRMListadoHistorialSerie.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QPushButton>

FRMListadoHistorialSerie::FRMListadoHistorialSerie(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoHistorialSerie"),
                     QStringLiteral("Listado Historial de Números de Serie"))
{
    // The movement code list gets no name of its own here and is fetched further down as
    // LSTCodigos. The pointers that Control returns are dereferenced unchecked, so a name changed
    // here must be changed there and in Pedido too.
    ArmoCampos({CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Artículo"), 20),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número de Serie"), 15, false),
                CamposPeriodo(),
                {CodigosMovimiento::Campo(QStringLiteral("&Depósitos"), {},
                                          QStringLiteral("LSTDepositos")),
                 CodigosMovimiento::Campo(QStringLiteral("Código Movimiento")),
                 {.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("&Ordenado Por "),
                  .tipo = Campos::Tipo::Opciones,
                  .letras = QStringLiteral("FAN")}}});
    // These texts pair by position with the letters FAN given to the field: Fecha is F, Artículo
    // is A, Número Serie is N. Reordering one without the other would sort the listing by
    // something else.
    LlenoOpciones(QStringLiteral("OPTOrden"), {QStringLiteral("Fecha"), QStringLiteral("Artículo"),
                                               QStringLiteral("Número Serie")});
    RutinasSarvel::CargoListaDepositos(
        *Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTDepositos")), {}, true);
    // The codes that move stock in, out or across.
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("LMSTOCK"));
    PreparoPeriodo(DatosGenerales.PeriodoStock);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   CorridaListado::kArticulosConSerie, true);
    PreparoRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"));
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoHistorialSerie::Aceptar);
}

FRMListadoHistorialSerie::~FRMListadoHistorialSerie() = default;

ListadoHistorialSerie::Pedido FRMListadoHistorialSerie::Pedido() const
{
    // Before :: the name Campos means the namespace, while Campos() calls the window's method.
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    const auto elegidos = [&c](const char *nombre) {
        return CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QLatin1String(nombre)));
    };
    ListadoHistorialSerie::Pedido p;
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.desdeArticulo = texto("TXTCampo0");
    p.hastaArticulo = texto("TXTCampo1");
    p.desdeSerie = texto("TXTCampo2");
    p.hastaSerie = texto("TXTCampo3");
    p.depositos = elegidos("LSTDepositos");
    p.codigos = elegidos("LSTCodigos");
    p.orden = c.Letra(QStringLiteral("OPTOrden"));
    return p;
}

void FRMListadoHistorialSerie::Aceptar()
{
    // After the period, a deposit must be chosen: else the focus goes to their list, nothing
    // said.
    Corro(
        [this](RegistroListado &r, const std::function<bool()> &cancelo) {
            // The request is read here, when the listing runs, and not when the button is pressed.
            ListadoHistorialSerie::Imprimo(r, Pedido(), cancelo);
        },
        [this] {
            // An empty list of deposits returns false, which stops the run.
            if (!Pedido().depositos.isEmpty())
                return true;
            Campos().Control(QStringLiteral("LSTDepositos"))->setFocus();
            return false;
        });
}
