/*
 * Builds the selection window for the movement slip listings from a table of field descriptions
 * instead of separate control members. ArmoCampos creates the controls, and the rest of the code
 * reaches them through Campos() by their names, so a name written here must match the ones in
 * Pedido and SigoTipo. The constructor then fills the controls, ties the order frame to the
 * listing type and connects the accept button. Aceptar gives Corro a callback that builds the
 * request with Pedido and prints it.
 */
#include "FRMListadosVales.h"

#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// This caption is also the key by which SigoTipo finds the frame, so the field's description and
// the lookup share one constant, ampersand included.
const QString kMarcoOrden = QStringLiteral("&Ordenado");

} // namespace

FRMListadosVales::FRMListadosVales(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosVales"),
                     QStringLiteral("Listados Vales de Movimientos"))
{
    using Campos::Tipo;
    // The letters "123" are the codes of the three options by position: with the second one
    // chosen, Letra gives "2", which SigoTipo and Pedido rely on.
    ArmoCampos({{{.nombre = QStringLiteral("OPTTipo"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("123"),
                  .marco = QStringLiteral("&Tipo de Listado")}},
                CamposPeriodo(),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Artículo"), 20),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Descripción"), 20, false),
                {{.nombre = QStringLiteral("COMOrden"), .tipo = Tipo::Combo, .marco = kMarcoOrden}},
                CamposRango(QStringLiteral("TXTDHDepto0"), QStringLiteral("TXTDHDepto1"),
                            QStringLiteral("Orden de Producción"), 8, false),
                {CampoNivel()},
                CamposMarca(QStringLiteral("Marca")),
                {CodigosMovimiento::Campo(QStringLiteral("Código Movimiento"))}});

    QStringList tipos;
    // Takes what follows the first semicolon, so "2;text" shows "text". The code part is dropped
    // because the field's letters supply it, which requires Tipos() to be in the same order as
    // "123".
    for (const QString &t : ListadosVales::Tipos())
        tipos << t.section(u';', 1);
    LlenoOpciones(QStringLiteral("OPTTipo"), tipos);
    // The order shows its label and keeps its code.
    auto *orden = Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    // Column 1, the code, becomes the value and one column stays visible; this is set before the
    // items are loaded.
    orden->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    orden->setColumnasVisibles(1);
    LlenoCombo(QStringLiteral("COMOrden"), ListadosVales::Ordenes());
    // Level 3 and above print the general total alone.
    PreparoNivel(QStringLiteral("SPNNivel"), 3);
    CargoMarcas();
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("VPES"));
    PreparoPeriodo(DatosGenerales.PeriodoStock);
    const auto campo = [this](const char *nombre) {
        return Campos().Control<EditTexto>(QLatin1String(nombre));
    };
    CorridaListado::PreparoCodigos(*this, *campo("TXTCampo0"), *campo("TXTCampo1"),
                                   CorridaListado::kArticulos, true);
    PreparoRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"));
    for (const char *nombre : {"TXTCampo2", "TXTCampo3"})
        CorridaListado::PreparoDescripcion(*this, *campo(nombre), CorridaListado::kArticulos);
    PreparoRango(QStringLiteral("TXTDHDepto0"), QStringLiteral("TXTDHDepto1"));
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, &FRMListadosVales::SigoTipo);
    // The connection above reacts only to later changes, so the first state of the order frame is
    // set by hand.
    SigoTipo();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosVales::Aceptar);
}

FRMListadosVales::~FRMListadosVales() = default;

// Disabling the frame disables the combo inside it but leaves its selection untouched.
void FRMListadosVales::SigoTipo()
{
    Campos()
        .Marco(kMarcoOrden)
        ->setEnabled(Campos().Letra(QStringLiteral("OPTTipo")) == QLatin1String("2"));
}

// Gathers the request from the controls by name, without checks of its own. The order is sent
// whatever the type is, since its reading does not look at whether the frame is enabled.
ListadosVales::Pedido FRMListadosVales::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    ListadosVales::Pedido p;
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    const auto *orden = c.Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    // With nothing selected the order goes as an empty string, and the combo's value is not read.
    p.orden = orden->ListIndex() >= 0 ? orden->Valor().trimmed() : QString();
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    // A value that cannot be turned into a date arrives in the request as an invalid QDate.
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.desdeArticulo = texto("TXTCampo0");
    p.hastaArticulo = texto("TXTCampo1");
    p.desdeDescripcion = texto("TXTCampo2");
    p.hastaDescripcion = texto("TXTCampo3");
    p.desdeOrden = texto("TXTDHDepto0");
    p.hastaOrden = texto("TXTDHDepto1");
    p.desdeMarca = texto("COMDesdeMarca").trimmed();
    p.hastaMarca = texto("COMHastaMarca").trimmed();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

// The callback captures the window and not a copy of the request, so the fields must still exist,
// and hold what the user wants, when Corro calls it. The cancel function is passed on for the
// listing to consult.
void FRMListadosVales::Aceptar()
{
    // The request is read once the period is checked, as the output options are asked.
    Corro([this](RegistroListado &r, const std::function<bool()> &cancelo) {
        ListadosVales::Imprimo(r, Pedido(), cancelo);
    });
}
