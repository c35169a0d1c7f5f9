#include "FRMDocumentacionFacturas.h"

#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesOpciones.h"
#include "TablaDeCampos.h"

#include <QPushButton>

namespace {

const QString kFechas = QStringLiteral("Fecha de Emisión");
const QString kFacturas = QStringLiteral("Facturas");
const QString kClientesDoc = QStringLiteral("Número de Cliente");
const QString kCodigos = QStringLiteral("Códigos");

Campos::Campo par(const char *nombre, const char *etiqueta, Campos::Tipo tipo, const QString &marco,
                  bool alLado = false)
{
    Campos::Campo c{.nombre = QLatin1String(nombre),
                    .etiqueta = QString::fromUtf8(etiqueta),
                    .tipo = tipo,
                    .alLado = alLado,
                    .marco = marco};
    if (c.nombre.startsWith(QLatin1String("TXTInicial")))
        c.largo = 8;
    if (c.nombre.startsWith(QLatin1String("TXTCliente")))
        c.largo = 7;
    if (c.nombre == QLatin1String("TXTCuota"))
        c.mascara = QStringLiteral("#0");
    return c;
}

std::vector<Campos::Campo> camposDocumentacion()
{
    using Campos::Tipo;
    return {
        par("COMSucursal", "&Sucursal", Tipo::Combo, {}),
        par("CHKGenCta", "&Generar Cuenta Corriente", Tipo::Casilla, {}, true),
        par("OPTBaseFecha", "&Fecha Base de Cálculo", Tipo::Opciones, {}),
        par("TXTDesdeFecha", "&Desde", Tipo::Fecha, kFechas),
        par("TXTHastaFecha", "&Hasta", Tipo::Fecha, kFechas, true),
        par("TXTInicial0", "D&esde", Tipo::Texto, kFacturas),
        par("TXTInicial1", "H&asta", Tipo::Texto, kFacturas, true),
        par("TXTCuota", "C&uota para Impuestos", Tipo::Numero, {}),
        par("OPTComprobante", "&Moneda de Emisión", Tipo::Opciones, {}),
        par("COMCodCancelacion", "Ca&ncelación", Tipo::Combo, kCodigos),
        par("COMCodDocCta", "&Documento Cta.Cte.", Tipo::Combo, kCodigos),
        par("COMCodDoc", "D&ocumento", Tipo::Combo, kCodigos),
        par("TXTCliente0", "Desde", Tipo::Texto, kClientesDoc),
        par("TXTCliente1", "Hasta", Tipo::Texto, kClientesDoc, true),
    };
}

} // namespace

FRMDocumentacionFacturas::FRMDocumentacionFacturas(QWidget *padre)
    : VentanaEnLote(padre,
                    {.formulario = QStringLiteral("FRMDocumentacionFacturas"),
                     .titulo = DocumentacionFacturas::kTitulo,
                     .parte = QStringLiteral("Cliente"),
                     .rotuloParte = QStringLiteral("LBLCliente"),
                     .rotuloComprobante = QStringLiteral("LBLComprobante")},
                    camposDocumentacion())
{
    auto *base = Campos().Control<ListaOpciones>(QStringLiteral("OPTBaseFecha"));
    base->AddItem(QStringLiteral("Fecha Emisión"));
    base->AddItem(QStringLiteral("Vencimiento"));
    base->setListIndex(0);
    auto *moneda = Campos().Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    for (const char *m : {"Moneda Local", "Moneda Extranjera", "Moneda Factura "})
        moneda->AddItem(QLatin1String(m));
    moneda->setListIndex(0);
    for (const auto &[nombre, filtro] :
         {std::pair{"COMCodCancelacion", "RC"}, std::pair{"COMCodDocCta", "DC"},
          std::pair{"COMCodDoc", "DC"}}) {
        ComboMultiColumna &combo = CargoCodigos(nombre, QLatin1String(filtro));
        combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
    }
    CargoSucursal();
    PreparoFechas({"TXTDesdeFecha", "TXTHastaFecha"});
    CopioAlDobleClic("TXTInicial1", "TXTInicial0");
    for (const char *nombre : {"TXTInicial0", "TXTInicial1"}) {
        QLineEdit *campo = texto(QLatin1String(nombre));
        RutinasGenerales::AlDejarCampo(*campo, [campo] {
            campo->setText(campo->text().trimmed().rightJustified(8, QLatin1Char('0')).right(8));
        });
    }
    PreparoRango(QStringLiteral("C"), texto(QStringLiteral("TXTCliente0")),
                 texto(QStringLiteral("TXTCliente1")));
}

QLineEdit *FRMDocumentacionFacturas::texto(const QString &nombre) const
{
    return Campos().Control<EditTexto>(nombre);
}

void FRMDocumentacionFacturas::Acepto()
{
    const Campos::Tabla &c = Campos();
    const auto valor = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    DocumentacionFacturas::Pedido p;
    p.sucursal = valor("COMSucursal");
    p.generaCuenta = c.Valor(QStringLiteral("CHKGenCta")).toBool();
    p.baseEmision = c.Valor(QStringLiteral("OPTBaseFecha")).toInt() != 1;
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.facturaDesde = valor("TXTInicial0");
    p.facturaHasta = valor("TXTInicial1");
    p.cuotaImpuestos = int(c.Valor(QStringLiteral("TXTCuota")).toDouble());
    const int moneda = c.Valor(QStringLiteral("OPTComprobante")).toInt();
    p.moneda = moneda == 1   ? DocumentacionFacturas::Moneda::Extranjera
               : moneda == 2 ? DocumentacionFacturas::Moneda::Factura
                             : DocumentacionFacturas::Moneda::Local;
    p.codigoCancelacion = valor("COMCodCancelacion");
    p.codigoDocumentoCuenta = valor("COMCodDocCta");
    p.codigoDocumento = valor("COMCodDoc");
    p.clienteDesde = valor("TXTCliente0");
    p.clienteHasta = valor("TXTCliente1");
    using DocumentacionFacturas::Campo;
    static const std::pair<Campo, const char *> focos[] = {
        {Campo::HastaFecha, "TXTHastaFecha"}, {Campo::FacturaDesde, "TXTInicial0"},
        {Campo::FacturaHasta, "TXTInicial1"}, {Campo::Cancelacion, "COMCodCancelacion"},
        {Campo::Documento, "COMCodDoc"},      {Campo::DocumentoCuenta, "COMCodDocCta"},
        {Campo::Sucursal, "COMSucursal"}};
    if (Refuso(DocumentacionFacturas::Controlo(p), focos))
        return;
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        DocumentacionFacturas::Proceso(p, {muestra, cancelacionPedida});
    });
}
