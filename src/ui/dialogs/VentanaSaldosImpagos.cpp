/*
 * Sets up the window that issues credit and debit notes for unpaid balances and turns its fields
 * into a checked request. The constructor fills the boxes, then sets the defaults that depend on
 * others: the note codes follow the chosen currency and the rate follows the closing date.
 * Afterwards a signal from the option list and an event filter on the date box keep both in step.
 * PedidoControlado reads the fields and answers a request only when SaldosImpagos::Controlo
 * refuses none of the listed fields.
 */
#include "VentanaSaldosImpagos.h"

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "TablaDeCampos.h"

#include <QEvent>

namespace {

// Both parts of the range share one `marco` text, and so do both note codes; `parte` completes the
// range's caption, so "Cliente" gives "Número de Cliente". The names are looked up as strings
// throughout the class, so a renamed field must be changed there too.
std::vector<Campos::Campo> camposSaldos(const QString &parte, std::vector<Campos::Campo> propios)
{
    const QString rango = QStringLiteral("Número de ") + parte;
    const QString codigos = QStringLiteral("Códigos de Movimiento");
    std::vector<Campos::Campo> c = {
        {.nombre = QStringLiteral("TXTCliente0"),
         .etiqueta = QStringLiteral("&Desde"),
         .largo = 20,
         .marco = rango},
        {.nombre = QStringLiteral("TXTCliente1"),
         .etiqueta = QStringLiteral("&Hasta"),
         .largo = 20,
         .alLado = true,
         .marco = rango},
        {.nombre = QStringLiteral("OPTComprobante"),
         .etiqueta = QStringLiteral("&Diferencia de Cambio"),
         .tipo = Campos::Tipo::Opciones,
         .letras = QStringLiteral("12")},
        {.nombre = QStringLiteral("COMCodigo0"),
         .etiqueta = QStringLiteral("&Nota Crédito"),
         .tipo = Campos::Tipo::Combo,
         .marco = codigos},
        {.nombre = QStringLiteral("COMCodigo1"),
         .etiqueta = QStringLiteral("Nota &Débito"),
         .tipo = Campos::Tipo::Combo,
         .marco = codigos},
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
    };
    // The side's own fields go after the common ones, in the order given. They are moved, which is
    // harmless to the caller because `propios` is a parameter by value.
    for (Campos::Campo &p : propios)
        c.push_back(std::move(p));
    return c;
}

} // namespace

VentanaSaldosImpagos::VentanaSaldosImpagos(QWidget *padre, const LadoSaldos &lado,
                                           std::vector<Campos::Campo> propios)
    : VentanaEnLote(padre,
                    {.formulario = lado.formulario,
                     .titulo = SaldosImpagos::kTitulo,
                     .parte = lado.parte,
                     .rotuloParte = QStringLiteral("LABEL3"),
                     .rotuloComprobante = QStringLiteral("LABEL2")},
                    camposSaldos(lado.parte, std::move(propios))),
      m_codigos(lado.codigos)
{
    // Before `::` the compiler looks only for namespaces and types, so `Campos::Tabla` still names
    // the namespace although the method Campos() hides it elsewhere.
    Campos::Tabla &c = Campos();
    auto *modo = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    modo->AddItem(QStringLiteral("En Moneda Local"));
    modo->AddItem(QStringLiteral("En Moneda Extranjera"));
    // The option must be chosen and both code boxes loaded before CodigosDelModo, which reads the
    // one and sets the others.
    modo->setListIndex(0);
    CargoCodigos("COMCodigo0", lado.filtroNC);
    CargoCodigos("COMCodigo1", lado.filtroND);
    CargoSucursal();
    CodigosDelModo();
    // The date goes in before LeoCotizacion, which looks up the rate of whatever date the box
    // holds.
    c.Control<EditFecha>(QStringLiteral("TXTHFI"))->setValor(QDate::currentDate());
    LeoCotizacion();

    // Connected after the defaults are in place, so filling the list above does not run
    // CodigosDelModo through this signal.
    connect(modo, &ListaOpciones::Cambio, this, [this] { CodigosDelModo(); });
    c.Control(QStringLiteral("TXTHFI"))->installEventFilter(this);
    PreparoRango(lado.tipo, parte(0), parte(1));
}

// `i` is 0 for the lower end of the range and 1 for the upper; it becomes the last character of
// the field's name.
QLineEdit *VentanaSaldosImpagos::parte(int i) const
{
    return Campos().Control<EditTexto>(QStringLiteral("TXTCliente") + QString::number(i));
}

void VentanaSaldosImpagos::CodigosDelModo()
{
    const int modo = Campos().Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex();
    // Index 1, "En Moneda Extranjera", takes the second pair; index 0, or no choice at all, takes
    // the first. A code typed before is replaced.
    const auto &[nc, nd] = m_codigos[modo == 1 ? 1 : 0];
    for (const auto &[campo, codigo] : {std::pair{"COMCodigo0", nc}, std::pair{"COMCodigo1", nd}})
        if (!codigo.trimmed().isEmpty())
            Campos().Control<ComboMultiColumna>(QLatin1String(campo))->setValor(codigo.trimmed());
}

// The rate is read again each time the date loses the focus, and it replaces a rate typed by hand.
// Without a valid date it becomes 0.
void VentanaSaldosImpagos::LeoCotizacion()
{
    const QDate fecha = Campos().Valor(QStringLiteral("TXTHFI")).toDate();
    Campos().setValor(QStringLiteral("TXTCotizacion"),
                      fecha.isValid() ? SaldosImpagos::CotizacionAl(fecha) : 0.0);
}

bool VentanaSaldosImpagos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Campos().Control(QStringLiteral("TXTHFI")) && evento->type() == QEvent::FocusOut)
        LeoCotizacion();
    // The event is only observed: it goes on to the base, so the date box still gets its own loss
    // of focus.
    return QDialog::eventFilter(objeto, evento);
}

// Texts are trimmed before the check, so a box with only spaces counts as empty. `clientes` tells
// the check which side is asking.
std::optional<SaldosImpagos::Pedido> VentanaSaldosImpagos::PedidoControlado(bool clientes) const
{
    const Campos::Tabla &c = Campos();
    SaldosImpagos::Pedido pedido;
    pedido.desde = parte(0)->text().trimmed();
    pedido.hasta = parte(1)->text().trimmed();
    // The list counts from 0 and the request from "1": index 1 gives "2", and anything else gives
    // "1".
    pedido.modo = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"))->ListIndex() == 1
                      ? QStringLiteral("2")
                      : QStringLiteral("1");
    pedido.codigoNC = c.Valor(QStringLiteral("COMCodigo0")).toString().trimmed();
    pedido.codigoND = c.Valor(QStringLiteral("COMCodigo1")).toString().trimmed();
    pedido.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    pedido.fechaCierre = c.Valor(QStringLiteral("TXTHFI")).toDate();
    pedido.cotizacion = c.Valor(QStringLiteral("TXTCotizacion")).toDouble();
    using SaldosImpagos::Campo;
    // Refuso recognises only the fields listed here; an answer of Controlo without a pair passes
    // as accepted. A field that the check may newly refuse therefore needs its pair.
    static const std::pair<Campo, const char *> focos[] = {{Campo::Fecha, "TXTHFI"},
                                                           {Campo::Cotizacion, "TXTCotizacion"},
                                                           {Campo::CodigoNC, "COMCodigo0"},
                                                           {Campo::CodigoND, "COMCodigo1"},
                                                           {Campo::Sucursal, "COMSucursal"}};
    if (Refuso(SaldosImpagos::Controlo(pedido, clientes), focos))
        return std::nullopt;
    return pedido;
}
