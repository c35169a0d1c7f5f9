/*
 * Reads and checks the header of a sales voucher and leaves in its Comprobante what the items
 * stage needs. Acepto drives the work: customer, movement code, date, branch, then order, delivery
 * note and applied voucher, ending in HabilitoItems at the counter and in PreparoComprobante
 * elsewhere. The order matters, because later readings overwrite header fields filled by earlier
 * ones. A refusal inside Acepto goes through rechazo, which names the control to focus. For an
 * electronic branch the numbering settings in the global DatosGenerales change until
 * RestauroNumeracion puts them back.
 */
#include "CabeceraFacturacion.h"

#include "CajaDeTexto.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresoraFiscal.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

// The message literals carry accents in UTF-8, which a Latin-1 conversion would turn into two
// characters each.
QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

constexpr auto kError = Dialogos::Icono::Critico;
constexpr auto kInformacion = Dialogos::Icono::Informacion;

// A number typed in the header completed with zeros on the left to its width; an empty box
// stays empty.
QString completo(const QString &texto, int ancho)
{
    // With a width of 4, "12" becomes "0012"; a text already longer than the width is left uncut.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(ancho, QLatin1Char('0'));
}

// Both parts must be blank: a branch typed without a number does not count as empty here.
bool vacio(const QString &sucursal, const QString &numero)
{
    return sucursal.trimmed().isEmpty() && numero.trimmed().isEmpty();
}

// A date of 1 January 1900 or earlier counts as no date, as does an invalid one, so the expiry
// checks that use this skip it.
bool valida(const QDate &fecha)
{
    return fecha.isValid() && fecha > QDate(1900, 1, 1);
}

} // namespace

CabeceraFacturacion::CabeceraFacturacion(Comprobante &comprobante, Servicios servicios)
    : m_comprobante(comprobante), m_servicios(std::move(servicios))
{
    // The records need their connection before the first Leer, so all five get it at once here.
    for (RegistroBase *r : std::initializer_list<RegistroBase *>{
             &m_clientes, &m_vendedor, &m_pedido, &m_aplicado, &m_cabezaAplicada})
        r->setConexionActiva(Gestion());
}

void CabeceraFacturacion::aviso(const char *texto, Dialogos::Icono icono) const
{
    Dialogos::MsgBox(U(texto), icono, Titulo(m_comprobante.variante));
}

bool CabeceraFacturacion::mostrador() const
{
    return m_comprobante.variante == Variante::Mostrador;
}

// Clears `procesando` before returning, otherwise the guard at the top of Acepto would turn away
// every later attempt. Each refusal after that guard has to leave through here.
Resultado CabeceraFacturacion::rechazo(const char *foco)
{
    m_comprobante.procesando = false;
    return {false, QString::fromLatin1(foco)};
}

// Called after LeoCliente in Acepto, so that what the movement code fixes wins over what the
// customer brings.
bool CabeceraFacturacion::LeoCodigoMovimiento(Cabecera &c)
{
    CodigoMovimiento leido;
    // The namespace is spelled out because this member hides the free function of the same name.
    // Reading into a local leaves the voucher's current code untouched when the read fails.
    if (!SesionFacturacion::LeoCodigoMovimiento(c.codigo, leido))
        return false;
    m_comprobante.codigo = leido;
    // A code with a sales condition of two or more characters imposes it on the header; Acepto
    // later locks the combo under the same test.
    if (leido.condicionVenta.size() > 1)
        c.condicion = leido.condicionVenta;
    // Only "L" or "E" pins the origin currency. With any other value the header starts at "L" and
    // monedaOrigenLibre stays true, which lets Acepto switch an export voucher of letter "E" to
    // "E".
    const bool fija =
        leido.monedaOrigen == QLatin1String("L") || leido.monedaOrigen == QLatin1String("E");
    c.monedaOrigen = fija ? leido.monedaOrigen : QStringLiteral("L");
    c.monedaOrigenLibre = !fija;
    QString caracter18;
    QString funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("I08"), caracter18, m_letras, m_tasas, false,
                               funcion);
    return true;
}

// The limit comes from whatever record m_clientes holds, so the customer of the current account
// must be loaded there before the call.
bool CabeceraFacturacion::leoCredito(const QString &cliente)
{
    m_cliente.limiteCredito = m_clientes.IMPCREDITO();
    QDate hoy = QDate::currentDate();
    // The balances are zeroed first so that nothing of a customer read earlier remains in them.
    m_cliente.saldoML = m_cliente.saldoME = m_cliente.valoresML = m_cliente.valoresME = 0;
    RutinasDorsel::CalculoSaldosCredito(cliente, m_cliente.limiteCredito, DatosGenerales.Credito,
                                        m_cliente.saldoML, m_cliente.saldoME, hoy,
                                        m_cliente.valoresML, m_cliente.valoresME);
    // The factor is applied after the balances are worked out, so that calculation is handed the
    // limit without it. With a MontoCred of 1.2, a limit of 1000 ends as 1200.
    m_cliente.limiteCredito =
        RutinasGenerales::RedondeoImportes(m_cliente.limiteCredito * DatosGenerales.MontoCred);
    return true;
}

// With `conCodigo` the customer's own movement code replaces the one in the header; with `leido`
// the search is skipped because m_clientes already holds the record. Each call overwrites the
// header's terms, seller, transport and first discount with the customer's. The global Encontrado
// stays false until everything, the current account included, has been read.
bool CabeceraFacturacion::LeoCliente(Cabecera &c, bool conCodigo, bool leido)
{
    Encontrado = false;
    // The search works on a local copy, so a failed one leaves the customer code as it was typed.
    QString codigo = c.cliente;
    if (!leido && !RutinasDorsel::BuscoCodigoEntidad(m_clientes, codigo, true))
        return false;
    c.cliente = codigo;
    ClsClientes &k = m_clientes;
    c.nombreCliente = k.RAZONSOC().trimmed();
    m_cliente.impuesto = k.IMPUESTO().left(2);
    // The callback runs before the terms below are copied, so the customer's terms win over any
    // value it puts in the same fields.
    if (conCodigo && !k.CODFACT().trimmed().isEmpty()) {
        c.codigo = k.CODFACT().trimmed();
        if (alCambiarCodigo)
            alCambiarCodigo(c);
    }

    c.condicion = k.CONDVTA().trimmed();
    c.transporte = k.TRANSPORTE().trimmed();
    c.vendedor = k.Vendedor().trimmed();
    c.bonif1 = k.DESCUENTO();
    c.lugarEntrega = k.DOMENTREGA().trimmed();
    c.tipoExportacion = k.TIPOEXPORTACION().trimmed();
    c.incoterms = k.INCOTERMS().trimmed();
    m_cliente.monedaEmision = k.MonEmision().trimmed();
    // "O" follows the origin currency the header has at this moment, "E" gives "E", and any other
    // value, blank included, gives "L".
    c.monedaImpresion = m_cliente.monedaEmision == QLatin1String("O")   ? c.monedaOrigen
                        : m_cliente.monedaEmision == QLatin1String("E") ? QStringLiteral("E")
                                                                        : QStringLiteral("L");
    if (DatosGenerales.NMOD == QLatin1String("SKEW"))
        c.bonif2 = RutinasGenerales::ConviertoNumeroPunto(k.AUXILIAR1());
    if (DatosGenerales.NMOD == QLatin1String("MEGO"))
        c.lugParami = k.TELEFONOS().trimmed();

    QString funcion;
    // The key is "C" plus the first two characters of the customer's tax code, so "01" looks up
    // "C01". The voucher letter comes back in m_cliente.letra, and later steps decide on classes
    // and formats by it.
    RutinasSarvel::LeoImpuesto(QStringLiteral("C") + m_cliente.impuesto, m_cliente.letra, m_letras,
                               m_tasas, true, funcion);
    m_cliente.condicionIvaAfip = En(funcion, 16, 2);
    // Set after LeoImpuesto, which is handed the same table. The record holds percentages and the
    // table fractions: 3 becomes 0.03, while a release of 50 is stored as -0.5 so that it
    // subtracts. The zero test avoids a negative zero.
    m_tasas[2][4] = k.PERCEPIVA() / 100.0;
    m_tasas[2][2] = k.IVALIBERAD() == 0 ? 0 : -(k.IVALIBERAD() / 100.0);
    m_tasas[2][5] = 0;
    c.letraMostrada = m_cliente.letra;

    // A customer without a current account number is its own account, under its own number. From
    // here on `cuenta` may therefore differ from c.cliente.
    const QString cuenta = k.NUMCTACTE().trimmed();
    m_cliente.cuenta = cuenta.isEmpty() ? k.NUMERO().trimmed() : cuenta;
    m_cliente.razonSocial = k.RAZONSOC().trimmed();
    m_cliente.direccion = k.DIRECCION().trimmed();
    m_cliente.localidad = k.LOCALIDAD().trimmed();
    m_cliente.codPostal = k.CODPOSTAL().trimmed();
    m_cliente.cuit = k.Cuit().trimmed();
    m_cliente.ingresosBrutos = k.IGRBRT().trimmed();
    m_cliente.provincia = k.PROVINCIA().trimmed();
    m_cliente.direccionEntrega = k.DIREENT().trimmed();
    m_cliente.localidadEntrega = k.LOCENT().trimmed();
    m_cliente.codPostalEntrega = k.CPOENT().trimmed();
    m_cliente.provinciaEntrega = k.PROENT().trimmed();
    m_cliente.paisEntrega = k.PAISENT().trimmed();
    c.paisEntrega = m_cliente.paisEntrega;
    m_cliente.agenteRetencion = k.AGENTERET().trimmed();
    m_cliente.provinciaPais =
        DatosGenerales.PAIS == QLatin1String("Z") ? m_cliente.provincia : QString();
    m_cliente.calculoPercepciones = k.CALCPIBPR().trimmed();
    m_cliente.inhabilitado = k.FECINHAB();
    m_cliente.vencimientoIva = k.FECVTOIVA();
    m_cliente.auxiliar4 = k.AUXILIAR4().trimmed();
    // These six are the customer's own; LeoPedido replaces them with those of the order when one
    // is given.
    if (DatosGenerales.NMOD == QLatin1String("KURV"))
        m_cliente.bonificaciones = {k.KURVELBON01(), k.KURVELBON02(), k.KURVELBON03(),
                                    k.KURVELBON04(), k.KURVELBON05(), k.KURVELBON06()};

    // Tested after the fields are copied, so a customer refused here has already filled the
    // header.
    if (k.Facturable().trimmed() != QLatin1String("S")) {
        aviso("Cliente No Facturable", kError);
        Encontrado = false;
        return false;
    }
    // Read while m_clientes still holds the customer typed, since the account's record may take
    // its place below.
    m_cliente.email = k.LeerEmail(QStringLiteral("CO"));
    m_cliente.emailFE = k.LeerEmail(QStringLiteral("FE"));

    // When the customer is its own account the record loaded is already the right one, and no
    // second read is needed.
    if (c.cliente.trimmed() == m_cliente.cuenta) {
        leoCredito(m_cliente.cuenta);
        Encontrado = true;
        return true;
    }
    // The same record object is loaded with the account's customer so that leoCredito finds that
    // customer's limit. Both ways out load the customer typed again; copioDocumento, for one,
    // later asks m_clientes for CONFENT.
    if (!m_clientes.Leer(m_cliente.cuenta, false)) {
        aviso("Cliente de Cuenta Corriente Inexistente", kError);
        Encontrado = false;
        m_clientes.Leer(c.cliente, false);
        return false;
    }
    leoCredito(m_cliente.cuenta);
    // The record holds the customer typed again, for whatever reads it after.
    m_clientes.Leer(c.cliente, false);
    Encontrado = true;
    return true;
}

// Unpacks the condition from a table entry where each datum has a fixed position. m_condicion is
// emptied first, so a code without an entry leaves the defaults and not the previous condition.
void CabeceraFacturacion::LeoCondicionVenta(const QString &codigo)
{
    m_condicion = {};
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + codigo.trimmed());
    if (f.trimmed().isEmpty())
        return;
    // Anything other than "S", a blank included, becomes "N", so callers can compare against a
    // single value.
    const auto marca = [&f](int posicion) {
        const QString m = En(f, posicion);
        return m == QLatin1String("S") ? m : QStringLiteral("N");
    };
    m_condicion.nombre = En(f, 1, 30).trimmed();
    m_condicion.saldoCero = marca(31);
    m_condicion.ingresaFormaPago = marca(32);
    m_condicion.documento = En(f, 33);
    m_condicion.noControlaCredito = marca(36);
    m_condicion.vencimientoBaseCuotas = marca(37);
    // The three alternatives are 8 characters apart: days of 3 characters at 46, 54 and 62, each
    // followed by a discount of 5 characters at 49, 57 and 65.
    for (int i = 0; i < 3; ++i) {
        m_condicion.diasAlternativos[std::size_t(i)] =
            RutinasGenerales::ConviertoNumeroPunto(En(f, 46 + 8 * i, 3));
        m_condicion.descuentosAlternativos[std::size_t(i)] =
            RutinasGenerales::ConviertoNumeroPunto(En(f, 49 + 8 * i, 5));
    }
    // With vencimientoBaseCuotas at "S" the instalments are not consulted and the days stay at 0.
    m_condicion.diasMaximoCuotas = m_condicion.vencimientoBaseCuotas == QLatin1String("S")
                                       ? 0
                                       : RutinasDorsel::MaximoDiasCuotas(codigo.trimmed());
}

// Adds the longest instalment to the issue date: 10 March with 30 days falls due on 9 April. When
// vencimientoBaseCuotas is "S" or the issue date is invalid, the due date already in the header
// stays. The condition itself is read again in every case.
void CabeceraFacturacion::CambioCondicion(Cabecera &c)
{
    LeoCondicionVenta(c.condicion);
    if (m_condicion.vencimientoBaseCuotas != QLatin1String("S") && c.fechaEmision.isValid())
        c.fechaVencimiento = c.fechaEmision.addDays(m_condicion.diasMaximoCuotas);
}

// Only the QOTU setting takes a commission from the seller; a seller that is not found gives 0, so
// the previous one's does not remain.
void CabeceraFacturacion::CambioVendedor(Cabecera &c)
{
    if (DatosGenerales.NMOD != QLatin1String("QOTU"))
        return;
    c.comision = m_vendedor.Leer(c.vendedor, false) ? m_vendedor.GRUPO1() : 0;
}

// On success the rate of that date replaces the one in the header. It must therefore run before
// LeoPedido and LeoAplicacion, which may bring the rate of their own document.
bool CabeceraFacturacion::VerificoFecha(Cabecera &c)
{
    if (!RutinasDorsel::ControloFechaEmision(c.fechaEmision, true, false, false, true, true))
        return false;
    c.cotizacion = RutinasSarvel::PrimeraCotizacionFecha(c.fechaEmision);
    return true;
}

// Leaves the document loaded in m_pedido for copioDocumento to read, and its state in `estado`.
// The two messages come from the caller, because orders, quotations and delivery notes all pass
// through here. The number is looked up together with the customer typed in the header.
bool CabeceraFacturacion::leoDocumento(Cabecera &c, const QString &tipo, const QString &sucursal,
                                       const QString &numero, const char *inexistente,
                                       const char *anulado, EstadoDocumento &estado)
{
    if (!m_pedido.Leer(tipo, c.cliente.trimmed(), sucursal + numero, false)) {
        aviso(inexistente, kError);
        return false;
    }
    if (!m_pedido.USRANULACION().trimmed().isEmpty()) {
        aviso(anulado, kInformacion);
        return false;
    }
    // Only type "E" expires. One valid until the working date itself can still be used, and one
    // without a date does not expire.
    if (tipo == QLatin1String("E") && valida(m_pedido.FECRECEP()) &&
        m_pedido.FECRECEP() < DatosGenerales.FechaTrabajo) {
        aviso("Presupuesto vencido, NO se puede Facturar.", kError);
        return false;
    }
    QString marca33, funcion;
    estado.codigo = m_pedido.ESTADO().trimmed();
    RutinasSarvel::LeoEstadoPedido(estado.codigo, estado.nombre, estado.factura, estado.remite,
                                   marca33, estado.depura, true, funcion);
    // The answer is the global Encontrado as it stands after the state is looked up; no message is
    // shown at this point.
    return Encontrado;
}

// Builds the refusal with the current state and the menu path where the document can be approved.
// `permiso` is the verb that completes "no permite", such as "facturarlo".
void CabeceraFacturacion::noAprobado(const char *texto, const QString &tipo,
                                     const EstadoDocumento &estado, const char *permiso) const
{
    const QString donde = tipo == QLatin1String("E") ? QStringLiteral("Presupuestos > Presupuestos")
                          : tipo == QLatin1String("R")
                              ? QStringLiteral("Remitos > Consulta de Remitos")
                              : QStringLiteral("Pedidos > Pedidos");
    // The trims drop the gap when code or name is missing. If both are, the sentence reads "Su
    // estado no permite" without the commas.
    const QString actual =
        QString(estado.codigo + QLatin1Char(' ') + estado.nombre.trimmed()).trimmed();
    Dialogos::MsgBox(
        U(texto) + QStringLiteral("\n\nSu estado") +
            (actual.isEmpty() ? QString() : QStringLiteral(", ") + actual + QLatin1Char(',')) +
            QStringLiteral(" no permite ") + QLatin1String(permiso) +
            QStringLiteral(". Para aprobarlo ábralo en Facturación > ") + donde +
            QStringLiteral(" (Enter, o clic derecho > Modificar) y elija en Estado uno que lo "
                           "permita; lo que permite cada estado se define en Opciones > Otros, "
                           "pestaña Estados Pedido."),
        kError, Titulo(m_comprobante.variante));
}

// What an order, quotation or delivery note brings into the header.
void CabeceraFacturacion::copioDocumento(Cabecera &c)
{
    // Relies on leoDocumento having just loaded m_pedido. The document's terms replace those
    // LeoCliente took from the customer.
    const ClsPdcabeza &p = m_pedido;
    c.condicion = p.CONDVENTA().trimmed();
    c.vendedor = p.VENDEDOR().trimmed();
    c.operacion = p.OPERACION().trimmed();
    c.pmp = p.ACTUALIZA();
    c.bonif1 = p.BONIFICA1();
    c.bonif2 = p.BONIFICA2();
    c.transporte = p.TRANSPORTE().trimmed();
    c.referencia = p.REFERENCIA().trimmed();
    c.lugarEntrega = p.ENTREGA().trimmed();
    c.monedaOrigen =
        p.MONEDAINGR().trimmed() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    c.monedaImpresion =
        p.MONEDAEMIS().trimmed() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    m_comprobante.fechaPedido = p.FECEMISION();
    m_comprobante.codigoPedido = p.CODIGO().trimmed();
    m_comprobante.congelaPrecios =
        p.CONGELA().trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    m_comprobante.congelaCotizacion =
        p.CONGELACOT().trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    // A frozen rate replaces the one VerificoFecha found and locks its box; without the freeze the
    // rate of the issue date remains.
    if (m_comprobante.congelaCotizacion == QLatin1String("S")) {
        c.cotizacion = p.COTIZACION();
        c.Habilito(QStringLiteral("TXTCotizacion"), false);
    }
    // An occasional customer's data are the document's own.
    if (c.cliente.trimmed().startsWith(QLatin1String("99"))) {
        m_cliente.razonSocial = p.RAZONSOC().trimmed();
        m_cliente.direccion = p.DIRECCION().trimmed();
        m_cliente.localidad = p.LOCALIDAD().trimmed();
        m_cliente.codPostal = p.CODPOSTAL().trimmed();
        m_cliente.cuit = p.CUIT().trimmed();
        m_cliente.ingresosBrutos = p.IGRBRT().trimmed();
    }
    // "S" takes the delivery address from the document for everyone, "C" only for customers whose
    // CONFENT is "S". Otherwise the customer's own address from LeoCliente stays.
    const QString &entrega = DatosGenerales.DomEntrega;
    if (entrega == QLatin1String("S") ||
        (entrega == QLatin1String("C") && m_clientes.CONFENT().trimmed() == QLatin1String("S"))) {
        m_cliente.direccionEntrega = p.DIREENT().trimmed();
        m_cliente.localidadEntrega = p.LOCENT().trimmed();
        m_cliente.codPostalEntrega = p.CPOENT().trimmed();
        m_cliente.provinciaEntrega = p.PROENT().trimmed();
    }
    m_comprobante.comentario = p.COMENTARIO();
    if (DatosGenerales.NMOD == QLatin1String("SKEW"))
        c.lugParami = p.FILLER().left(80).trimmed();
}

// Without an order number the header goes on with both boxes cleared, except for type "RP", which
// cannot exist without one. The kind of document looked up is m_comprobante.tipoPedido, so it must
// be set beforehand.
bool CabeceraFacturacion::LeoPedido(Cabecera &c)
{
    const QString &tipo = m_comprobante.codigo.tipo;
    if (tipo == QLatin1String("RP") && c.pedido.trimmed().isEmpty()) {
        aviso("Pedido/Presupuesto Inexistente", kError);
        return false;
    }
    if (c.pedido.trimmed().isEmpty()) {
        c.pedidoS.clear();
        c.pedido.clear();
        return true;
    }
    // An empty branch counts as 0: a blank branch and the number 123 become "0000" and "00000123",
    // which joined make the 12-character number to look up.
    c.pedidoS = completo(c.pedidoS.isEmpty() ? QStringLiteral("0") : c.pedidoS, 4);
    c.pedido = completo(c.pedido, 8);
    EstadoDocumento estado;
    if (!leoDocumento(c, m_comprobante.tipoPedido, c.pedidoS, c.pedido,
                      "Pedido/Presupuesto Inexistente", "El Pedido/Presupuesto está Anulado",
                      estado))
        return false;
    // Each kind of voucher asks for its own permission in the state: "FC", "TQ" and "FO" need "F",
    // and "RP" needs "R" just below. Other types, such as "NC", take the order without this test.
    if (EsUno(tipo, {"FC", "TQ", "FO"}) && estado.factura != QLatin1String("F")) {
        noAprobado("Pedido/Presupuesto No Aprobado para Facturar", m_comprobante.tipoPedido, estado,
                   "facturarlo");
        return false;
    }
    if (tipo == QLatin1String("RP") && estado.remite != QLatin1String("R")) {
        noAprobado("Pedido/Presupuesto No Aprobado para Remitir", m_comprobante.tipoPedido, estado,
                   "remitirlo");
        return false;
    }
    // Reached only once the state allows the voucher, so a refused order changes neither the terms
    // nor the freezes.
    m_comprobante.depuraPedido = estado.depura;
    copioDocumento(c);
    const QString &mod = DatosGenerales.NMOD;
    if (mod == QLatin1String("KURV")) {
        m_comprobante.comentarioCliente = m_pedido.KURVELCOMEN();
        // The order's bonuses replace the customer's; the index 0 to 5 maps to the columns
        // KURVELBON01 to KURVELBON06.
        for (int i = 0; i < 6; ++i)
            m_cliente.bonificaciones[std::size_t(i)] =
                m_pedido.Propiedad(QStringLiteral("KURVELBON0%1").arg(i + 1)).toDouble();
    } else if (mod == QLatin1String("NANS")) {
        m_comprobante.fillerPedido = m_pedido.FILLER();
    }
    return true;
}

// Runs after LeoPedido and leaves at most one source document in the header. For "FC", "NC", "ND"
// and "FO" the order wins; for the other types a delivery note clears the order. With no note the
// order, if there is one, stays as LeoPedido left it.
bool CabeceraFacturacion::LeoRemito(Cabecera &c)
{
    const QString &tipo = m_comprobante.codigo.tipo;
    // An order given wins over a delivery note.
    if (EsUno(tipo, {"FC", "NC", "ND", "FO"}) && !c.pedido.trimmed().isEmpty()) {
        c.remitoS.clear();
        c.remito.clear();
    }
    // A return needs its delivery note, unless FacSoloPedidos is "S".
    if (tipo == QLatin1String("DR") && c.remito.trimmed().isEmpty() &&
        DatosGenerales.FacSoloPedidos != QLatin1String("S")) {
        aviso("No se ingreso el Remito a Devolver", kError);
        return false;
    }
    if (c.remito.trimmed().isEmpty())
        return true;
    c.pedidoS.clear();
    c.pedido.clear();
    c.remitoS = completo(c.remitoS.isEmpty() ? QStringLiteral("0") : c.remitoS, 4);
    c.remito = completo(c.remito, 8);
    EstadoDocumento estado;
    if (!leoDocumento(c, QStringLiteral("R"), c.remitoS, c.remito, "Remito Inexistente",
                      "El Remito está Anulado", estado))
        return false;
    // Only "FC" and "FO" need the state to allow invoicing; a return or a credit note takes the
    // delivery note without it.
    if (EsUno(tipo, {"FC", "FO"}) && estado.factura != QLatin1String("F")) {
        noAprobado("Remito No Aprobado para Facturar", QStringLiteral("R"), estado, "facturarlo");
        return false;
    }
    m_comprobante.depuraPedido = estado.depura;
    copioDocumento(c);
    // Keeps the order that the delivery note came from, since the header's own order boxes were
    // cleared above.
    m_comprobante.pedidoDelRemito = m_pedido.PEDREM().trimmed();
    return true;
}

// Clears the amounts and the CAI along with the number, so the perceptions of a voucher applied
// earlier do not reach one that applies to none.
void CabeceraFacturacion::limpioAplicacion(Cabecera &c)
{
    c.aplicacionS.clear();
    c.aplicacion.clear();
    m_comprobante.numeroAplicado.clear();
    m_comprobante.tipoAplicado.clear();
    m_comprobante.caiAplicado.clear();
    m_comprobante.percepcionIvaAplicada = 0;
    m_comprobante.percepcionIibbAplicada = 0;
}

// Works in two steps: the ledger gives the code of the voucher with that number, and number and
// code together load the voucher itself. An empty number is valid and clears what an earlier
// application left.
bool CabeceraFacturacion::LeoAplicacion(Cabecera &c)
{
    if (c.aplicacion.trimmed().isEmpty()) {
        limpioAplicacion(c);
        return true;
    }
    c.aplicacionS = completo(c.aplicacionS.isEmpty() ? QStringLiteral("0") : c.aplicacionS, 4);
    c.aplicacion = completo(c.aplicacion, 8);
    const QString numero = c.aplicacionS + c.aplicacion;
    Recordset rst;
    // Searched under the current account's customer, which may not be the one typed in the header.
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CODCABEZA FROM CTACLI WHERE CLIENTE = ? AND CABEZA = ? AND "
                           "APLICADO = ?"),
            {m_cliente.cuenta.trimmed(), numero, QStringLiteral("000000000000")})) {
        aviso("Aplicación Inexistente.", Dialogos::Icono::Exclamacion);
        limpioAplicacion(c);
        return false;
    }
    m_comprobante.codigoAplicado = rst.Texto(QStringLiteral("CODCABEZA")).trimmed();
    if (!m_aplicado.Leer(m_cliente.cuenta.trimmed(), numero, m_comprobante.codigoAplicado, false)) {
        // The ledger names a voucher that is not there: said, rather than refused in silence.
        m_comprobante.percepcionIvaAplicada = 0;
        aviso("Aplicación Inexistente.", Dialogos::Icono::Exclamacion);
        return false;
    }
    const ClsCtaclicomp &a = m_aplicado;
    // Uses the same limit as `valida`: a cancellation date of 1900 or earlier means the voucher
    // was not cancelled.
    if (valida(a.Propiedad(QStringLiteral("FECANULACION")).toDate())) {
        aviso("El Comprobante está Anulado.", kInformacion);
        return false;
    }
    const auto texto = [&a](const char *columna) {
        return a.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
    };
    const auto moneda = [](const QString &m) {
        return m == QLatin1String("E") ? m : QStringLiteral("L");
    };
    // The applied voucher's terms, currencies and rate replace those of the customer and of any
    // order, because Acepto calls this after reading them.
    m_comprobante.fechaAplicado = a.Propiedad(QStringLiteral("FECEMISION")).toDate();
    c.condicion = texto("CONDCOMPRA");
    c.vendedor = texto("VENDEDOR");
    c.operacion = texto("OPERACION");
    c.monedaImpresion = moneda(texto("MONEDAIMP"));
    c.monedaOrigen = moneda(texto("MONEDAORIG"));
    c.cotizacion = a.Propiedad(QStringLiteral("COTIZACION")).toDouble();
    c.tipoExportacion = texto("TIPOEXPORTACION");
    c.incoterms = texto("INCOTERMS");
    c.letraMostrada = texto("LETRA");
    m_comprobante.percepcionIvaAplicada = a.Propiedad(QStringLiteral("PERCIVAML")).toDouble();
    m_comprobante.percepcionIibbAplicada = a.Propiedad(QStringLiteral("PERCIBML")).toDouble();
    // Acepto also looks at this number: on a fiscal printer, a credit note with it empty may be
    // refused.
    m_comprobante.numeroAplicado =
        RutinasDorsel::FormateoNumeroComprobante(texto("NROREAL"), DatosGenerales.PAIS);
    m_comprobante.caiAplicado = texto("CAI");
    const QString f =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + m_comprobante.codigoAplicado);
    if (!f.trimmed().isEmpty())
        m_comprobante.tipoAplicado = En(f, 16, 2);
    return true;
}

// Takes the heading from the items of the applied voucher, for a credit note that has neither
// order nor delivery note and is not for a price difference. LeoAplicacion must have run, because
// the date, code and letter used as the key come from it.
void CabeceraFacturacion::LeoCabezaItems(Cabecera &c)
{
    m_comprobante.cabezaAplicadaLeida = 0;
    if (m_comprobante.codigo.tipo != QLatin1String("NC") ||
        m_comprobante.codigo.diferenciaPrecio == QLatin1String("S") ||
        c.aplicacion.trimmed().isEmpty() || !vacio(c.remitoS, c.remito) ||
        !vacio(c.pedidoS, c.pedido))
        return;
    if (!m_cabezaAplicada.Leer(m_comprobante.fechaAplicado, m_comprobante.codigoAplicado,
                               c.aplicacionS + c.aplicacion, c.letraMostrada, false))
        return;
    const ClsItcabeza &h = m_cabezaAplicada;
    c.transporte = h.Propiedad(QStringLiteral("TRANSPORTE")).toString().trimmed();
    c.referencia = h.Propiedad(QStringLiteral("NROREF")).toString().trimmed();
    c.bonif1 = h.Propiedad(QStringLiteral("BONIFICA")).toDouble();
    c.lugarEntrega = h.Propiedad(QStringLiteral("LEYENDA")).toString().trimmed();
    // The freeze makes PreparoComprobante lock the prices and discounts, since a number is present
    // in `aplicacion`.
    m_comprobante.congelaPrecios = QStringLiteral("S");
    m_comprobante.cabezaAplicadaLeida = 1;
}

// Gives the number of items the voucher may hold. It returns 999 when there is no print format, or
// when a fiscal printer outside the first group does the printing; otherwise the copies' formats
// decide. The letter, the sales condition and origenItems must be settled before the call.
int CabeceraFacturacion::ItemsAUtilizar(const Cabecera &c) const
{
    const CodigoMovimiento &codigo = m_comprobante.codigo;
    if (codigo.formato.isEmpty())
        return 999;
    if (ImpresoraFiscalTerminal &&
        !(m_servicios.impresoraPrimerGrupo && m_servicios.impresoraPrimerGrupo()))
        return 999;
    // "O" and "I" are not formats themselves: they stand for the origin and the printing currency,
    // so "O" with an origin of "E" looks up the formats of "E". Other letters are used as they
    // are.
    QString letra = codigo.formato;
    if (letra == QLatin1String("O"))
        letra = c.monedaOrigen;
    else if (letra == QLatin1String("I"))
        letra = c.monedaImpresion;
    const bool letraB = m_cliente.letra == QLatin1String("B");
    // A cash sale leaves out the copies of an account voucher: at the counter only those that
    // show no values.
    const bool contado =
        codigo.tipoImpresion != QLatin1String("RE") && m_condicion.saldoCero == QLatin1String("S");
    // The lambda says which copies count. At the counter a format is left out when the sale is for
    // cash and its position 16 is "N". Elsewhere a cash sale accepts none; other sales leave out a
    // format with "S" in position 71 and, when the items come from a delivery note ("FR"), one
    // without "S" in position 16.
    return RutinasDorsel::ItemsDeCopias(
        codigo.tipoImpresion, letra, letraB ? 69 : 42, [&](const QString &f) {
            return mostrador() ? !(contado && En(f, 16) == QLatin1String("N"))
                               : !(contado || En(f, 71) == QLatin1String("S") ||
                                   (m_comprobante.origenItems == QLatin1String("FR") &&
                                    En(f, 16) != QLatin1String("S")));
        });
}

// Last step of Acepto outside the counter: it fixes where the items come from, which controls stay
// locked and how many items fit. It expects the customer, the code and the documents to have been
// read already.
void CabeceraFacturacion::PreparoComprobante(Cabecera &c)
{
    Comprobante &k = m_comprobante;
    const QString &tipo = k.codigo.tipo;
    k.estadoCargaItems = 1;
    k.estadoDatosCabeza = 1;
    // The order or the applied voucher may have changed the condition, so it is read again here;
    // ItemsAUtilizar further down depends on its saldoCero.
    CambioCondicion(c);

    // Vouchers outside this group carry the letter of the delivery notes in place of the
    // customer's. The ones that follow, such as the export test at the end, see the new letter.
    if (!EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"})) {
        m_cliente.letra = LetraRemito.isEmpty() ? RutinasDorsel::ObtengoLetraRemito() : LetraRemito;
        c.letraMostrada = m_cliente.letra;
    }

    k.origenItems.clear();
    k.numeroPedido.clear();
    const bool conPedido = !c.pedido.trimmed().isEmpty();
    const bool conRemito = !c.remito.trimmed().isEmpty();
    if (conPedido)
        k.numeroPedido = c.pedidoS + c.pedido;
    // Comes after the order so that a delivery note, if present, supplies the number and turns the
    // kind of document into "R".
    if (conRemito) {
        k.numeroPedido = c.remitoS + c.remito;
        k.numeroRemito = k.numeroPedido;
        k.tipoPedido = QStringLiteral("R");
    }
    // Encodes voucher and source together: an invoice from an order gives "FP" and from a delivery
    // note "FR", a credit note "DPF" or "DRF". "RP", "RE" and "DR" use their own type. An invoice
    // or credit note without a document, and any other type, leave it empty.
    if (EsUno(tipo, {"FC", "TQ", "FO"}))
        k.origenItems = conPedido   ? QStringLiteral("FP")
                        : conRemito ? QStringLiteral("FR")
                                    : QString();
    else if (tipo == QLatin1String("NC"))
        k.origenItems = conPedido   ? QStringLiteral("DPF")
                        : conRemito ? QStringLiteral("DRF")
                                    : QString();
    else if (EsUno(tipo, {"RP", "RE", "DR"}))
        k.origenItems = tipo;
    if (!conPedido && !conRemito)
        k.tipoPedido.clear();

    // Type "RE" takes its freezes from the settings, not from a document. "S" or "N" decides
    // without asking; "NC" asks with No as the default, and any other value asks with Yes. Any
    // answer but No counts as "S".
    if (tipo == QLatin1String("RE")) {
        const auto congela = [&k](const QString &ajuste, const char *pregunta) {
            const QString a = ajuste.trimmed();
            if (a == QLatin1String("S") || a == QLatin1String("N"))
                return a;
            const auto respuesta = Dialogos::MsgBox(
                U(pregunta), Dialogos::Icono::Pregunta, Titulo(k.variante), Dialogos::Botones::SiNo,
                a == QLatin1String("NC") ? Dialogos::Respuesta::No : Dialogos::Respuesta::Si);
            return respuesta == Dialogos::Respuesta::No ? QStringLiteral("N") : QStringLiteral("S");
        };
        k.congelaPrecios = congela(DatosGenerales.CongelaPrecios, "Remito Congela Precios ?");
        k.congelaCotizacion =
            congela(DatosGenerales.CongelaCotizacion, "Remito Congela Cotización ?");
    }

    // Only a letter "A" or "B" in the customer's slot is changed to "B"; any other letter stays.
    if (DatosGenerales.PAIS == QLatin1String("P") &&
        k.codigo.noDiscriminaIva == QLatin1String("B") &&
        (m_letras[2][1] == QLatin1String("A") || m_letras[2][1] == QLatin1String("B")))
        m_letras[2][1] = QStringLiteral("B");

    // The locks below only disable controls; none is enabled again here. Frozen prices lock the
    // discounts only when there is a document or an application that the prices came from, so a
    // freeze alone leaves them open.
    const QString &o = k.opciones;
    const bool congelado = k.congelaPrecios == QLatin1String("S") &&
                           (conPedido || conRemito || !c.aplicacion.trimmed().isEmpty());
    if (Barrada(o, 1))
        c.Habilito(QStringLiteral("COMCondCompra"), false);
    if (Barrada(o, 2) || congelado)
        c.Habilito(QStringLiteral("TXTPMP"), false);
    if (Barrada(o, 3) || congelado) {
        c.Habilito(QStringLiteral("TXTBonif1"), false);
        c.Habilito(QStringLiteral("TXTBonif2"), false);
    }
    if (Barrada(o, 17))
        c.Habilito(QStringLiteral("TXTCotizacion"), false);
    if (Barrada(o, 25))
        c.Habilito(QStringLiteral("COMVendedor"), false);
    if (Barrada(o, 27))
        c.Habilito(QStringLiteral("COMOperacion"), false);

    // Worked out here because the letter, origenItems and the condition it depends on were settled
    // above.
    k.maximoItems = ItemsAUtilizar(c);

    if (DatosGenerales.NMOD == QLatin1String("KURV")) {
        // Cancelling the box keeps the comment that was there, perhaps brought by the order; a
        // longer text is cut to 40 characters.
        if (const auto comentario =
                Dialogos::InputBox(U("Ingrese el Comentario (Maximo 40 Caracteres)"),
                                   QStringLiteral("Cometario"), k.comentarioCliente))
            k.comentarioCliente = comentario->left(40);
    }

    // Letters "E" and "Z" open the export fields and any other letter closes them, so a change of
    // customer leaves them right both ways.
    const bool exporta =
        m_cliente.letra == QLatin1String("E") || m_cliente.letra == QLatin1String("Z");
    for (const char *nombre :
         {"TabExportacion", "COMTipoExportacion", "COMIncoterms", "TXTDespacho", "COMPaisEnt"})
        c.Habilito(QString::fromLatin1(nombre), exporta);
}

// Checks the whole header and, when it holds, opens the items. The result carries true with the
// items table to focus, or false with the control to go back to.
Resultado CabeceraFacturacion::Acepto(Cabecera &c)
{
    Comprobante &k = m_comprobante;
    // The message boxes process events while they are open, so accepting could be triggered again
    // in the middle. That second call gets an empty result and does nothing.
    if (k.procesando)
        return {};
    k.procesando = true;
    const QString &mod = DatosGenerales.NMOD;

    if (!mostrador() && mod == QLatin1String("VORO") && k.codigo.tipo == QLatin1String("FC") &&
        vacio(c.remitoS, c.remito)) {
        aviso("La Factura debe ser contra un Remito.", kError);
        return rechazo("TXTRemitoS");
    }
    // Reset before any document is read, because copioDocumento and LeoCabezaItems may turn the
    // freezes to "S" and an earlier attempt may have done so.
    k.congelaPrecios = QStringLiteral("N");
    k.congelaCotizacion = QStringLiteral("N");
    k.datosOcasionalPedidos = false;
    k.comentarioPedido = false;

    // Without `conCodigo`, so that the customer's usual movement code does not replace the one
    // chosen in the header.
    if (!LeoCliente(c, false))
        return rechazo("TXTProveedor");
    // The day itself is still accepted: with a date of 10 May, a voucher of 10 May passes and one
    // of 11 May is refused. The VAT perception date below follows the same rule.
    if (valida(m_cliente.inhabilitado) && m_cliente.inhabilitado < c.fechaEmision) {
        aviso("Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de "
              "emisión del comprobante.",
              kError);
        return rechazo("TXTProveedor");
    }
    if (valida(m_cliente.vencimientoIva) && m_cliente.vencimientoIva < c.fechaEmision) {
        aviso("La Fecha de vencimiento de la Percepción de I.V.A. es inferior a la fecha de "
              "emisión del comprobante.",
              kError);
        return rechazo("TXTProveedor");
    }
    if (!LeoCodigoMovimiento(c))
        return rechazo("COMCodMovimiento");
    // Copied and not referenced, so it holds even if the voucher's code changes later.
    const QString tipo = k.codigo.tipo;
    const bool sinPais = DatosGenerales.PAIS != QLatin1String("P");
    if (mostrador()) {
        if (c.sucursal.trimmed().isEmpty())
            return rechazo("COMSucursal");
    } else if (tipo == QLatin1String("TQ") && sinPais) {
        // With no format ItemsAUtilizar sets no limit from copies, and the fiscal printer is not
        // opened further down.
        k.codigo.formato.clear();
    }
    // Before the documents are read, so that a frozen or applied rate replaces the one of the date
    // and not the reverse.
    if (!VerificoFecha(c))
        return rechazo("TXTFecEmision");

    // Built from the customer's settings first; for an applied credit note the same table is
    // handed over again below to take the perceptions of that voucher.
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), c.cliente.trimmed(),
                                           m_cliente.calculoPercepciones, m_percepciones);
    if (!mostrador() && mod == QLatin1String("MOVG") &&
        !Modificaciones::ControloVencidasImpagas(c.cliente.trimmed(), c.fechaEmision, tipo))
        return rechazo("TXTProveedor");
    if (!mostrador() && mod == QLatin1String("RABZ") &&
        !Modificaciones::PidoAprobacionVencidas(c.cliente.trimmed(), c.fechaEmision,
                                                m_cliente.auxiliar4.toInt(), tipo))
        return rechazo("TXTProveedor");
    if (c.sucursal.trimmed().isEmpty())
        return rechazo("COMSucursal");

    const QString sucursal = c.sucursal.trimmed();
    const QString &letra = m_cliente.letra;
    // Asked without a letter it tells whether the branch is electronic at all; the second call
    // below adds the letter to see whether it takes that class. The counter skips the second
    // question.
    if (RutinasDorsel::VerificoSucursalElectronica(sucursal, QString())) {
        // An electronic branch numbers its vouchers as pre-printed, one counter per kind; the
        // reset and the window's close put the company's values back.
        k.comprobanteElectronico = true;
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.Autoimpresor = QStringLiteral("N");
        if (!EsUno(tipo, {"FC", "NC", "ND"})) {
            aviso("Código Erróneo para la Sucursal Seleccionada.", kInformacion);
            return rechazo("COMSucursal");
        }
        const bool claseE = letra == QLatin1String("E") || letra == QLatin1String("Z");
        if (!mostrador() && !RutinasDorsel::VerificoSucursalElectronica(sucursal, letra)) {
            aviso(claseE ? "La Sucursal Seleccionada no esta Habilitada para Comprobantes "
                           "clase 'E'."
                         : "La Sucursal Seleccionada no esta Habilitada para Comprobantes "
                           "clase 'A' y/o 'B'.",
                  kInformacion);
            return rechazo("COMSucursal");
        }
        // An address for electronic invoices is what marks a customer as able to receive them, and
        // it then becomes the one the voucher uses.
        if (m_cliente.emailFE.trimmed().isEmpty()) {
            aviso(mostrador()
                      ? "Cliente no Habilitado para emitirle Factura Electrónica.\n\n"
                        "Seleccione una sucursal distinta a la asignada para Factura Electrónica."
                      : "Seleccione una sucursal distinta a la asignada para Factura Electrónica."
                        "\n\nCliente no Habilitado para emitirle Factura Electrónica.",
                  kInformacion);
            return rechazo("COMSucursal");
        }
        m_cliente.email = m_cliente.emailFE;
    } else {
        // Undoes the settings an earlier attempt with an electronic branch may have left in
        // DatosGenerales.
        k.comprobanteElectronico = false;
        RestauroNumeracion();
        // The reverse check: where electronic invoicing is on, a customer with such an address may
        // not be given a printed voucher from an ordinary branch. Codes without a format are let
        // through.
        if (DatosGenerales.HabilitarFE == QLatin1String("S") &&
            EsUno(tipo, {"FC", "NC", "ND", "TQ", "FO"}) && !k.codigo.formato.isEmpty() &&
            !m_cliente.emailFE.trimmed().isEmpty()) {
            aviso(mostrador() ? "Cliente Habilitado para emitirle Factura Electrónica.\n\n"
                                "Seleccione la sucursal asignada para Factura Electrónica."
                              : "Seleccione la sucursal asignada para Factura Electrónica.\n\n"
                                "Cliente Habilitado para emitirle Factura Electrónica.",
                  kInformacion);
            return rechazo("COMSucursal");
        }
    }

    if (mostrador()) {
        // The counter issues no export voucher where an export branch takes them.
        if (letra == QLatin1String("E") && !DatosGenerales.SucursalFEX.trimmed().isEmpty() &&
            DatosGenerales.HabilitarFE == QLatin1String("S")) {
            aviso("No se puede emitir un comprobante clase 'E' por esta opción.", kInformacion);
            return rechazo("TXTProveedor");
        }
    } else {
        // The order goes first because LeoRemito looks at whether one was left in the header to
        // decide which of the two wins.
        if (!LeoPedido(c))
            return rechazo("TXTNumero");
        if (!LeoRemito(c))
            return rechazo("TXTRemito");
    }
    // Comes after the documents, so the applied voucher has the last word on terms, currencies and
    // rate.
    if (!LeoAplicacion(c))
        return rechazo("TXTAplicacion");

    // A credit note repeats the perceptions of the voucher it is applied to, with columns 5 and 6
    // set to zero, and then asks for them to be confirmed. Without an application the lines are
    // the customer's own from above.
    if (tipo == QLatin1String("NC") && m_cliente.calculoPercepciones != QLatin1String("N")) {
        if (!c.aplicacion.trimmed().isEmpty()) {
            RutinasDorsel::LeoPercepcionesComprobante(
                QStringLiteral("C"), m_cliente.cuenta.trimmed(), c.aplicacionS + c.aplicacion,
                k.codigoAplicado, m_percepciones, QStringLiteral("N"));
            for (int f = 0; f < m_percepciones.Filas(); ++f)
                if (m_percepciones.Columnas() > 6) {
                    m_percepciones(f, 5) = QStringLiteral("0");
                    m_percepciones(f, 6) = QStringLiteral("0");
                }
        }
        bool hayLineas = false;
        for (int f = 0; f < m_percepciones.Filas(); ++f)
            hayLineas = hayLineas || !m_percepciones.Vacia(f);
        // Nothing to confirm when the customer has no perception lines.
        if (hayLineas && m_servicios.confirmoPercepciones &&
            !m_servicios.confirmoPercepciones(m_percepciones))
            return rechazo("CMDContinuar");
    }
    // Needs the order, the delivery note and the application already settled, since it runs only
    // with an application and without the other two.
    if (!mostrador())
        LeoCabezaItems(c);

    // A user tied to a seller sells under that seller, whatever the customer or the document said;
    // that is why it comes after both have been read.
    const QString propio = VendedorDelUsuario();
    if (!propio.isEmpty()) {
        c.vendedor = propio;
        c.Habilito(QStringLiteral("COMVendedor"), false);
    }
    CambioVendedor(c);
    // Here the seller identified by password replaces even the user's own, and the commission is
    // taken again for the new one. With no answer, or no service to ask it, the voucher does not
    // go on.
    if (mod == QLatin1String("VORP")) {
        const QString vendedor =
            m_servicios.vendedorConContrasenia ? m_servicios.vendedorConContrasenia() : QString();
        if (vendedor.trimmed().isEmpty())
            return rechazo("CMDContinuar");
        c.vendedor = vendedor.trimmed();
        CambioVendedor(c);
        c.Habilito(QStringLiteral("COMVendedor"), false);
    }
    if (k.codigo.condicionVenta.size() > 1)
        c.Habilito(QStringLiteral("COMCondCompra"), false);
    // A service that is not set counts as not being of the first group.
    const bool primerGrupo = m_servicios.impresoraPrimerGrupo && m_servicios.impresoraPrimerGrupo();
    // A ticket outside Paraguay prints by format only on a fiscal printer that is not of the
    // first group.
    if (mostrador() && tipo == QLatin1String("TQ") && sinPais &&
        (!ImpresoraFiscalTerminal || primerGrupo))
        k.codigo.formato.clear();

    // Without this service the copies are not checked and the voucher goes on; the letter and the
    // format are final by now.
    if (m_servicios.controloCopias &&
        !m_servicios.controloCopias(k.codigo.tipoImpresion, k.codigo.formato, letra))
        return rechazo("TXTProveedor");
    // A starting value that the fiscal printer may replace below, so it must be set before that
    // block.
    c.fiscal = k.comprobanteElectronico ? QStringLiteral("E") : QStringLiteral("N");

    // The fiscal printer works in local currency, so the printing currency is forced to "L"
    // whatever the customer or the document asked for. The data are emptied first and only
    // positions 1, 2 and 4 filled, so nothing of the previous voucher stays.
    if (ImpresoraFiscalTerminal && (!mostrador() || !k.codigo.formato.isEmpty())) {
        c.monedaImpresion = QStringLiteral("L");
        k.datosFiscales = {};
        k.datosFiscales[1] = letra;
        k.datosFiscales[2] = m_cliente.condicionIvaAfip;
        k.datosFiscales[4] = tipo;
        if (!k.codigo.formato.isEmpty()) {
            // Of either group at the counter, of the first one in wholesale.
            if (tipo == QLatin1String("NC") && k.numeroAplicado.isEmpty() &&
                (primerGrupo || mostrador())) {
                aviso("La Nota de Credito debe estar aplicada a una Factura.", kError);
                return rechazo("TXTAplicacionS");
            }
            QString tipoFiscal;
            // Unlike the optional checks above, a missing service is a refusal here, because the
            // voucher has to come out of that printer.
            if (!m_servicios.abroImpresoraFiscal || !m_servicios.abroImpresoraFiscal(tipoFiscal))
                return rechazo("TXTProveedor");
            // A printer that reports no kind leaves the one the voucher has.
            if (!tipoFiscal.isEmpty())
                c.fiscal = tipoFiscal;
        }
    }

    if (mostrador()) {
        HabilitoItems(c);
        k.procesando = false;
        return {true, QStringLiteral("TBLDatos")};
    }
    // The user can choose this by hand only for a voucher that neither prints by a format nor is
    // electronic.
    c.Habilito(QStringLiteral("COMFiscal"), EsUno(tipo, {"FC", "NC", "ND", "TQ"}) &&
                                                k.codigo.formato.isEmpty() &&
                                                !k.comprobanteElectronico);
    // Only when the movement code did not fix the currency, and before PreparoComprobante, whose
    // item count may look up the format by origin currency.
    if (letra == QLatin1String("E") && c.monedaOrigenLibre)
        c.monedaOrigen = QStringLiteral("E");
    PreparoComprobante(c);
    k.procesando = false;
    return {true, QStringLiteral("TBLDatos")};
}

// The counter's counterpart of PreparoComprobante, called by Acepto with the header already
// checked.
void CabeceraFacturacion::HabilitoItems(Cabecera &c)
{
    Comprobante &k = m_comprobante;
    CambioCondicion(c);
    m_vendedor.Leer(c.vendedor.trimmed(), false);
    // A rate of zero or less becomes 1, so amounts neither vanish nor divide by zero when
    // converted.
    if (c.cotizacion <= 0)
        c.cotizacion = 1;
    const bool extranjera = c.monedaOrigen == QLatin1String("E");
    // Amounts in the foreign currency take 2 decimals, not the setting used for local ones; prices
    // have a setting for each currency.
    k.decimalesImporte = extranjera ? 2 : DatosGenerales.DecimalImporte;
    k.decimalesPrecio =
        extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
    // The items tab takes the voucher's rates, seller and decimals as it opens, and loads no
    // source document.
    k.estadoDatosCabeza = 1;
    k.estadoCargaItems = 2;
    // The customer's VAT line, in the customer's slot of the tax rows.
    QString &letraIva = m_letras[2][1];
    if (DatosGenerales.PAIS == QLatin1String("P") &&
        k.codigo.noDiscriminaIva == QLatin1String("B") &&
        (letraIva == QLatin1String("A") || letraIva == QLatin1String("B") || letraIva.isEmpty()))
        letraIva = k.codigo.noDiscriminaIva;
    // The positions differ from those in PreparoComprobante: the seller is locked by 11 here and
    // by 25 there, the operation by 14 and 27, the discounts by 2 and 3. A change to one list does
    // not carry over to the other.
    const QString &o = k.opciones;
    for (const auto &[posicion, control] :
         {std::pair{1, "COMCondCompra"}, std::pair{2, "TXTBonif1"}, std::pair{2, "TXTBonif2"},
          std::pair{11, "COMVendedor"}, std::pair{14, "COMOperacion"}})
        if (Barrada(o, posicion))
            c.Habilito(QString::fromLatin1(control), false);
    // After CambioCondicion, because saldoCero of the condition decides which copies count.
    k.maximoItems = ItemsAUtilizar(c);
}

// Any currency other than "E" is shown under the local currency's name. The letter is the one last
// left in m_cliente, so it is blank until a customer has been read.
QString CabeceraFacturacion::TextoEstado(const Cabecera &c) const
{
    const auto nombre = [](const QString &moneda) {
        return (moneda == QLatin1String("E") ? DatosGenerales.MonedaExt
                                             : DatosGenerales.MonedaLocal)
            .trimmed();
    };
    return QStringLiteral("Cotización:") + RutinasGenerales::TextoNumero(c.cotizacion) +
           QStringLiteral("    Moneda Origen: ") + nombre(c.monedaOrigen) +
           QStringLiteral("    Moneda Emisión: ") + nombre(c.monedaImpresion) +
           QStringLiteral("    Comprobante: '") + m_cliente.letra + QLatin1Char('\'');
}

// Undoes what Acepto left outside the voucher: the numbering settings in DatosGenerales and the
// fiscal printer it opened. Without it the changed settings would go on to later vouchers.
void CabeceraFacturacion::Descargo()
{
    RestauroNumeracion();
    m_comprobante.datosFiscales = {};
    if (m_servicios.cierroImpresoraFiscal)
        m_servicios.cierroImpresoraFiscal();
}

// Copies the default values back, so calling it twice or with nothing changed makes no difference.
// Both Acepto, for an ordinary branch, and Descargo rely on that.
void RestauroNumeracion()
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto;
    DatosGenerales.VariosUnica = DatosGenerales.VariosUnicaDefecto;
    DatosGenerales.Autoimpresor = DatosGenerales.AutoimpresorDefecto;
}

// An empty text means that the payment can be entered; otherwise the text is the reason to show.
// The type is tested first, so for a voucher that is not collected on issue the condition does not
// matter.
QString SinFormaDePago(const QString &codigo, const CondicionVenta &condicion,
                       const QString &tipoComprobante)
{
    if (!EsUno(tipoComprobante, {"FC", "TQ", "FO"}))
        return QStringLiteral("Solo una factura, un tique o una factura-recibo se cobran al "
                              "emitirse.");
    if (condicion.ingresaFormaPago == QLatin1String("S"))
        return {};
    // Joins code and name, and falls back to "elegida" when both are blank so that the sentence
    // still reads well.
    const QString nombre =
        QString(codigo.trimmed() + QLatin1Char(' ') + condicion.nombre.trimmed()).trimmed();
    return QStringLiteral("La condición de venta ") +
           (nombre.isEmpty() ? QStringLiteral("elegida") : nombre) +
           QStringLiteral(" no pide la forma de pago: la venta va a la cuenta corriente del "
                          "cliente.\nPara cobrarla aquí elija una condición que la pida, o "
                          "marque \"Ingresa Forma de Pago\" en la suya (Opciones > Comprobantes, "
                          "pestaña Condiciones Compra-Venta).");
}

// An empty text means the condition is acceptable. "C" demands 0 days and "R" more than none: a
// condition of 30 days is refused under "C" and passes under "R". Any other demand accepts
// whatever condition was chosen, as long as one was. The condition must have been read first,
// since its diasMaximoCuotas decides.
QString CondicionQueNoCorresponde(const QString &elegida, const CondicionVenta &condicion,
                                  const QString &exigida)
{
    if (elegida.trimmed().isEmpty())
        return QStringLiteral("Condición de Venta Inexistente");
    if (exigida == QLatin1String("C") && condicion.diasMaximoCuotas != 0)
        return QStringLiteral("La Condición de Venta debe ser de Contado");
    if (exigida == QLatin1String("R") && condicion.diasMaximoCuotas == 0)
        return QStringLiteral("La Condición de Venta debe ser a Credito");
    return {};
}

} // namespace SesionFacturacion
