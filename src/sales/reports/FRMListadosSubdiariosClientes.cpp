/*
 * Offers the options of the two customer books, the VAT sales book (letter "I") and the customer
 * subledger (letter "P"), and turns them into a print request. The constructor builds and fills
 * the fields, then CambioTipo sets which of them apply to the chosen kind and runs again whenever
 * the kind changes. On accept, Acepto saves the legend option, has Pedido read the fields and
 * hands the request to Imprimo with the opened output and the cancel check. Both kinds share one
 * set of fields, so those that do not apply are reset or disabled.
 */
#include "FRMListadosSubdiariosClientes.h"

#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RangoDeCodigos.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Where the general data keeps whether voided vouchers print their legend.
const QString kFilaLeyenda = QStringLiteral("SI00106");
// Counted from 1, as GraboPosicionTablas is given it; reading with mid, which counts from 0, takes
// 1 off.
constexpr int kPosicionLeyenda = 90;

} // namespace

FRMListadosSubdiariosClientes::FRMListadosSubdiariosClientes(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosSubdiariosClientes"),
                     ListadosSubdiariosClientes::kTitulo)
{
    using Campos::Tipo;
    const QString opciones = QStringLiteral("Opciones");
    // This text and "C&omprobantes" also serve CambioTipo to find the frames, so a change of
    // caption must be made in both places.
    const QString resumenes = QStringLiteral("Resúmenes");
    ArmoCampos({{{.nombre = QStringLiteral("OPTTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("IP")},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12")}},
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Cliente"), 20),
                CamposPeriodo(),
                {CampoSucursal(),
                 {.nombre = QStringLiteral("COMComprobante"),
                  .tipo = Tipo::Combo,
                  .alLado = true,
                  .marco = QStringLiteral("C&omprobantes")},
                 CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKTotalesFecha"),
                  .etiqueta = QStringLiteral("Imprimir Totales por Fecha"),
                  .tipo = Tipo::Casilla,
                  .marco = opciones},
                 {.nombre = QStringLiteral("CHKAcumula"),
                  .etiqueta = QStringLiteral("Acumular &Facturas y Tiques B"),
                  .tipo = Tipo::Casilla,
                  .alLado = true,
                  .marco = opciones},
                 {.nombre = QStringLiteral("CHKResumenOP"),
                  .etiqueta = QStringLiteral("Por &Operación"),
                  .tipo = Tipo::Casilla,
                  .marco = resumenes},
                 {.nombre = QStringLiteral("CHKResumen"),
                  .etiqueta = QStringLiteral("&Por Comprobante"),
                  .tipo = Tipo::Casilla,
                  .alLado = true,
                  .marco = resumenes},
                 {.nombre = QStringLiteral("CHKCompAnulado"),
                  .etiqueta = QStringLiteral("Imprimir leyenda Comprobante Anulado"),
                  .tipo = Tipo::Casilla}}});
    // The word struct is needed because the global variable has the same name as its type and
    // would otherwise hide it.
    const struct DatosGenerales &g = DatosGenerales;
    // The texts follow the order of the letters "IP" given to the field: the first is the VAT
    // book, the second the subledger. Only the first text depends on the country.
    LlenoOpciones(QStringLiteral("OPTTipo"),
                  {g.PAIS == QLatin1String("R") ? QStringLiteral("Registro de Ventas")
                                                : QStringLiteral("Subdiario de Ventas-I.V.A."),
                   QStringLiteral("Subdiario de Clientes")});
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")});
    PreparoNivel(QStringLiteral("SPNNivel"), 3);
    CargoSucursales();
    auto *sucursal = Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    sucursal->setListIndex(sucursal->findText(QStringLiteral("Todas"), Qt::MatchContains));
    LlenoCombo(QStringLiteral("COMComprobante"),
               {QStringLiteral("A;Comprobantes A, C o M"), QStringLiteral("B;Comprobantes B"),
                QStringLiteral("E;Comprobantes E y Z"), QStringLiteral("T;Todos")});
    Campos().setValor(QStringLiteral("COMComprobante"), QStringLiteral("T"));
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("SC"));
    Campos().setValor(QStringLiteral("CHKTotalesFecha"), g.NMOD.trimmed() != QLatin1String("BROX"));
    // Ticked unless the stored character is exactly "N". A row that is too short gives an empty
    // string here, so an installation that has stored nothing starts with the legend on.
    Campos().setValor(QStringLiteral("CHKCompAnulado"),
                      RutinasPemrin::LeoFuncionTablas(kFilaLeyenda).mid(kPosicionLeyenda - 1, 1) !=
                          QLatin1String("N"));
    // Runs of B invoices and tickets exist only where each letter numbers its own vouchers.
    const bool acumula =
        g.VariosUnica != QLatin1String("S") && !QStringList{"P", "B", "U", "R"}.contains(g.PAIS);
    // Hiding the box does not untick it, so Pedido also checks that it is shown before it uses its
    // value.
    Campos().Control(QStringLiteral("CHKAcumula"))->setVisible(acumula);

    PreparoPeriodo(g.PeriodoClientes);
    PreparoRangoConConsulta(this, Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")), m_cancelar,
                            QStringLiteral("C"));
    // Run once by hand, because the connection below only reacts to later changes of the kind.
    CambioTipo();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosSubdiariosClientes::Acepto);
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CambioTipo(); });
}

FRMListadosSubdiariosClientes::~FRMListadosSubdiariosClientes() = default;

void FRMListadosSubdiariosClientes::CambioTipo()
{
    // Any letter but "P" counts as the VAT book, the same rule that Imprimo applies to the
    // request.
    const bool libroIva = Campos().Letra(QStringLiteral("OPTTipo")) != QLatin1String("P");
    // The subledger has no summaries, runs or letter choice, so they are cleared before being
    // disabled; a tick left from the VAT book would otherwise still reach Pedido. The legend box
    // is disabled below but keeps its value, because Acepto stores it whichever kind is printed.
    if (!libroIva) {
        for (const char *nombre : {"CHKResumen", "CHKResumenOP", "CHKAcumula"})
            Campos().setValor(QLatin1String(nombre), false);
        Campos().setValor(QStringLiteral("COMComprobante"), QStringLiteral("T"));
    }
    // These captions go through fromUtf8 because "Resúmenes" has an accented letter, which
    // QLatin1String would read as two characters, and the frame would not be found.
    for (const char *marco : {"Resúmenes", "C&omprobantes"})
        Campos().Marco(QString::fromUtf8(marco))->setEnabled(libroIva);
    for (const char *nombre : {"CHKAcumula", "CHKCompAnulado"})
        Campos().Control(QLatin1String(nombre))->setEnabled(libroIva);
}

ListadosSubdiariosClientes::Pedido FRMListadosSubdiariosClientes::Pedido()
{
    const Campos::Tabla &c = Campos();
    const auto marcada = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toBool();
    };
    ListadosSubdiariosClientes::Pedido p;
    auto *desde = c.Control<EditTexto>(QStringLiteral("TXTCampo0"));
    auto *hasta = c.Control<EditTexto>(QStringLiteral("TXTCampo1"));
    // Both ends are written back to the fields before they are copied, so the window shows the
    // same range that the listing uses.
    desde->setText(desde->text().trimmed());
    hasta->setText(ListadosSubdiariosClientes::HastaCliente(hasta->text()));
    p.desdeCliente = desde->text();
    p.hastaCliente = hasta->text();
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    const auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    p.codigos = CodigosMovimiento::Elegidos(*codigos);
    p.leyendaCodigos = RutinasDorsel::ArmoLeyendaCodigos(*codigos);
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.totalesFecha = marcada("CHKTotalesFecha");
    // isVisibleTo asks whether the box itself was hidden, whatever the state of the window,
    // whereas isVisible would also be false while the window is not on screen.
    p.acumula = marcada("CHKAcumula") && c.Control(QStringLiteral("CHKAcumula"))->isVisibleTo(this);
    p.leyendaAnulado = marcada("CHKCompAnulado");
    p.comprobantes = c.Valor(QStringLiteral("COMComprobante")).toString();
    p.resumenOperacion = marcada("CHKResumenOP");
    p.resumenComprobante = marcada("CHKResumen");
    return p;
}

void FRMListadosSubdiariosClientes::Acepto()
{
    // The legend is stored before the listing starts, so the choice is kept even when the listing
    // is then cancelled or finds nothing.
    Corro([this](RegistroListado &r, const std::function<bool()> &cancelo) {
        // Only the legend's position of the row changes, read and written in one transaction,
        // so that another workstation's change to the rest of it is kept.
        RutinasPemrin::GraboPosicionTablas(kFilaLeyenda, kPosicionLeyenda,
                                           Campos().Valor(QStringLiteral("CHKCompAnulado")).toBool()
                                               ? QStringLiteral("S")
                                               : QStringLiteral("N"));
        // The request needs a name of its own here: the book classes hold a reference to it, so it
        // must live until Imprimo returns.
        const ListadosSubdiariosClientes::Pedido p = Pedido();
        ListadosSubdiariosClientes::Imprimo(r, p, cancelo);
    });
}
