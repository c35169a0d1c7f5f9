#include "FRMNCNDSaldosImpPro.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"

#include <QCheckBox>

namespace {

const QString kProveedoresSaldos = QStringLiteral("Número de Proveedor");
const QString kCodigosSaldos = QStringLiteral("Códigos de Movimiento");
const QString kOpcionesSaldos = QStringLiteral("Opciones");

} // namespace

FRMNCNDSaldosImpPro::FRMNCNDSaldosImpPro(QWidget *padre)
    : VentanaEnLote(padre,
                    {.formulario = QStringLiteral("FRMNCNDSaldosImpPro"),
                     .titulo = NotasSaldosImpagos::kTitulo,
                     .parte = QStringLiteral("Proveedor"),
                     .rotuloParte = QStringLiteral("LABEL3"),
                     .rotuloComprobante = QStringLiteral("LABEL2")},
                    {
                        {.nombre = QStringLiteral("TXTCliente0"),
                         .etiqueta = QStringLiteral("&Desde"),
                         .largo = 20,
                         .marco = kProveedoresSaldos},
                        {.nombre = QStringLiteral("TXTCliente1"),
                         .etiqueta = QStringLiteral("&Hasta"),
                         .largo = 20,
                         .alLado = true,
                         .marco = kProveedoresSaldos},
                        {.nombre = QStringLiteral("OPTComprobante"),
                         .etiqueta = QStringLiteral("&Diferencia de Cambio"),
                         .tipo = Campos::Tipo::Opciones,
                         .letras = QStringLiteral("12")},
                        {.nombre = QStringLiteral("COMCodigo0"),
                         .etiqueta = QStringLiteral("&Nota Crédito"),
                         .tipo = Campos::Tipo::Combo,
                         .marco = kCodigosSaldos},
                        {.nombre = QStringLiteral("COMCodigo1"),
                         .etiqueta = QStringLiteral("Nota &Débito"),
                         .tipo = Campos::Tipo::Combo,
                         .marco = kCodigosSaldos},
                        {.nombre = QStringLiteral("COMSucursal"),
                         .etiqueta = QStringLiteral("&Sucursal"),
                         .tipo = Campos::Tipo::Combo},
                        {.nombre = QStringLiteral("TXTHFI"),
                         .etiqueta = QStringLiteral("&Fecha de Cierre"),
                         .tipo = Campos::Tipo::Fecha},
                        {.nombre = QStringLiteral("TXTCotizacion"),
                         .etiqueta = QStringLiteral("Coti&zación"),
                         .tipo = Campos::Tipo::Moneda,
                         .mascara = QStringLiteral("#######0.0000")},
                        {.nombre = QStringLiteral("CHKListar"),
                         .etiqueta = QStringLiteral("&Listar"),
                         .tipo = Campos::Tipo::Casilla,
                         .marco = kOpcionesSaldos},
                        {.nombre = QStringLiteral("CHKGenerarCtaCte"),
                         .etiqueta = QStringLiteral("&Generar Cuenta Corriente"),
                         .tipo = Campos::Tipo::Casilla,
                         .marco = kOpcionesSaldos},
                    })
{
    Campos::Tabla &c = Campos();
    auto *modo = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    modo->AddItem(QStringLiteral("En Moneda Local"));
    modo->AddItem(QStringLiteral("En Moneda Extranjera"));
    modo->setListIndex(0);
    CargoCodigos("COMCodigo0", QStringLiteral("NCSIP"));
    CargoCodigos("COMCodigo1", QStringLiteral("NDSIP"));
    CargoSucursal();
    CodigosDelModo();
    c.Control<EditFecha>(QStringLiteral("TXTHFI"))->setValor(QDate::currentDate());
    c.Control<QCheckBox>(QStringLiteral("CHKListar"))->setChecked(true);
    c.Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->setChecked(false);
    LeoCotizacion();

    connect(modo, &ListaOpciones::Cambio, this, [this] { CodigosDelModo(); });
    c.Control(QStringLiteral("TXTHFI"))->installEventFilter(this);
    PreparoRango(QStringLiteral("P"), proveedor(0), proveedor(1));
}

QLineEdit *FRMNCNDSaldosImpPro::proveedor(int i) const
{
    return Campos().Control<EditTexto>(QStringLiteral("TXTCliente") + QString::number(i));
}

void FRMNCNDSaldosImpPro::CodigosDelModo()
{
    // The general data's exchange-difference notes of the suppliers' vouchers of that currency.
    const bool extranjeros =
        Campos().Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex() == 0;
    const QString nc = extranjeros ? DatosGenerales.NCOLocal : DatosGenerales.NCOExt;
    const QString nd = extranjeros ? DatosGenerales.NDOLocal : DatosGenerales.NDOExt;
    for (const auto &[campo, codigo] : {std::pair{"COMCodigo0", nc}, std::pair{"COMCodigo1", nd}})
        if (!codigo.trimmed().isEmpty())
            Campos().Control<ComboMultiColumna>(QLatin1String(campo))->setValor(codigo.trimmed());
}

void FRMNCNDSaldosImpPro::LeoCotizacion()
{
    const QDate fecha = Campos().Valor(QStringLiteral("TXTHFI")).toDate();
    Campos().setValor(QStringLiteral("TXTCotizacion"),
                      fecha.isValid() ? NotasSaldosImpagos::CotizacionAl(fecha) : 0.0);
}

bool FRMNCNDSaldosImpPro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Campos().Control(QStringLiteral("TXTHFI")) && evento->type() == QEvent::FocusOut)
        LeoCotizacion();
    return QDialog::eventFilter(objeto, evento);
}

void FRMNCNDSaldosImpPro::Acepto()
{
    const Campos::Tabla &c = Campos();
    NotasSaldosImpagos::Pedido pedido;
    pedido.desde = proveedor(0)->text().trimmed();
    pedido.hasta = proveedor(1)->text().trimmed();
    pedido.modo = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex() == 1
                      ? QStringLiteral("2")
                      : QStringLiteral("1");
    pedido.codigoNC = c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed();
    pedido.codigoND = c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed();
    pedido.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    pedido.fechaCierre = c.Valor(QStringLiteral("TXTHFI")).toDate();
    pedido.cotizacion = c.Valor(QStringLiteral("TXTCotizacion")).toDouble();
    pedido.generoCuentaCorriente =
        c.Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->isChecked();
    using NotasSaldosImpagos::Campo;
    static const std::pair<Campo, const char *> focos[] = {{Campo::Fecha, "TXTHFI"},
                                                           {Campo::Cotizacion, "TXTCotizacion"},
                                                           {Campo::CodigoNC, "COMCodigo0"},
                                                           {Campo::CodigoND, "COMCodigo1"},
                                                           {Campo::Sucursal, "COMSucursal"}};
    if (Refuso(NotasSaldosImpagos::Controlo(pedido), focos))
        return;
    const bool listo = c.Control<QCheckBox>(QStringLiteral("CHKListar"))->isChecked();
    RegistroListado r;
    if (listo) {
        CodigoConsulta = QStringLiteral("PIE");
        FRMSalida::Muestro(this);
        if (CodigoConsulta != QLatin1String("ACEPTAR"))
            return;
        r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
    }
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        NotasSaldosImpagos::Proceso(pedido, listo ? &r : nullptr, {muestra, cancelacionPedida});
    });
}
