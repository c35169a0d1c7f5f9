/*
 * Builds the window that asks for a customers' novelties listing and turns its controls into the
 * request that is printed. The constructor lays out the frames, then fills the lists, because
 * filling needs the controls that ArmoCampos has made. CambioTipo adapts frames, orders and
 * voucher codes to the kind of listing chosen. Acepto hands Corro a function that takes a fresh
 * Pedido, shows its completed ranges in the window and passes it to LN::Imprimo.
 */
#include "FRMListadosNovedadesClientes.h"

#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesControles.h"
#include "TablaDeCampos.h"

#include <QGroupBox>
#include <QSpinBox>

namespace {

namespace LN = ListadosNovedadesClientes;

// These texts are both the captions of the frames and the keys Campos().Marco finds them by, so
// the layout and the later lookups have to share the same constant.
const QString kMarcoOrden = QStringLiteral("&Orden");
const QString kMarcoRetenciones = QStringLiteral("&Retenciones");

// The retentions and perceptions suffered are those of this country's taxes alone.
bool conRetenciones()
{
    return DatosGenerales.PAIS != QLatin1String("U") && DatosGenerales.PAIS != QLatin1String("M");
}

} // namespace

FRMListadosNovedadesClientes::FRMListadosNovedadesClientes(QWidget *padre)
    : VentanaNovedades(padre, QStringLiteral("FRMListadosNovedadesClientes"), LN::kTitulo)
{
    Campos::Campo retenciones =
        CodigosMovimiento::Campo({}, kMarcoRetenciones, QStringLiteral("LSTRetenciones"));
    retenciones.alLado = true;
    ArmoCampos({CamposTipo(kMarcoOrden),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Cliente"), 7),
                CamposContables(),
                CamposPeriodo(),
                {CampoSucursal(), CampoUsuario(),
                 CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")), retenciones,
                 CampoNivel()},
                CamposImputaciones(QStringLiteral("&Opciones"))});

    // The list and m_retenciones are filled by the same call and must stay in step: Pedido takes
    // the code of a ticked line from the row of the same index.
    RutinasDorsel::CargoListaRetenciones(
        *Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTRetenciones")), m_retenciones);
    auto *tipo = Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    // The letter before the semicolon is what COMTipo gives back as its value and what the listing
    // branches on. Where conRetenciones is false, "R" and "P" are left out, so the combo offers
    // "F", "C" and "I".
    for (const char *t : {"F", "C", "I", "R", "P"})
        if (conRetenciones() ||
            (QLatin1String(t) != QLatin1String("R") && QLatin1String(t) != QLatin1String("P")))
            tipo->AddItem(QLatin1String(t) + QLatin1Char(';') + LN::Caption(QLatin1String(t)));
    Campos().Marco(kMarcoRetenciones)->setVisible(conRetenciones());
    tipo->setListIndex(0);
    // From the general totals alone (1) to every line (6), which it opens on.
    PreparoNivel(QStringLiteral("SPNNivel"), 6);
    Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"))->setValue(6);
    CargoSucursales();
    auto *sucursal = Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // An entry that begins with the semicolon has an empty code. Choosing it leaves the request's
    // branch empty, which the listing takes as no filter by branch.
    for (int i = 0; i < sucursal->ListCount(); ++i)
        if (sucursal->List(i).startsWith(QLatin1Char(';')))
            sucursal->setListIndex(i);
    auto *usuario = Campos().Control<ComboMultiColumna>(QStringLiteral("COMUsuario"));
    RutinasGenerales::CargoComboUsuarios(usuario, true, true, true, true);
    PreparoNovedades(DatosGenerales.PeriodoClientes, CorridaListado::kClientes);
}

FRMListadosNovedadesClientes::~FRMListadosNovedadesClientes() = default;

void FRMListadosNovedadesClientes::CambioTipo()
{
    const QString tipo = Campos().Valor(QStringLiteral("COMTipo")).toString();
    const bool imputaciones = tipo == QLatin1String("I");
    const bool retenciones = tipo == QLatin1String("R");
    const bool comprobantes = tipo == QLatin1String("F") || tipo == QLatin1String("C");
    for (const QString &marco : {kMarcoCuentas, kMarcoCentros})
        Campos().Marco(marco)->setEnabled(imputaciones);
    Campos().Marco(kMarcoRetenciones)->setEnabled(retenciones);
    // The retentions and perceptions are in local currency only.
    CambioComunes(!retenciones && tipo != QLatin1String("P"), comprobantes);
    // For the other kinds the frame is disabled but the combo is still refilled below with the
    // imputation orders, so COMOrden has a first entry to select whichever kind is chosen.
    Campos().Marco(kMarcoOrden)->setEnabled(imputaciones || retenciones);
    auto *orden = Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    // The orders of the previous kind must go first: "R" and "E" mean nothing to an imputation
    // listing, nor "I", "C", "M" and "A" to one of retentions.
    orden->Clear();
    if (retenciones) {
        orden->AddItem(QStringLiteral("R;Fecha del Recibo"));
        orden->AddItem(QStringLiteral("E;Fecha del Certificado"));
    } else {
        for (const char *o : {"I;Imputación-Costos", "C;Costos-Imputación",
                              "M;Imputación-Area Negocio", "A;Area Negocio-Imputación"})
            orden->AddItem(QString::fromUtf8(o));
    }
    orden->setListIndex(0);
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             imputaciones  ? QStringLiteral("AC")
                             : retenciones ? QStringLiteral("RC")
                                           : QStringLiteral("CM"));
}

LN::Pedido FRMListadosNovedadesClientes::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) { return c.Texto(QLatin1String(nombre)); };
    const auto marcada = [&c](const char *nombre) { return c.Marcada(QLatin1String(nombre)); };
    LN::Pedido p;
    p.tipo = texto("COMTipo");
    p.detallado = marcada("CHKDetallado");
    p.orden = texto("COMOrden");
    // The account and cost ranges are read for imputations alone; for other kinds the request
    // keeps its initial values and whatever the disabled boxes still hold is ignored.
    if (p.tipo == QLatin1String("I")) {
        p.desdeCuenta = texto("TXTImputacion0");
        p.hastaCuenta = texto("TXTImputacion1");
        p.desdeCentro = texto("TXTCostos0");
        p.hastaCentro = texto("TXTCostos1");
    }
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.desdeCliente = texto("TXTCampo0");
    p.hastaCliente = texto("TXTCampo1");
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.sucursal = texto("COMSucursal");
    p.usuario = c.Control<ComboMultiColumna>(QStringLiteral("COMUsuario"))->currentText().trimmed();
    const auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
    p.codigos = CodigosMovimiento::Elegidos(*codigos);
    p.leyendaCodigos = RutinasDorsel::ArmoLeyendaCodigos(*codigos);
    const auto *retenciones = c.Control<ListaDeSeleccion>(QStringLiteral("LSTRetenciones"));
    // Both counts bound the loop, so neither the list nor the array is read past its end. Column 1
    // holds the code; with no line ticked the list of types stays empty and a retentions listing
    // finds nothing.
    for (int i = 0; i < retenciones->ListCount() && i < m_retenciones.Filas(); ++i)
        if (retenciones->Selected(i))
            p.retenciones << m_retenciones(i, 1);
    p.listaImputaciones = marcada("CHKListaImputaciones");
    // This option narrows the entries listed under the vouchers, so it counts only when those
    // entries are asked for.
    p.sinBalanceo = p.listaImputaciones && marcada("CHKSinBalanceo");
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    // Completing here lets Acepto write back what the listing will use: an upper customer typed as
    // "500" returns to the window as "500zzzz".
    p.Completo();
    return p;
}

void FRMListadosNovedadesClientes::Acepto()
{
    Corro([this](RegistroListado &r, const std::function<bool()> &cancelo) {
        // The completed ranges stay in the window, as the listing reads them.
        const LN::Pedido p = Pedido();
        Campos().Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(p.desdeCliente);
        Campos().Control<EditTexto>(QStringLiteral("TXTCampo1"))->setText(p.hastaCliente);
        if (p.tipo == QLatin1String("I"))
            for (const auto &[campo, valor] :
                 {std::pair{"TXTImputacion0", p.desdeCuenta},
                  std::pair{"TXTImputacion1", p.hastaCuenta},
                  std::pair{"TXTCostos0", p.desdeCentro}, std::pair{"TXTCostos1", p.hastaCentro}})
                Campos().Control<EditTexto>(QLatin1String(campo))->setText(valor);
        LN::Imprimo(r, p, cancelo);
    });
}
