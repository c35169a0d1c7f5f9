/*
 * Builds the window that asks for a novelties listing and turns its fields into the request that
 * ListadosNovedades prints. The constructor lays out the fields and fills the combos, CambioTipo
 * keeps the fields in step with the kind of listing, and Acepto reads them through Pedido and
 * hands the printing to Corro. Controls are found by name, so a name must be the same where it is
 * laid out and where it is read.
 */
#include "FRMListadosNovedades.h"

#include "CajaDeTexto.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"

#include <QGroupBox>

namespace {

// Names the frame both when it is laid out and when CambioTipo enables it, so the two uses must
// share one text.
const QString kMarcoOrden = QStringLiteral("&Orden");

} // namespace

FRMListadosNovedades::FRMListadosNovedades(QWidget *padre)
    : VentanaNovedades(padre, QStringLiteral("FRMListadosNovedades"), ListadosNovedades::kTitulo)
{
    ArmoCampos({CamposTipo(kMarcoOrden),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Proveedor"), 20),
                CamposContables(),
                CamposPeriodo(),
                {CampoSucursal(), CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
                 CampoNivel()},
                CamposImputaciones(QStringLiteral("Opciones"))});

    // The items read "code;caption", and the code is what CambioTipo and Pedido compare: "I;..."
    // gives "I".
    auto *tipo = Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    for (const char *t : {"F", "C", "I"})
        tipo->AddItem(QLatin1String(t) + QLatin1Char(';') +
                      ListadosNovedades::Caption(QLatin1String(t)));
    // The perceptions suffered are those of the gross-income tax of this country alone.
    if (DatosGenerales.PAIS.trimmed().isEmpty())
        tipo->AddItem(QStringLiteral("P;") + ListadosNovedades::Caption(QStringLiteral("P")));
    tipo->setListIndex(0);
    auto *orden = Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    orden->AddItem(QStringLiteral("I;Imputación-Costos"));
    orden->AddItem(QStringLiteral("C;Costos-Imputación"));
    // Business areas are kept only in the accounting program's accounts.
    if (DatosGenerales.ImpProv == QLatin1String("C")) {
        orden->AddItem(QStringLiteral("M;Imputación-Area Negocio"));
        orden->AddItem(QStringLiteral("A;Area Negocio-Imputación"));
    }
    orden->setListIndex(0);
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    CargoSucursales();

    PreparoNovedades(DatosGenerales.PeriodoProveedores, CorridaListado::kProveedores);
}

FRMListadosNovedades::~FRMListadosNovedades() = default;

void FRMListadosNovedades::CambioTipo()
{
    const QString tipo = Campos().Valor(QStringLiteral("COMTipo")).toString();
    const bool imputaciones = tipo == QLatin1String("I");
    const bool comprobantes = tipo == QLatin1String("F") || tipo == QLatin1String("C");
    for (const QString &marco : {kMarcoCuentas, kMarcoCentros, kMarcoOrden})
        Campos().Marco(marco)->setEnabled(imputaciones);
    // The perceptions are in local currency only.
    CambioComunes(tipo != QLatin1String("P"), comprobantes);
    // Loaded again at each change of kind, because the imputation listing chooses from another set
    // of codes.
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             imputaciones ? QStringLiteral("AP") : QStringLiteral("PM"));
}

ListadosNovedades::Pedido FRMListadosNovedades::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) { return c.Texto(QLatin1String(nombre)); };
    const auto marcada = [&c](const char *nombre) { return c.Marcada(QLatin1String(nombre)); };
    ListadosNovedades::Pedido p;
    // Assigns just the base part of the request, the one shared with other supplier listings; the
    // fields of this listing follow.
    static_cast<RangoComprobantesProveedor &>(p) = RangoComprobantesProveedor::Leo(c);
    p.tipo = texto("COMTipo");
    p.detallado = marcada("CHKDetallado");
    p.orden = texto("COMOrden");
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    // For the other kinds the ranges stay empty, whatever was left written in the disabled frames.
    if (p.tipo == QLatin1String("I")) {
        p.desdeCuenta = texto("TXTImputacion0");
        p.hastaCuenta = texto("TXTImputacion1");
        p.desdeCentro = texto("TXTCostos0");
        p.hastaCentro = texto("TXTCostos1");
    }
    p.listaImputaciones = marcada("CHKListaImputaciones");
    // Counts only along with the imputation lines, so a tick left in this box alone has no effect.
    p.sinBalanceo = p.listaImputaciones && marcada("CHKSinBalanceo");
    return p;
}

void FRMListadosNovedades::Acepto()
{
    ListadosNovedades::Pedido p = Pedido();
    // `p` is a local taken by reference, so Corro must be done with the function before it
    // returns; the film name is added at that point, after the window was read.
    Corro([&p](RegistroListado &r, const std::function<bool()> &cancelo) {
        // A cancelled box gives an empty name, which filters nothing; upper case is what the row
        // filter compares with.
        if (ListadosNovedades::ConPelicula())
            p.pelicula =
                Dialogos::InputBox(QStringLiteral("Ingrese el Nombre de la Pelicula a Listar"),
                                   QStringLiteral("Pelicula"), QString())
                    .value_or(QString())
                    .trimmed()
                    .toUpper();
        ListadosNovedades::Imprimo(r, p, cancelo);
    });
}
