#include "FRMNCNDAjustesSaldosCltes.h"

#include "DatosGenerales.h"
#include "EditTexto.h"
#include "TablaDeCampos.h"

namespace {

const QString kNumeroDeCliente = QStringLiteral("Número de Cliente");

QString mascaraImporte()
{
    return QStringLiteral("###########0.") +
           QString(std::max<int>(DatosGenerales.DecimalImporte, 0), QLatin1Char('0'));
}

} // namespace

FRMNCNDAjustesSaldosCltes::FRMNCNDAjustesSaldosCltes(QWidget *padre)
    : VentanaEnLote(padre,
                    {.formulario = QStringLiteral("FRMNCNDAjustesSaldosCltes"),
                     .titulo = AjustesSaldos::kTitulo,
                     .parte = QStringLiteral("Cliente"),
                     .rotuloParte = QStringLiteral("LABEL3"),
                     .rotuloComprobante = QStringLiteral("LABEL2")},
                    {
                        {.nombre = QStringLiteral("TXTCliente0"),
                         .etiqueta = QStringLiteral("&Desde"),
                         .largo = 7,
                         .marco = kNumeroDeCliente},
                        {.nombre = QStringLiteral("TXTCliente1"),
                         .etiqueta = QStringLiteral("&Hasta"),
                         .largo = 7,
                         .alLado = true,
                         .marco = kNumeroDeCliente},
                        {.nombre = QStringLiteral("COMCodigo0"),
                         .etiqueta = QStringLiteral("Ajuste en Negativo (&Nota de Crédito)"),
                         .tipo = Campos::Tipo::Combo},
                        {.nombre = QStringLiteral("COMCodigo1"),
                         .etiqueta = QStringLiteral("Ajuste en Positivo (Nota de &Débito)"),
                         .tipo = Campos::Tipo::Combo},
                        {.nombre = QStringLiteral("COMSucursal"),
                         .etiqueta = QStringLiteral("&Sucursal de Emisión"),
                         .tipo = Campos::Tipo::Combo},
                        {.nombre = QStringLiteral("TXTDifML"),
                         .etiqueta = QStringLiteral("&Hasta Saldo en Moneda Local (+ - )"),
                         .tipo = Campos::Tipo::Moneda,
                         .mascara = mascaraImporte()},
                        {.nombre = QStringLiteral("TXTDifME"),
                         .etiqueta = QStringLiteral("&Hasta Saldo en Moneda Extranjera (+ - )"),
                         .tipo = Campos::Tipo::Moneda,
                         .mascara = QStringLiteral("###########0.00")},
                    })
{
    CargoCodigos("COMCodigo0", QStringLiteral("NCASC"));
    CargoCodigos("COMCodigo1", QStringLiteral("NDASC"));
    CargoSucursal();
    PreparoRango(QStringLiteral("C"), cliente(0), cliente(1));
}

QLineEdit *FRMNCNDAjustesSaldosCltes::cliente(int i) const
{
    return Campos().Control<EditTexto>(QStringLiteral("TXTCliente") + QString::number(i));
}

void FRMNCNDAjustesSaldosCltes::Acepto()
{
    const Campos::Tabla &c = Campos();
    const AjustesSaldos::Pedido pedido{
        .clienteDesde = cliente(0)->text().trimmed(),
        .clienteHasta = cliente(1)->text().trimmed(),
        .toleranciaML = c.Valor(QStringLiteral("TXTDifML")).toDouble(),
        .toleranciaME = c.Valor(QStringLiteral("TXTDifME")).toDouble(),
        .codigoNC = c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed(),
        .codigoND = c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed(),
        .sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed()};
    using AjustesSaldos::Campo;
    static const std::pair<Campo, const char *> focos[] = {{Campo::DifML, "TXTDifML"},
                                                           {Campo::DifME, "TXTDifME"},
                                                           {Campo::CodigoNC, "COMCodigo0"},
                                                           {Campo::CodigoND, "COMCodigo1"},
                                                           {Campo::Sucursal, "COMSucursal"}};
    if (Refuso(AjustesSaldos::Controlo(pedido), focos))
        return;
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        AjustesSaldos::Proceso(pedido, {muestra, cancelacionPedida});
    });
}
