/*
 * Puts together the window that issues credit invoices in a batch. A table of fields describes the
 * form and goes to the base window, after which the constructor fills the combos and sets the
 * starting values. Pedido() turns the controls into a plain request; Acepto() checks it, shows the
 * normalised numbers and starts the run through Corro. Generating and printing belong to Genero
 * and Emision, which are joined here only by callbacks.
 */
#include "FRMFacturasCredito.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ImpresionFacturasEmitidas.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"

namespace {

namespace GenFC = GeneracionFacturasCredito;

// Each frame text is given to both ends of a range, which is what groups them.
const QString kClientes = QStringLiteral("Número de Cliente");
const QString kFacturas = QStringLiteral("Facturas");
const QString kFechas = QStringLiteral("Fechas");
// The currency letters of "&Moneda de Origen", in the order of its entries.
const char *const kMonedas[] = {"L", "E", "X"};

// The length hangs on the start of the name: TXTCliente0 gets 7 and TXTInicial1 gets 8, while the
// rest keep the default of Campos::Campo. Renaming a field can therefore change its length with no
// error from the compiler.
Campos::Campo campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                    const QString &marco = {}, bool alLado = false)
{
    // Labels carry accents and are read as UTF-8; names are lookup keys and must stay plain ASCII.
    Campos::Campo c{.nombre = QLatin1String(nombre),
                    .etiqueta = QString::fromUtf8(etiqueta),
                    .tipo = tipo,
                    .alLado = alLado,
                    .marco = marco};
    if (c.nombre.startsWith(QLatin1String("TXTCliente")))
        c.largo = 7;
    if (c.nombre.startsWith(QLatin1String("TXTInicial")))
        c.largo = 8;
    return c;
}

// The constructor, Pedido() and Acepto() find the controls by these same strings, so a name
// changed here has to be changed there too.
std::vector<Campos::Campo> camposEmision()
{
    using Campos::Tipo;
    return {
        campo("TXTCliente0", "&Desde", Tipo::Texto, kClientes),
        campo("TXTCliente1", "&Hasta", Tipo::Texto, kClientes, true),
        campo("TXTInicial0", "&Desde", Tipo::Texto, kFacturas),
        campo("TXTInicial1", "&Hasta", Tipo::Texto, kFacturas, true),
        campo("TXTDesdeFecha", "&Desde", Tipo::Fecha, kFechas),
        campo("TXTHastaFecha", "&Hasta", Tipo::Fecha, kFechas, true),
        campo("CHKVencidas", "&Facturas Vencidas", Tipo::Casilla),
        campo("COMSucursal", "&Sucursal", Tipo::Combo),
        campo("COMCodDoc", "Código &Factura de Crédito", Tipo::Combo),
        campo("OPTComprobante", "&Moneda de Origen", Tipo::Opciones),
        campo("TXTFecEmision", "&Fecha de Emisión", Tipo::Fecha),
    };
}

} // namespace

FRMFacturasCredito::FRMFacturasCredito(QWidget *padre)
    : VentanaEnLote(padre,
                    {.formulario = QStringLiteral("FRMFacturasCredito"),
                     .titulo = GenFC::kTitulo,
                     .parte = QStringLiteral("Cliente"),
                     .rotuloParte = QStringLiteral("LBLCliente"),
                     .rotuloComprobante = QStringLiteral("LBLComprobante")},
                    camposEmision())
{
    auto *moneda = Campos().Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    // The position of an entry is what Pedido() reads, so "Extranjera", at 1, becomes "E" through
    // kMonedas.
    for (const char *m : {"Local", "Extranjera", "Según Factura "})
        moneda->AddItem(QString::fromUtf8(m));
    moneda->setListIndex(0);
    // Without a credit-invoice code of the general data the user chooses one: none is taken
    // for him.
    ComboMultiColumna &codigos = CargoCodigos("COMCodDoc", QStringLiteral("FR"));
    // The selection is cleared before the default is set; the other way round would wipe the
    // default.
    codigos.setListIndex(-1);
    if (!DatosGenerales.CodDoc.trimmed().isEmpty())
        codigos.setValor(DatosGenerales.CodDoc.trimmed());
    CargoSucursal();
    PreparoFechas({"TXTDesdeFecha", "TXTHastaFecha", "TXTFecEmision"});
    CopioAlDobleClic("TXTInicial1", "TXTInicial0");
    PreparoRango(QStringLiteral("C"), texto(QStringLiteral("TXTCliente0")),
                 texto(QStringLiteral("TXTCliente1")));
}

QLineEdit *FRMFacturasCredito::texto(const QString &nombre) const
{
    return Campos().Control<EditTexto>(nombre);
}

// Reads without checking. Texts are trimmed, so a box with only blanks counts as empty in
// Acepto(), and a value that doesn't convert to a date gives an invalid QDate.
GeneracionFacturasCredito::Pedido FRMFacturasCredito::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto valor = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    // The type needs its namespace because plain Pedido means this method inside the class.
    GenFC::Pedido p;
    p.clienteDesde = valor("TXTCliente0");
    p.clienteHasta = valor("TXTCliente1");
    p.numeroDesde = valor("TXTInicial0");
    p.numeroHasta = valor("TXTInicial1");
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.vencidas = c.Valor(QStringLiteral("CHKVencidas")).toBool();
    p.sucursal = valor("COMSucursal");
    p.codigo = valor("COMCodDoc");
    const int moneda = c.Valor(QStringLiteral("OPTComprobante")).toInt();
    // An index outside 0 to 2, such as -1, falls back to "L". A fourth entry would do the same
    // until both the array and the bound of 3 grow.
    p.moneda = QLatin1String(kMonedas[moneda >= 0 && moneda < 3 ? moneda : 0]);
    p.emision = c.Valor(QStringLiteral("TXTFecEmision")).toDate();
    return p;
}

// Either failed check returns with the focus on the missing field, before the boxes are rewritten
// or the run starts.
void FRMFacturasCredito::Acepto()
{
    GenFC::Pedido p = Pedido();
    if (p.codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Código de Factura de Crédito Erróneo"),
                         Dialogos::Icono::Exclamacion, windowTitle());
        Campos().Control(QStringLiteral("COMCodDoc"))->setFocus();
        return;
    }
    if (p.sucursal.isEmpty()) {
        Campos().Control(QStringLiteral("COMSucursal"))->setFocus();
        return;
    }
    // The numbers as the run reads them, so that the user sees the range that was taken.
    p = GenFC::Normalizado(p);
    Campos().setValor(QStringLiteral("TXTInicial0"), p.numeroDesde);
    Campos().setValor(QStringLiteral("TXTInicial1"), p.numeroHasta);
    // The lambda borrows p by reference, so it is valid only while Acepto() is running.
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        // One Emision, built from the normalised request, serves the whole run and outlives the
        // callback that refers to it.
        ImpresionFacturasEmitidas::Emision emision(p);
        GenFC::Genero(p, {.enProceso = muestra,
                          .cancelacionPedida = cancelacionPedida,
                          .imprimo = [&emision](const GenFC::Comprobante &comprobante) {
                              return emision.Imprimo(comprobante);
                          }});
    });
}
