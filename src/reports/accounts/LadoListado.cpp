/*
 * Prints the current-account listings of customers or suppliers, where a table per side supplies
 * the names, widths and cells that differ. An entry point builds one listing object, lets one of
 * three runs walk the parties, and hands the result to the closing step. Each run reads the
 * parties in print order, loads and decodes one party's ledger rows at a time, filters them and
 * converts their amounts. It opens the party only once a row is accepted, so that opening a new
 * party closes the one before with its totals. Page jumps, headings and balances carried forward
 * are flags and sums kept in the object, and a false result from any step ends the run. The
 * connection, the company data and the export cells are globals shared with the rest of the
 * program.
 */
#include "LadoListado.h"

#include "CajaDeTexto.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "ImpresionWindows.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SalidaListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <optional>
#include <vector>

namespace {

using Lado = PedidoCuentas::Lado;
using LineasListado::Celda;
using LineasListado::Plana;
using LineasListado::Textual;
using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

// As wide as the widest printed row: a customers' total line is 103 characters of text plus two
// amounts of 14, which makes 131.
const QString kRaya(131, QLatin1Char('-'));
const QString kSinAplicar = QStringLiteral("000000000000");

// What differs between the customers' and the suppliers' listings.
struct Lados
{
    const char *tabla;
    const char *libro;
    const char *columna;
    const char *fecha;        // the column the period selects on
    const char *documentada;  // the account kind of documented vouchers
    const char *grupos;       // the coded family of the code groups' names
    const char *totalParte;   // " TOTAL CLIENTE "
    const char *rotuloCabeza; // "Cliente: " in the missing head's message
    const char *rotuloNumero;
    const char *rotuloCodigo;
    int anchoTotal; // the text of a total line before its two amounts
    int celdaSaldo; // the first of the two balance cells
};

// The last two numbers must follow the layout of detalle() and the titles of encabezado(). For
// customers the local balance is the 21st title and the foreign one the 22nd, so a column added
// before them moves celdaSaldo too.
constexpr Lados kClientes{"CLIENTES",        "CTACLI",    "CLIENTE",   "FECEMISION", "DC", "SI821",
                          " TOTAL CLIENTE ", "Cliente: ", "Cabeza : ", "Codigo : ",  103,  21};
// One character narrower than the customers' layout, 102 + 14 + 14 = 130, and with the balances in
// cells 19 and 20, since the seller's cells and the blank one are not there while the booking date
// is.
constexpr Lados kProveedores{
    "PROVEEDO",          "CTAPRO",      "PROVEEDOR",   "FECCONTAB",   "DA", "SI831",
    " TOTAL PROVEEDOR ", "Proveedor: ", "Cabeza   : ", "Codigo   : ", 102,  19};

const Lados &De(Lado lado)
{
    return lado == Lado::Cliente ? kClientes : kProveedores;
}

QString L(const char *texto)
{
    return QString::fromLatin1(texto);
}

// A pair of amounts, local and foreign.
struct Par
{
    double ml = 0;
    double me = 0;

    // Rounds after every addition, not just at the end, so that no binary residue builds up. The
    // conditions compare balances with exactly 0, and 0.1 + 0.2 - 0.3 left unrounded would give a
    // tiny number that counts as a balance.
    void Sumo(double l, double e)
    {
        ml = RutinasGenerales::RedondeoImportes(ml + l);
        me = RutinasGenerales::RedondeoDosDecimales(me + e);
    }
};

// A party of the selection.
struct Parte
{
    QString numero, agrupa, nombre, direccion, localidad, postal, provincia, telefonos, cuit,
        vendedor;
    double credito = 0;
    // The customer's values that still carry his risk, when his totals print them.
    double valoresML = 0;
    double valoresME = 0;
    // The sort key: the number, after the seller's code in the orders by seller.
    QString clave;
};

// The head voucher a row belongs to: its currency and kind.
struct Cabeza
{
    QString moneda;
    QString clase;
};

// One object serves one listing: the totals, the pending page jump and the party in print all live
// here and are not reset for a second run. A run calls abroParte(), then sumo(), then detalle()
// for each row it accepts, and termino() closes what is still open.
class Listado final : public CorridaPaginada
{
public:
    // The base is built before the members, so the title comes from the argument p. From there on
    // the code reads m_p, the adjusted copy, whose currency mode may differ from the one in p.
    Listado(RegistroListado &r, const PedidoCuentas &p, const std::function<bool()> &cancelo)
        : CorridaPaginada(r, Titulo(p), [this](bool) { encabezado(); }), m_p(Ajustado(p)),
          m_l(De(p.lado)), m_cancelo(cancelo), m_decimales(DatosGenerales.DecimalImporte)
    {
        // Loads the level structure of the side's codes into globals, which are copied to members
        // at once. The copies give partes() the length of a code and cierroParte() the digits of
        // each group.
        RutinasSarvel::LeoEstructuraNiveles(p.lado == Lado::Cliente
                                                ? DatosGenerales.EstructuraClientes
                                                : DatosGenerales.EstructuraProveedores);
        m_niveles = CantidadNiveles;
        m_digitos1 = DigitosNivel[1];
        m_digitos2 = DigitosNivel[2];
        m_nombre1 = NombreNivel[1].trimmed();
        m_nombre2 = NombreNivel[2].trimmed();
        m_largo = LongitudNiveles;
        // The cells are counted from 1 and the widest row reaches cell 24: the customers' 22
        // columns plus the two extra ones of celdasDoze().
        CeldasListado.assign(26, {});
        CodigoConsulta.clear();
        rangos();
        if (cliente() && instalacion("SKEW")) {
            const QString titulo = QStringLiteral("Cuentas Corrientes");
            const std::optional<QString> desde =
                Dialogos::InputBox(QStringLiteral("Desde Codigo"), titulo, {});
            const std::optional<QString> hasta =
                desde ? Dialogos::InputBox(QStringLiteral("Hasta Codigo"), titulo, {})
                      : std::nullopt;
            // Cancelling either box leaves the range unset, so no voucher is filtered by code. An
            // upper end left blank becomes "zz": from "FC" with nothing typed as the end, paso()
            // takes "FC" up to "zz", both included.
            if (hasta)
                m_codigos = {desde->trimmed(),
                             hasta->trimmed().isEmpty() ? QStringLiteral("zz") : hasta->trimmed()};
        }
        // A cancelled or blank answer gives an empty title, which paso() reads as no filter. It is
        // put in capitals here because paso() compares it with the row's text in capitals.
        if (!cliente() && (instalacion("GUXO") || instalacion("WELO")))
            m_pelicula = Dialogos::InputBox(QStringLiteral("Ingrese el Nombre de la Pelicula a "
                                                           "Listar"),
                                            QStringLiteral("Pelicula"), {})
                             .value_or(QString())
                             .trimmed()
                             .toUpper();
        // The letter takes its page length from the request and hooks its own foot, so that a page
        // that fills up in the middle of a letter can show the balance carried over.
        if (carta()) {
            r.Lineas = qint16(m_p.lineas);
            m_pag.carta([this] { pieCarta(); });
        }
    }

    bool movimientos();
    bool cuentaCorriente();
    bool porFecha();
    // Ends the listing, kept when it ran to its end and printed something, or stopped at the
    // last page asked for.
    bool termino(bool terminado)
    {
        // The last party has no successor to close it, so its totals, those of its groups and the
        // general total are printed here, before the output is ended. A run that was stopped skips
        // this and leaves the open party without totals.
        if (terminado && m_impresa)
            cierroParte(nullptr, true);
        const bool completo = (terminado && m_impresa) || m_pag.ultimaHoja();
        return PaginasListado::Termino(m_registro, Bien(completo));
    }

private:
    // A letter is printed in the currency of origin.
    static PedidoCuentas Ajustado(PedidoCuentas p)
    {
        if (p.tipo == QLatin1String("R"))
            p.moneda = QStringLiteral("1");
        return p;
    }
    static QString Titulo(const PedidoCuentas &p)
    {
        return QStringLiteral("Listado de Cuentas Corrientes ordenado por ") +
               RutinasImpresion::QuitoAcentos(p.ordenTitulo);
    }
    bool cliente() const { return m_p.lado == Lado::Cliente; }
    bool instalacion(const char *codigo) const { return m_instalacion == QLatin1String(codigo); }
    bool carta() const { return m_p.tipo == QLatin1String("R"); }
    // DOZE's workbooks and delimited files carry each voucher's certification and order.
    bool celdasDoze() const
    {
        const QString &d = m_registro.Destino;
        return cliente() && instalacion("DOZE") &&
               (d == QLatin1String("E") || d == QLatin1String("C") || d == QLatin1String("R") ||
                d == QLatin1String("T"));
    }
    // A letter leaves out the annulled vouchers.
    QString sinAnulados() const
    {
        return carta() ? QStringLiteral(" AND FECANULACION IS NULL") : QString();
    }
    // The account by date: a running balance from the balance before the period.
    bool formaFecha() const
    {
        // Decides more than the order of the rows: the emission date moves to the first column,
        // the heading shows the earlier balance and the closing label becomes that of a current
        // balance. A listing of type "F" keeps the other layout even when the form asked is "F".
        return m_p.tipo != QLatin1String("F") && m_p.forma == QLatin1String("F");
    }
    bool porVendedor() const
    {
        return cliente() && (m_p.orden == QLatin1String("V") || m_p.orden == QLatin1String("C"));
    }
    void rangos();
    std::vector<Parte> partes();
    std::vector<MovimientoCuenta> filas(const Parte &parte, const QString &condicion,
                                        const QVariantList &valores, const QString &orden);
    // The head of an application row read from the ledger; nothing, with the message, when it
    // is missing.
    std::optional<Cabeza> cabezaDe(const MovimientoCuenta &m);
    // The filters every row goes through (`cabeza` its head's): branch and currency.
    bool paso(const MovimientoCuenta &m, const Cabeza &cabeza) const;
    bool pasoTica(const Cabeza &cabeza) const
    {
        // "A" takes every head. Otherwise the two truths must agree: with "D" only documented
        // heads pass, and with any other letter only the rest. For a customer and "D", a head of
        // class "DC" gives true == true and passes, while one of class "RC" gives true == false
        // and is left out.
        const bool documentada = cabeza.clase == L(m_l.documentada);
        return m_p.tica == QLatin1String("A") || (m_p.tica == QLatin1String("D")) == documentada;
    }
    // The currency mode on a pair by its head's currency.
    void moneda(Par &par, const QString &monedaCabeza) const;
    bool fallo(const Par &saldo, const QString &monedaCabeza) const
    {
        // Both balances are tested only in currency mode "2". In the other modes the one in the
        // head's own currency decides, because the other is either blanked or worked out from it.
        return LadoListado::FallaCondicion(m_p.condicion, saldo.ml, saldo.me,
                                           m_p.moneda == QLatin1String("2"),
                                           monedaCabeza == QLatin1String("E"));
    }

    void encabezado();
    void encabezadoCarta();
    void pieCarta();
    void finCarta();
    bool detalleCarta(const MovimientoCuenta &m, const Par &importes, const Par &saldos,
                      bool primeraDelGrupo);
    QString lineaImportes(const QString &texto, const Par &par) const
    {
        return texto + FormateoImporte(qint16(m_decimales), par.ml, 14) + QString(4, u' ') +
               FormateoImporte(2, par.me, 14);
    }
    // The printer's normal ("N") or compressed ("C") print: a direct printer takes its
    // control codes as they are, a printer document changes its font.
    void fuente(const char *modo);
    QString provincia(const QString &codigo)
    {
        // Remembers the last province read, so a run of letters to the same one costs a single
        // lookup. The test for null makes the first call read even when its code is empty and so
        // equal to the initial remembered one.
        if (codigo != m_ultimaProvincia || m_nombreProvincia.isNull()) {
            m_ultimaProvincia = codigo;
            QString funcion;
            RutinasSarvel::LeoProvincia(codigo, m_nombreProvincia, funcion);
            m_nombreProvincia = m_nombreProvincia.trimmed();
        }
        return m_nombreProvincia;
    }
    bool lugar()
    {
        // The pending jump is taken and cleared in one step, so it breaks the page once, at the
        // next thing printed. It stays pending if nothing more is printed, and no blank page
        // follows the last total.
        const bool salto = std::exchange(m_salto, false);
        const qint32 hoja = m_registro.HojaActual;
        if (!m_pag.lugar(salto))
            return false;
        // The page number is noted before asking for room. If it changed, the party's heading has
        // to be repeated on the new page, which detalle() does when it finds the flag down; that
        // is why it calls this before testing the flag.
        if (m_registro.HojaActual != hoja)
            m_encabezadoParte = false;
        return !m_registro.Cancelado;
    }
    bool linea(const QString &texto) { return m_pag.linea(texto); }
    // The first row of the party to be listed: the totals of the one printed before.
    void abroParte(const Parte &parte);
    // The totals of the printed party and of the groups it closes before `siguiente` (all of
    // them at the end).
    void cierroParte(const Parte *siguiente, bool fin = false);
    void total(const QString &texto, const Par &par, const QString &celda1,
               const QString &celda2 = {});
    bool detalle(const MovimientoCuenta &m, const Par &importes, const Par &saldos,
                 const QString &cv, bool primeraDelGrupo);
    void sumo(double ml, double me)
    {
        // Every level is fed at the same time and cierroParte() sets back to zero those it closes.
        // The general total is never set back. Rows are added even when the detail is not printed,
        // so totals do not depend on the level of detail.
        for (Par *t : {&m_totalParte, &m_total2, &m_total1, &m_totalVendedor, &m_general})
            t->Sumo(ml, me);
    }
    QString vendedor(const QString &codigo)
    {
        // Rows of one seller tend to come together, so only a change of code goes to the database.
        // An unknown seller comes back as a message, not as an empty text, so it is remembered as
        // well.
        if (codigo != m_ultimoVendedor || m_nombreVendedor.isEmpty()) {
            m_ultimoVendedor = codigo;
            m_nombreVendedor = LadoListado::LeoVendedor(codigo);
        }
        return m_nombreVendedor;
    }

    const PedidoCuentas m_p;
    const Lados &m_l;
    // Held by reference: the caller's function must outlive the listing. The entry points meet
    // this by keeping the listing as a local of the call that received it.
    const std::function<bool()> &m_cancelo;
    const int m_decimales;
    int m_niveles = 1;
    int m_digitos1 = 0;
    int m_digitos2 = 0;
    int m_largo = 0;
    QString m_nombre1, m_nombre2;
    QStringList m_rangos;
    QString m_desdeNumero, m_hastaNumero;
    // Column titles go into the cells once for the whole listing, while the printed titles are
    // repeated on each page.
    bool m_celdasTitulo = true;
    // Whether the party's heading is already on the current page. Both a new party and a new page
    // lower it.
    bool m_encabezadoParte = false;
    // A page jump owed, raised by a group total or the end of a letter and paid by the next
    // lugar().
    bool m_salto = false;
    bool m_impresa = false; // some party printed
    // A copy, not a pointer: the last party is closed from termino(), when the vector returned by
    // partes() and walked by the run no longer exists.
    std::optional<Parte> m_impresaParte;
    Par m_totalParte, m_total2, m_total1, m_totalVendedor, m_general;
    QString m_ultimoVendedor, m_nombreVendedor;
    // Raised by cabezaDe() when a head is missing. It tells the runs to stop before they use the
    // empty result.
    bool m_cancelado = false;
    Par m_anterior;
    // Set by porFecha() for each party and lowered by the first heading or letter row that prints
    // the earlier balance, so a heading repeated on a later page does not show it again.
    bool m_anteriorPendiente = false;
    // The letter: what its printed rows carry to the next page, and whether its first page is
    // printed (a page after it is a continuation, whatever the balance carried).
    Par m_transporte;
    bool m_continuacion = false;
    bool m_primeraFila = true;
    QString m_ultimaProvincia, m_nombreProvincia;
    // The rows of the voucher codes and conditions the ledger's rows name, read once for the
    // listing instead of once a row.
    const LineasListado::FilasDeFamilia m_filasCodigos{QStringLiteral("SI121")};
    const LineasListado::FilasDeFamilia m_filasCondiciones{QStringLiteral("SI081")};
    const QString m_instalacion = DatosGenerales.NMOD.trimmed();
    // The installations' own filters: a range of voucher codes, a film's title.
    std::optional<std::pair<QString, QString>> m_codigos;
    QString m_pelicula;
};

// Prepares the lines that state what was asked. They are built once, in the constructor, and
// encabezado() prints them on the first page only.
void Listado::rangos()
{
    const auto rango = &LadoListado::Subtitulo;
    m_rangos << rango("Desde-Hasta Numero       : ", m_p.desdeNumero, m_p.hastaNumero)
             << rango("Desde-Hasta Razon Social : ", m_p.desdeNombre, m_p.hastaNombre)
             << rango("Desde-Hasta Agrupamiento : ", m_p.desdeAgrupa, m_p.hastaAgrupa);
    QString moneda = QStringLiteral("Moneda                   : ") + m_p.monedaTitulo;
    if (m_p.moneda == QLatin1String("3"))
        moneda += QStringLiteral(" Cotizacion: ") + m_p.textoCotizacion;
    m_rangos << moneda;
    if (m_p.tipo == QLatin1String("F") || m_p.forma == QLatin1String("F"))
        m_rangos << rango("Desde-Hasta Fecha        : ", FormatoFecha::Texto(m_p.desde),
                          FormatoFecha::Texto(m_p.hasta));
    if (cliente())
        m_rangos << rango(m_p.orden == QLatin1String("C") ? "Desde-Hasta Cobrador     : "
                                                          : "Desde-Hasta Vendedor     : ",
                          m_p.desdeVendedor, m_p.hastaVendedor);
}

// Runs at the top of each page. For a letter it needs the party in m_impresaParte, so abroParte()
// has to come before the first lugar() of that party.
void Listado::encabezado()
{
    if (carta()) {
        encabezadoCarta();
        return;
    }
    if (m_registro.HojaActual == 1)
        for (const QString &r : std::as_const(m_rangos))
            linea(r);
    linea(kRaya);
    if (m_celdasTitulo && RutinasImpresion::TomaCeldas(m_registro)) {
        m_celdasTitulo = false;
        QStringList titulos =
            cliente()
                ? QStringList{QStringLiteral("Cliente"),
                              QStringLiteral("Razon Social"),
                              QStringLiteral("Telefono"),
                              QStringLiteral("Cabeza"),
                              QStringLiteral("Aplicado"),
                              QStringLiteral("Letra"),
                              QStringLiteral("Comprobante"),
                              QStringLiteral("CM"),
                              QStringLiteral("Referencia"),
                              m_p.tipo == QLatin1String("F") ? QStringLiteral("CC")
                                                             : QStringLiteral("CV"),
                              QStringLiteral("Descripcion"),
                              QStringLiteral("Fecha Emision"),
                              QStringLiteral("Fecha Vencimiento"),
                              QStringLiteral("Vendedor/Cobrador"),
                              QStringLiteral("Apellido y Nombre"),
                              QString(),
                              QStringLiteral("Moneda"),
                              QStringLiteral("Cambio"),
                              QStringLiteral("Importe M.L."),
                              QStringLiteral("Importe M.E."),
                              QStringLiteral("Saldo M.L."),
                              QStringLiteral("Saldo M.E.")}
                : QStringList{
                      QStringLiteral("Proveedor"),     QStringLiteral("Razon Social"),
                      QStringLiteral("Telefono"),      QStringLiteral("Cabeza"),
                      QStringLiteral("Aplicado"),      QStringLiteral("Letra"),
                      QStringLiteral("Comprobante"),   QStringLiteral("CM"),
                      QStringLiteral("Referencia"),    QStringLiteral("CC"),
                      QStringLiteral("Descripcion"),   QStringLiteral("Fecha Contabilizacion"),
                      QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Vencimiento"),
                      QStringLiteral("Moneda"),        QStringLiteral("Cambio"),
                      QStringLiteral("Importe M.L."),  QStringLiteral("Importe M.E."),
                      QStringLiteral("Saldo M.L."),    QStringLiteral("Saldo M.E.")};
        // These two titles must stay last and under the same condition as the two cells detalle()
        // adds at the end of a row.
        if (celdasDoze())
            titulos << QStringLiteral("Certificacion") << QStringLiteral("Orden");
        for (int n = 0; n < titulos.size(); ++n)
            Celda(n + 1, Textual(titulos[n]));
    }
    const QString numeros = !cliente() && instalacion("BOMU")
                                ? QStringLiteral("Nro. Interno Obra   Desti. CM Referencia      ")
                                : QStringLiteral("Nro. Interno Comprobante   CM Referencia      ");
    const QString resto = cliente()             ? QStringLiteral("F.Vto. CV Ven M  Cambio ")
                          : instalacion("TUGA") ? QStringLiteral("F.Vto. CV Liquidacion  ")
                                                : QStringLiteral("F.Vto. CV    M  Cambio ");
    // The emission date stands first or after the reference, just as detalle() places it; the two
    // must change together or the titles no longer sit over their columns.
    linea(
        (formaFecha() ? QStringLiteral("F.Emi. ") + numeros : numeros + QStringLiteral("F.Emi. ")) +
        resto + QStringLiteral("Imp. M.Local  Imp. M.Extr. Saldo M.Local Saldo M.Extr."));
    linea(kRaya);
}

// Reads the whole selection into memory, in print order, before any ledger row is asked for, so
// the cursor of the parties is not open while filas() uses the same connection. The totals rely on
// this order: a group is closed as soon as the next party falls outside it.
std::vector<Parte> Listado::partes()
{
    const QString t = L(m_l.tabla) + QLatin1Char('.');
    QString desde = m_p.desdeNumero.trimmed();
    // Filling with "z" makes the upper end cover every code that begins with what was typed. With
    // codes of 5 characters, "12" becomes "12zzz" and takes in "12999"; an empty end becomes
    // "zzzzz".
    QString hasta = QString(m_p.hastaNumero.trimmed() + QStringLiteral("zzzzzzzzz")).left(m_largo);
    RutinasBaseDatos::AjustoRangoExistente(L(m_l.columna), L(m_l.libro), desde, hasta,
                                           *ConexionGestion);
    QVariantList valores;
    const QString columnaVendedor =
        m_p.orden == QLatin1String("C") ? QStringLiteral("COBRADOR") : QStringLiteral("VENDEDOR");
    // Each condition appends its values to the list in the order its marks appear in the text. A
    // new condition has to add both at the same point.
    QString where = LadoListado::CondicionRangos(t, desde, hasta, m_p,
                                                 cliente() ? columnaVendedor : QString(), valores);
    // A user sees the suppliers of his own class and below.
    if (!cliente() && DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA"))
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores, L(m_l.tabla));
    // Only the parties with account rows: each party once, asked whether it has a row rather
    // than its rows joined and made distinct again.
    const QString conFilas = QStringLiteral("EXISTS (SELECT 1 FROM ") + L(m_l.libro) +
                             QStringLiteral(" WHERE ") + L(m_l.libro) + QLatin1Char('.') +
                             L(m_l.columna) + QLatin1Char('=') + t + QStringLiteral("NUMERO) ");
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + conFilas;
    QString columnas = QStringLiteral("NUMERO,AGRUPA,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,"
                                      "PROVINCIA,TELEFONOS");
    if (cliente())
        columnas += QStringLiteral(",IMPCREDITO,COBRADOR,VENDEDOR,CUIT");
    QString sql = QStringLiteral("SELECT ");
    for (const QString &c : columnas.split(QLatin1Char(',')))
        sql += t + c + QLatin1Char(',');
    // Takes off the comma left by the loop. It must happen before the sums are appended, since
    // those bring their own leading comma.
    sql.chop(1);
    // A customer's totals show his values: summed here, with the parties, rather than by two
    // statements of each party as its totals print.
    const bool conValores = cliente() && !carta() && m_p.nivel <= 2;
    // Worked out only when it will be shown: cierroParte() prints the party's total at levels 1
    // and 2, and a letter ends without these values.
    if (conValores) {
        QVariantList sumas;
        const QDate hoy = QDate::currentDate();
        const QString numero = t + QStringLiteral("NUMERO");
        sql += QStringLiteral(",(") +
               RutinasDorsel::ValoresCliente("IMPLOCAL", "L", numero, hoy, sumas) +
               QStringLiteral(") AS VALORESML,(") +
               RutinasDorsel::ValoresCliente("IMPEXTR", "E", numero, hoy, sumas) +
               QStringLiteral(") AS VALORESME");
        // The sums stand in the column list, ahead of WHERE, so their values must come before
        // those of the conditions. With the lists joined the other way round, each mark would take
        // a value meant for another.
        valores = sumas + valores;
    }
    sql += QStringLiteral(" FROM ") + L(m_l.tabla) + where;
    const QString orden = m_p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC,")
                          : m_p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA,")
                          : porVendedor()                   ? columnaVendedor + QLatin1Char(',')
                                                            : QString();
    // The number is the last key in every order, which settles ties between equal names, groups or
    // sellers. With order "N" it is the only key, and only then are the totals by code prefix
    // meaningful.
    sql += QStringLiteral(" ORDER BY ") + (orden.isEmpty() ? QString() : t + orden) + t +
           QStringLiteral("NUMERO");
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst, sql, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::vector<Parte> lista;
    for (; !rst.Eof(); rst.MoveNext()) {
        const auto texto = [&rst](const char *c) { return rst.Texto(L(c)).trimmed(); };
        Parte p;
        // Filled to 7 characters, as MovimientoCuenta::Leo does with the party of a row, so that
        // prefixes and sort keys have a fixed width.
        p.numero = CompletoEspacios(texto("NUMERO"), 7);
        p.agrupa = texto("AGRUPA");
        p.nombre = texto("RAZONSOC");
        p.direccion = texto("DIRECCION");
        p.localidad = texto("LOCALIDAD");
        p.postal = texto("CODPOSTAL");
        p.telefonos = texto("TELEFONOS");
        p.provincia = texto("PROVINCIA");
        p.clave = p.numero;
        if (cliente()) {
            p.cuit = texto("CUIT");
            p.vendedor = texto(m_p.orden == QLatin1String("C") ? "COBRADOR" : "VENDEDOR").left(3);
            // The stored credit is in units of MontoCred, and a zero there counts as 1 so that it
            // does not wipe the credit out. A stored 50 gives 50000 with MontoCred at 1000, and 50
            // with MontoCred at 0.
            const double factor = DatosGenerales.MontoCred == 0 ? 1 : DatosGenerales.MontoCred;
            p.credito = RutinasGenerales::RedondeoImportes(
                rst.Fields(QStringLiteral("IMPCREDITO")).toDouble() * factor);
            // The seller's code goes first, filled to 3 characters, so the key follows the order
            // in which the parties were read.
            if (porVendedor())
                p.clave = CompletoEspacios(p.vendedor, 3) + p.numero;
            if (conValores) {
                p.valoresML = RutinasGenerales::RedondeoImportes(
                    rst.Fields(QStringLiteral("VALORESML")).toDouble());
                p.valoresME = RutinasGenerales::RedondeoDosDecimales(
                    rst.Fields(QStringLiteral("VALORESME")).toDouble());
            }
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

// The text in `condicion` has to begin with " AND" and that in `orden` with " ORDER BY", as both
// are appended to a WHERE that already selects the party. `valores` holds just the values of
// `condicion`.
std::vector<MovimientoCuenta> Listado::filas(const Parte &parte, const QString &condicion,
                                             const QVariantList &valores, const QString &orden)
{
    QString sql = QStringLiteral("SELECT ") + L(m_l.columna) +
                  QStringLiteral(",CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,FECEMISION,"
                                 "NROREAL,FECVENC,") +
                  (cliente() ? QStringLiteral("VENDEDOR,") : QStringLiteral("FECCONTAB,")) +
                  QStringLiteral("MONEDAORIG,LETRA,USUARIO,TOTALML,SALDOML,TOTALME,SALDOME,"
                                 "COTIZACION,XFILLER,FECANULACION") +
                  (cliente() ? QStringLiteral(",REFERENCIA") : QString()) +
                  (instalacion("KURV") && cliente() ? QStringLiteral(",KURVELCOMEN") : QString()) +
                  QStringLiteral(" FROM ") + L(m_l.libro) + QStringLiteral(" WHERE ") +
                  L(m_l.columna) + QStringLiteral("=?") + condicion + orden;
    // The party's number is the first mark of the statement, so it goes ahead of the caller's
    // values.
    QVariantList todos{parte.numero.trimmed()};
    todos += valores;
    // Read forward, each row let go once decoded: the decoded rows are what the listing keeps.
    // Nothing else runs on the connection until the last row is decoded (the codes and
    // conditions are read beforehand), so the driver streams the rows as they are walked; a
    // cursor of the server would cost each party a round trip more, and the server a copy of
    // its rows held past the read's transaction.
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst, sql, todos, 0, cn.UbicacionCursor, cn);
    rst.SoloFilaActual();
    std::vector<MovimientoCuenta> lista;
    // Positions are looked up by name once for the result and then used for each row. Columns this
    // side or installation does not select are told apart in Leo() by a negative position.
    const MovimientoCuenta::Columnas columnas = MovimientoCuenta::Columnas::De(rst, m_p.lado);
    for (; !rst.Eof(); rst.MoveNext()) {
        // The statement does not select the rows of the code and the condition, so what Leo()
        // derives from them is not yet usable. The call to Codifico() that follows sets the sign,
        // the class and the names from the two families read beforehand.
        MovimientoCuenta m = MovimientoCuenta::Leo(rst, m_p.lado, columnas);
        // A code or condition that is NULL names no row.
        m.Codifico(
            rst.Fields(columnas.codAplicado).isNull() ? QString()
                                                      : m_filasCodigos.Funcion(m.codAplicado),
            rst.Fields(columnas.condicion).isNull() ? QString()
                                                    : m_filasCondiciones.Funcion(m.condicion));
        lista.push_back(std::move(m));
    }
    return lista;
}

// Goes to the database on every call, so the runs use it only for a row whose head is not at hand.
// The head is the row of the same party and voucher whose applied code is its own head code. On
// nullopt m_cancelado is already up, and the caller must test it before using the result.
std::optional<Cabeza> Listado::cabezaDe(const MovimientoCuenta &m)
{
    const QString libro = L(m_l.libro);
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + libro +
            QStringLiteral(".MONEDAORIG,(SELECT TABLAS.FUNCION "
                           "FROM TABLAS WHERE TABLAS.CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           libro + QStringLiteral(".CODAPLICAD")) +
            QStringLiteral(") AS FUNSI12 FROM ") + libro + QStringLiteral(" WHERE ") + libro +
            QLatin1Char('.') + L(m_l.columna) + QStringLiteral("=? AND ") + libro +
            QStringLiteral(".CABEZA=? AND ") + libro + QStringLiteral(".CODCABEZA=? AND ") + libro +
            QStringLiteral(".APLICADO=? AND ") + libro + QStringLiteral(".CODAPLICAD=?"),
        {m.parte.trimmed(), m.cabeza, m.codCabeza, kSinAplicar, m.codCabeza}, cn.TipoDeCursor,
        cn.UbicacionCursor, cn);
    if (rst.Eof()) {
        Dialogos::MsgBox(QStringLiteral("No existe el movimiento cabeza:\n\n") +
                             L(m_l.rotuloCabeza) + m.parte.trimmed() + QLatin1Char('\n') +
                             L(m_l.rotuloNumero) + m.cabeza + QLatin1Char('\n') +
                             L(m_l.rotuloCodigo) + m.codCabeza,
                         Dialogos::Icono::Critico, m_p.titulo);
        m_cancelado = true;
        return std::nullopt;
    }
    const QString funcion = rst.Texto(QStringLiteral("FUNSI12")).trimmed();
    // The class sits at the same place Codifico() reads it from, two characters after the first
    // 15. A code without a row gives an empty class, by which the runs leave out its applications.
    return Cabeza{rst.Texto(QStringLiteral("MONEDAORIG")).trimmed(),
                  funcion.isEmpty() ? QString() : CompletoEspacios(funcion.mid(15, 2), 2)};
}

// A row must pass every filter, and a filter not asked for lets everything through. The branch is
// read from the first four characters of the head's number, so an application goes with the branch
// of its head and not with its own.
bool Listado::paso(const MovimientoCuenta &m, const Cabeza &cabeza) const
{
    if (!m_p.sucursal.isEmpty() && m.cabeza.left(4) != m_p.sucursal)
        return false;
    if (m_codigos && (m.codAplicado < m_codigos->first || m.codAplicado > m_codigos->second))
        return false;
    if (!m_pelicula.isEmpty() && m.xfiller.left(8).trimmed().toUpper() != m_pelicula)
        return false;
    // A row in another currency than its head and without a rate cannot be expressed in the head's
    // currency: Leo() has already set that amount to zero. It is dropped here instead of being
    // listed with no effect. Mode "2" shows both currencies as they are, so it keeps such rows.
    if (m_p.moneda != QLatin1String("2") && m.moneda != cabeza.moneda && m.cotizacion == 0)
        return false;
    return true;
}

// Changes the pair in place. Mode "1" leaves just the amount in the head's currency, mode "3"
// works the other one out from it, and mode "2" touches nothing. At a rate of 1000, a foreign head
// with 25.50 gets 25500 local, and a local head with 5000 gets 5 foreign. A rate of 0 gives a
// foreign amount of 0 and avoids the division.
void Listado::moneda(Par &par, const QString &monedaCabeza) const
{
    const bool extranjera = monedaCabeza == QLatin1String("E");
    if (m_p.moneda == QLatin1String("1")) {
        (extranjera ? par.ml : par.me) = 0;
    } else if (m_p.moneda == QLatin1String("3")) {
        if (extranjera)
            par.ml = RutinasGenerales::RedondeoImportes(par.me * m_p.cotizacion);
        else
            par.me = m_p.cotizacion == 0
                         ? 0
                         : RutinasGenerales::RedondeoDosDecimales(par.ml / m_p.cotizacion);
    }
}

void Listado::total(const QString &texto, const Par &par, const QString &celda1,
                    const QString &celda2)
{
    // Totals reach the cells only when the export asks for them, while the printed line goes out
    // either way. The amounts take the two balance cells, so they fall under the balances of the
    // rows.
    if (m_registro.ExportarTotales != 0) {
        Celda(1, Textual(celda1.trimmed()));
        if (!celda2.isEmpty())
            Celda(2, Textual(celda2));
        Celda(m_l.celdaSaldo, Plana(par.ml));
        Celda(m_l.celdaSaldo + 1, Plana(par.me));
    }
    linea(CompletoEspacios(texto, m_l.anchoTotal) +
          FormateoImporte(qint16(m_decimales), par.ml, 14) + FormateoImporte(2, par.me, 14));
    linea(kRaya);
}

// May be called for each row or voucher: with the same key it only confirms that something was
// printed. As it is called once the filters have passed, a party with no accepted rows gets
// neither heading nor totals.
void Listado::abroParte(const Parte &parte)
{
    if (!m_impresaParte || m_impresaParte->clave != parte.clave) {
        // The previous party is closed before its copy is replaced, since its totals and, in a
        // letter, the heading of a page started for them are printed from that copy.
        if (m_impresaParte)
            cierroParte(&parte);
        m_impresaParte = parte;
        m_encabezadoParte = false;
        m_primeraFila = true;
    }
    m_impresa = true;
}

// Closes from the inside out: the party, then the second and first code groups or the seller, then
// the general total. The level decides what is printed: parties up to 2, second groups up to 3,
// first groups and sellers up to 4. What is closed goes back to zero even when it was not printed,
// or it would run into the next party.
void Listado::cierroParte(const Parte *siguiente, bool fin)
{
    if (!m_impresaParte)
        return;
    if (carta()) {
        finCarta();
        return;
    }
    const Parte &p = *m_impresaParte;
    if (m_p.nivel <= 2 && lugar()) {
        if (m_p.nivel == 1)
            linea(kRaya);
        const QString rotulo = formaFecha() ? QStringLiteral(" SALDO ACTUAL ") : L(m_l.totalParte);
        QString texto = rotulo + p.numero.trimmed() + QLatin1Char(' ') + p.nombre;
        if (cliente()) {
            if (p.valoresML > 0 || p.valoresME > 0)
                texto += QStringLiteral("  Valores M.L./M.E.:") +
                         FormateoImporte(qint16(m_decimales), p.valoresML, 12).trimmed() +
                         QStringLiteral(" / ") + FormateoImporte(2, p.valoresME, 12).trimmed();
            if (p.credito != 0)
                texto += QStringLiteral("  Credito:") +
                         FormateoImporte(qint16(m_decimales), p.credito, 12).trimmed();
        }
        total(texto, m_totalParte, rotulo.trimmed() + QLatin1Char(' ') + p.numero, p.nombre);
    }
    m_totalParte = {};
    if (m_p.orden == QLatin1String("N")) {
        // A group stays open while the next party shares its prefix. With levels of 2 and 2
        // digits, going from 1203 to 1204 closes group 1203 but not group 12; going on to 1301
        // closes both 1204 and 12. A change in the short prefix also changes the long one, so an
        // inner group does not stay open inside a closed outer one.
        const auto grupo = [&](int digitos, int nivel, const QString &nombre, Par &suma) {
            const QString prefijo = p.numero.left(digitos);
            if (!fin && siguiente && siguiente->numero.left(digitos) == prefijo)
                return;
            if (m_p.nivel <= nivel && lugar()) {
                total(QStringLiteral(" TOTAL ") + nombre + QLatin1Char(' ') + prefijo +
                          QLatin1Char(' ') +
                          RutinasPemrin::LeoFuncionTablas(L(m_l.grupos) + prefijo).trimmed(),
                      suma, QStringLiteral("TOTAL ") + nombre + QLatin1Char(' ') + prefijo);
                // Only noted here. The jump is made by the next lugar(), so the total itself stays
                // on the page of its group.
                m_salto = m_p.salto;
            }
            suma = {};
        };
        // The last level is the party itself, so a second-level total needs at least three levels
        // and a first-level one at least two.
        if (m_niveles > 2)
            grupo(m_digitos1 + m_digitos2, 3, m_nombre2, m_total2);
        if (m_niveles >= 2)
            grupo(m_digitos1, 4, m_nombre1, m_total1);
    } else if (porVendedor() && (fin || !siguiente || siguiente->vendedor != p.vendedor)) {
        const QString rotulo = m_p.orden == QLatin1String("C") ? QStringLiteral(" TOTAL COBRADOR ")
                                                               : QStringLiteral(" TOTAL VENDEDOR ");
        if (m_p.nivel <= 4 && lugar()) {
            const QString texto = rotulo + CompletoEspacios(p.vendedor, 3) + QLatin1Char(' ') +
                                  LadoListado::LeoVendedor(p.vendedor);
            total(texto, m_totalVendedor, texto);
            m_salto = m_p.salto;
        }
        m_totalVendedor = {};
    }
    if (fin && lugar())
        total(QStringLiteral(" TOTAL GENERAL"), m_general, QStringLiteral("TOTAL GENERAL"));
}

// Prints one accepted row and returns false only when the listing has to stop. The caller has
// already put the row into the totals and passes the balance to show, which is a running one or
// the row's own depending on the run.
bool Listado::detalle(const MovimientoCuenta &m, const Par &importes, const Par &saldos,
                      const QString &cv, bool primeraDelGrupo)
{
    if (carta())
        return detalleCarta(m, importes, saldos, primeraDelGrupo);
    // At a higher level nothing is printed, but true is returned so that the run goes on adding up
    // for the totals.
    if (m_p.nivel != 1)
        return true;
    if (!lugar())
        return false;
    const Parte &p = *m_impresaParte;
    if (!m_encabezadoParte) {
        m_encabezadoParte = true;
        QString cabecera =
            cliente()
                ? CompletoEspacios(p.numero.trimmed() + QStringLiteral(" - ") + p.nombre +
                                       QLatin1Char(' ') + p.direccion + QLatin1Char(' ') +
                                       p.postal + QLatin1Char(' ') + p.localidad +
                                       QLatin1Char(' ') + p.telefonos + QLatin1Char(' ') + p.cuit,
                                   131)
                : CompletoEspacios(p.numero + QStringLiteral(" - ") + p.nombre +
                                       QStringLiteral("  Tel.: ") + p.telefonos,
                                   83);
        if (formaFecha()) {
            // The balance before the period, on the party's first heading only.
            cabecera = cabecera.left(cliente() ? 84 : 83);
            if (std::exchange(m_anteriorPendiente, false)) {
                cabecera += QStringLiteral(" Saldo Anterior ==>") +
                            FormateoImporte(qint16(m_decimales), m_anterior.ml, 14) +
                            FormateoImporte(2, m_anterior.me, 14);
                if (RutinasImpresion::TomaCeldas(m_registro)) {
                    Celda(m_l.celdaSaldo - 1, Textual(QStringLiteral("Saldo Anterior ==>")));
                    Celda(m_l.celdaSaldo, Plana(m_anterior.ml));
                    Celda(m_l.celdaSaldo + 1, Plana(m_anterior.me));
                }
            }
        }
        linea(cabecera);
        linea(QString());
    } else if (primeraDelGrupo) {
        // A blank line parts the voucher groups. The first row under a heading does not need it,
        // as the heading brings its own.
        linea(QString());
    }
    const QString pais = DatosGenerales.PAIS.trimmed();
    const QString numero = !cliente() && instalacion("BOMU")
                               ? m.xfiller.mid(0, 6) + QLatin1Char(' ') + m.xfiller.mid(6, 6)
                               : RutinasDorsel::FormateoNumeroCorto(m.nroReal, pais);
    QString referencia = m.nombreCorto;
    // Both special forms keep to the 15 characters of the column: 6 of the name, a space and 8
    // more.
    if (cliente() && instalacion("NANS"))
        referencia = CompletoEspacios(m.nombreCorto.left(6), 6) + QLatin1Char(' ') +
                     m.xfiller.trimmed().right(8).rightJustified(8);
    else if (instalacion("GISP"))
        referencia = CompletoEspacios(m.nombreCorto.left(6), 6) + QLatin1Char(' ') +
                     CompletoEspacios(m.usuario, 8);
    const int decimalesCambio =
        pais == QLatin1String("P") ? 0 : (pais == QLatin1String("U") ? 2 : 4);
    // A head row shows its own number and an application the number of the voucher applied, which
    // is how the rows of one group are told apart.
    const QString interno = cliente() && instalacion("SUSF") ? m.xfiller
                            : m.EsCabeza()                   ? m.cabeza
                                                             : m.aplicado;
    QString bloque = CompletoEspacios(interno, 12);
    if (cliente())
        bloque += QLatin1Char(' ');
    else
        bloque += m.EsCabeza() ? LadoListado::MarcoOrdenPago(m.parte, m.cabeza, m.codAplicado)
                               : QStringLiteral(" ");
    bloque += CompletoEspacios(numero, 13) + QLatin1Char(' ') + CompletoEspacios(m.codAplicado, 2) +
              QLatin1Char(' ') + CompletoEspacios(referencia, 15) + QLatin1Char(' ');
    QString texto = formaFecha()
                        ? QString(LineasListado::FechaCorta(m.emision) + QLatin1Char(' ') + bloque)
                        : QString(bloque + LineasListado::FechaCorta(m.emision) + QLatin1Char(' '));
    texto += LineasListado::FechaCorta(m.vencimiento);
    if (cliente())
        texto += cv + QLatin1Char(' ') + CompletoEspacios(m.vendedor, 3) + QLatin1Char(' ');
    else
        texto += QLatin1Char(' ') + CompletoEspacios(m.condicion, 2);
    // The sign is applied to the amounts and not to the balances, which the runs pass ready to
    // print. A voucher of 150 with sign -1 prints -150, both on the line and in the cells.
    const int signo = m.signo;
    const QString local = FormateoImporte(qint16(m_decimales), importes.ml * signo, 14);
    if (!cliente() && instalacion("TUGA"))
        texto += QLatin1Char(' ') + CompletoEspacios(m.xfiller.left(12), 12) + local.right(13);
    else
        texto += (cliente() ? QString() : QStringLiteral("    ")) + CompletoEspacios(m.moneda, 1) +
                 QLatin1Char(' ') +
                 RutinasImpresion::FormateoCotizacion(qint16(decimalesCambio), m.cotizacion, 6) +
                 local;
    texto += (cliente() && instalacion("KURV") ? m.kurvelcomen.right(14).rightJustified(14)
                                               : FormateoImporte(2, importes.me * signo, 14)) +
             FormateoImporte(qint16(m_decimales), saldos.ml, 14) +
             FormateoImporte(2, saldos.me, 14);
    // Cells are numbered in the order they are filled, so this sequence must match the titles of
    // encabezado() one by one. They are filled before the line is written, as everywhere else in
    // the listing.
    if (RutinasImpresion::TomaCeldas(m_registro)) {
        int n = 1;
        const auto celda = [&n](CeldaListado c) { Celda(n++, std::move(c)); };
        celda(Textual(p.numero));
        celda(Textual(p.nombre));
        celda(Textual(p.telefonos));
        celda(Textual(m.cabeza));
        celda(Textual(m.aplicado));
        celda(Textual(m.letra));
        celda(Textual(numero));
        celda(Textual(m.codAplicado));
        celda(Textual(referencia));
        celda(Textual(cliente() ? cv.trimmed() : m.condicion));
        celda(Textual(m.descripcionCondicion));
        // The suppliers' extra date: they are selected by the booking date, so it is shown besides
        // the emission date.
        if (!cliente())
            celda(Textual(FormatoFecha::Texto(m.fecha)));
        celda(Textual(FormatoFecha::Texto(m.emision)));
        celda(Textual(FormatoFecha::Texto(m.vencimiento)));
        if (cliente()) {
            celda(Textual(m.vendedor));
            celda(Textual(vendedor(m.vendedor)));
            // Skips cell 16, whose title is blank, so that the currency lands in cell 17.
            ++n; // never filled
        }
        celda(Textual(m.moneda));
        celda(Plana(m.cotizacion));
        celda(Plana(importes.ml * signo));
        celda(Plana(importes.me * signo));
        celda(Plana(saldos.ml));
        celda(Plana(saldos.me));
        if (celdasDoze()) {
            // Runs a query for each row, which is why it is limited to the outputs named in
            // celdasDoze().
            celda(CeldaListado(LadoListado::Certificacion(p.numero, numero, m.codAplicado)));
            celda(CeldaListado(m.referencia));
        }
    }
    return linea(texto);
}

// Does nothing unless the destination is "I", so files and other outputs receive no control codes.
void Listado::fuente(const char *modo)
{
    RegistroListado &r = m_registro;
    if (r.Destino != QLatin1String("I"))
        return;
    if (r.TipoImpresora == QLatin1String("W"))
        RutinasImpresion::CambioFuenteImpresora(r, L(modo));
    else if (r.salida)
        r.salida->EscriboCodigos((*modo == 'N' ? r.FuenteNormal : r.FuenteComprimida).trimmed());
}

// Prints the top of each page of a letter from the party being written. The first page carries the
// greeting; later ones carry the balance brought forward instead. Company and address go in normal
// print, and the table in compressed print because of its width.
void Listado::encabezadoCarta()
{
    const Parte &p = *m_impresaParte;
    const auto &d = DatosGenerales;
    fuente("N");
    linea(CompletoEspacios(d.NombreEmpresa, 40));
    linea(CompletoEspacios(d.Direccion, 35));
    linea(d.Cp.trimmed() + QStringLiteral(" - ") + d.Localidad.trimmed());
    linea(CompletoEspacios(d.Provincia, 30));
    linea(QStringLiteral("Tel: ") + CompletoEspacios(d.Telefonos, 20));
    linea(QString());
    // The place and date end at column 78.
    const QString lugar_ = d.Localidad.trimmed();
    // The padding, the place, the comma with its space and 10 characters of date add up to 78: a
    // place of 7 letters gets 59 spaces. A place longer than 66 gets none, since a negative length
    // is not allowed through.
    linea(QString(std::max<qsizetype>(0, 66 - lugar_.size()), u' ') + lugar_ +
          QStringLiteral(", ") + CompletoEspacios(m_registro.Fecha, 10));
    const QString sangria(8, u' ');
    linea(QStringLiteral("Sr(es): ") + p.nombre);
    linea(sangria + p.direccion);
    const QString localidad = sangria + p.postal + QStringLiteral(" - ") + p.localidad;
    if (cliente()) {
        linea(CompletoEspacios(localidad, 56) + EtiquetaIdTributaria.trimmed() + QLatin1Char(' ') +
              p.cuit);
        linea(CompletoEspacios(sangria + provincia(p.provincia), 56) +
              QStringLiteral("Cliente Nro.: ") + p.numero.trimmed());
    } else {
        linea(localidad);
        linea(CompletoEspacios(sangria + provincia(p.provincia), 56) +
              QStringLiteral("Proveedor Nro.: ") + p.numero.trimmed());
    }
    if (!m_continuacion) {
        const QString espacios(26, u' ');
        const QString nos = QStringLiteral("Nos dirigimos a usted(s) con el objeto de enviarle(s)");
        linea(QString());
        linea(QStringLiteral("DE NUESTRA CONSIDERACION :"));
        linea(cliente() ? nos + espacios : espacios + nos);
        linea(cliente() ? QStringLiteral("un resumen de vuestra cuenta corriente.")
                        : QStringLiteral("un resumen de nuestra cuenta corriente."));
    }
    fuente("C");
    linea(QString());
    const QString local = d.MonedaLocal.trimmed();
    const QString extranjera = d.MonedaExt.trimmed();
    linea((formaFecha() ? QStringLiteral(" Fec.Emi.  Nro. Interno Comprobante    ")
                        : QStringLiteral("Nro. Interno Comprobante    Fec.Emi.   ")) +
          QStringLiteral("Fec.Vto.  Descripcion") +
          QString(QStringLiteral("IMPORTE ") + local).rightJustified(17) +
          QString(QStringLiteral("IMPORTE ") + extranjera).rightJustified(18) +
          QString(QStringLiteral("SALDO ") + local).rightJustified(18) +
          QString(QStringLiteral("SALDO ") + extranjera).rightJustified(18));
    linea(kRaya);
    if (m_continuacion)
        linea(
            lineaImportes(QString(80, u' ') + QStringLiteral("  TRANSPORTE ==>   "), m_transporte));
    // Raised only after the page top is done, so that the test above still sees the first page as
    // such. finCarta() lowers it for the next letter.
    m_continuacion = true;
}

// Once finCarta() has lowered m_continuacion, the last page of a letter gets no carried balance,
// because its final total is already printed.
void Listado::pieCarta()
{
    // A letter that goes on to another printed page carries its balance at the foot.
    if (m_continuacion && m_registro.Destino == QLatin1String("I"))
        linea(
            lineaImportes(QString(80, u' ') + QStringLiteral("  TRANSPORTE ==>   "), m_transporte));
}

bool Listado::detalleCarta(const MovimientoCuenta &m, const Par &importes, const Par &saldos,
                           bool primeraDelGrupo)
{
    if (m_p.nivel != 1)
        return true;
    // Comes before m_transporte is changed: a page that ends here must carry the balance of the
    // rows printed so far, without the one about to be printed.
    if (!lugar())
        return false;
    // The earlier balance is a line of its own before the first row. Otherwise each voucher group
    // after the first is set apart by a blank line.
    if (formaFecha() && std::exchange(m_anteriorPendiente, false))
        linea(
            lineaImportes(QString(79, u' ') + QStringLiteral(" Saldo Anterior ==> "), m_anterior));
    else if (primeraDelGrupo && !m_primeraFila)
        linea(QString());
    m_primeraFila = false;
    const QString numero = RutinasDorsel::FormateoNumeroCorto(m.nroReal, DatosGenerales.PAIS);
    const QString bloque = CompletoEspacios(m.EsCabeza() ? m.cabeza : m.aplicado, 12) +
                           QLatin1Char(' ') + CompletoEspacios(numero, 13) + QLatin1Char(' ');
    const QString emision = CompletoEspacios(FormatoFecha::Texto(m.emision), 10) + QLatin1Char(' ');
    const QString texto = (formaFecha() ? emision + bloque : bloque + emision) +
                          CompletoEspacios(FormatoFecha::Texto(m.vencimiento), 10) +
                          QLatin1Char(' ') + CompletoEspacios(m.nombreCorto.left(14), 14) +
                          lineaImportes({}, Par{importes.ml * m.signo, importes.me * m.signo}) +
                          QString(4, u' ') + lineaImportes({}, saldos);
    // By date, the balance received is already a running one, so the last replaces the one before;
    // otherwise each row brings its own and they are added. Balances of 100 and 150 carry 150 in
    // the first case and 250 in the second.
    if (formaFecha())
        m_transporte = saldos;
    else
        m_transporte.Sumo(saldos.ml, saldos.me);
    return linea(texto);
}

void Listado::finCarta()
{
    if (m_p.nivel <= 2 && lugar()) {
        if (m_p.nivel == 1)
            linea(kRaya);
        linea(lineaImportes(QString(80, u' ') + (formaFecha()
                                                     ? QStringLiteral("Saldo Actual ==>   ")
                                                     : QStringLiteral("  T O T A L  ==>   ")),
                            m_totalParte));
        linea(kRaya);
        fuente("N");
        linea(QStringLiteral("Sin otro particular, lo(s) saludamos muy atentamente."));
        // Each letter on its own pages.
        m_salto = true;
        m_continuacion = false;
    }
    // Cleared even when the closing was not printed, so that the next party starts from nothing.
    m_totalParte = {};
    m_transporte = {};
}

// Lists the vouchers of the period, grouped by head. Each group is walked twice: first to filter
// its rows and find its balance, then to print them. The condition is about the whole group, so it
// cannot be known while the first rows are being read.
bool Listado::movimientos()
{
    const QString orden = QStringLiteral(" ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD");
    const QString condicion = QStringLiteral(" AND ") + L(m_l.fecha) + QStringLiteral(">=? AND ") +
                              L(m_l.fecha) + QStringLiteral("<=?");
    for (const Parte &parte : partes()) {
        m_listado = true;
        const std::vector<MovimientoCuenta> filas_ =
            filas(parte, condicion, {m_p.desde, m_p.hasta}, orden);
        std::size_t i = 0;
        while (i < filas_.size()) {
            // The voucher group: the rows of one head.
            std::size_t fin = i;
            // Relies on the order of the statement, which brings the rows of one head together. A
            // head is known by its number and its code, as the same number may appear under two
            // codes.
            while (fin < filas_.size() && filas_[fin].cabeza == filas_[i].cabeza &&
                   filas_[fin].codCabeza == filas_[i].codCabeza)
                ++fin;
            std::vector<const MovimientoCuenta *> aceptadas;
            std::optional<Cabeza> cabeza;
            Par saldo;
            for (std::size_t k = i; k < fin; ++k) {
                if (m_cancelo())
                    return false;
                const MovimientoCuenta &m = filas_[k];
                if (m.EsCabeza()) {
                    cabeza = Cabeza{m.moneda, m.clase};
                } else if (!cabeza) {
                    // The head may be dated outside the period and so not be among the rows. It is
                    // then read from the ledger once for the group, since `cabeza` stays set for
                    // the rows that follow.
                    cabeza = cabezaDe(m);
                    if (m_cancelado)
                        return false;
                }
                // An application whose head has a code without a row is left out, as there is no
                // class to judge it by. The head row itself goes on to the filters below.
                if (cabeza->clase.isEmpty() && !m.EsCabeza())
                    continue;
                Par importes{m.totalML, m.totalME};
                moneda(importes, cabeza->moneda);
                // A sign of 0 means that the code has no row or no "+" or "-" mark, so there is no
                // telling which way the voucher moves the account.
                if (!paso(m, *cabeza) || m.signo == 0 || !pasoTica(*cabeza))
                    continue;
                saldo.Sumo(importes.ml * m.Peso(), importes.me * m.Peso());
                aceptadas.push_back(&m);
            }
            i = fin;
            if (aceptadas.empty() || fallo(saldo, cabeza->moneda))
                continue;
            abroParte(parte);
            Par corriente;
            bool primera = true;
            for (const MovimientoCuenta *m : aceptadas) {
                Par importes{m->totalML, m->totalME};
                moneda(importes, cabeza->moneda);
                // The running balance is converted again from the head's currency before each
                // addition, which keeps rounding from piling up. In mode "3" at a rate of 3, three
                // local vouchers of 10 with weight 1 show foreign balances of 3.33, 6.66 and
                // 10.00, where adding 3.33 three times would end at 9.99.
                moneda(corriente, cabeza->moneda);
                corriente.Sumo(importes.ml * m->Peso(), importes.me * m->Peso());
                sumo(importes.ml * m->Peso(), importes.me * m->Peso());
                if (!detalle(*m, importes, corriente,
                             QLatin1Char(' ') + CompletoEspacios(m->condicion, 2), primera))
                    return false;
                primera = false;
            }
        }
    }
    return true;
}

// Lists what is outstanding on each voucher, using the balances stored in the ledger. It goes
// through the rows once and depends on a head coming before its applications: the head sets the
// currency, the class and whether the whole group is skipped.
bool Listado::cuentaCorriente()
{
    QString condicion;
    if (m_p.noAplicados) {
        condicion = QStringLiteral(" AND APLICADO='000000000000'");
        // Indexed by the condition's number; 0 and 1 add nothing. This only lightens the reading,
        // as it accepts a row if either currency fits. The exact test, in the currency that
        // counts, is made by fallo() on each head.
        static const char *const kSaldos[] = {"",
                                              "",
                                              " AND (SALDOML=0 OR SALDOME=0)",
                                              " AND (SALDOML<0 OR SALDOME<0)",
                                              " AND (SALDOML>0 OR SALDOME>0)",
                                              " AND (SALDOML<>0 OR SALDOME<>0)"};
        const int c = m_p.condicion.toInt();
        if (c >= 2 && c <= 5)
            condicion += L(kSaldos[c]);
    }
    const QString orden = QStringLiteral(" ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD");
    for (const Parte &parte : partes()) {
        m_listado = true;
        Cabeza cabeza;
        QDate vencimientoCabeza;
        bool salteoCabeza = false;
        QString grupo;
        for (const MovimientoCuenta &m : filas(parte, condicion + sinAnulados(), {}, orden)) {
            if (m_cancelo())
                return false;
            if (m.EsCabeza()) {
                cabeza = Cabeza{m.moneda, m.clase};
                vencimientoCabeza = m.vencimiento;
                salteoCabeza = false;
            }
            if (!paso(m, cabeza))
                continue;
            // Tests the stored balances, before moneda() changes them. A head that fails takes its
            // applications with it, because the flag stays up until the next head lowers it.
            if (m.EsCabeza() && m_p.condicion != QLatin1String("1") &&
                fallo(Par{m.saldoML, m.saldoME}, cabeza.moneda))
                salteoCabeza = true;
            if (salteoCabeza)
                continue;
            Par importes{m.totalML, m.totalME};
            Par saldos{m.saldoML, m.saldoME};
            moneda(importes, cabeza.moneda);
            moneda(saldos, cabeza.moneda);
            if (m.signo == 0 || !pasoTica(cabeza))
                continue;
            abroParte(parte);
            // The totals add the balances and not the amounts, so a voucher already settled counts
            // as nothing in them.
            sumo(saldos.ml, saldos.me);
            const QString clave = m.cabeza + m.codCabeza;
            // With heads alone each row would be a new group, so no blank lines are asked for. The
            // first row of a party also counts as new, but there the heading is printed instead of
            // the blank.
            const bool nuevo = !m_p.noAplicados && clave != grupo;
            grupo = clave;
            QString cv = m.condicion.trimmed().rightJustified(3);
            // The days a receipt came after its voucher was due.
            if (instalacion("MEGO") && cliente() && m_p.tipo == QLatin1String("C") &&
                !m.EsCabeza() && m.clase == QLatin1String("RC")) {
                // Counted from the head's due date to the receipt's: a receipt 15 days late shows
                // " 15". One on time or early, or with a date missing, shows blanks in place of
                // its condition.
                const qint64 dias = vencimientoCabeza.isValid() && m.vencimiento.isValid()
                                        ? vencimientoCabeza.daysTo(m.vencimiento)
                                        : 0;
                cv = dias < 1 ? QStringLiteral("   ") : QString::number(dias).rightJustified(3);
            }
            if (!detalle(m, importes, saldos, cv, nuevo))
                return false;
        }
    }
    return true;
}

// Lists the rows of the period in date order with a running balance. Everything dated before it is
// added into an opening balance, so the statement sets only the upper date and reads the account
// from its beginning.
bool Listado::porFecha()
{
    const QString fecha = L(m_l.fecha);
    const QString orden = QStringLiteral(" ORDER BY ") + fecha +
                          QStringLiteral(",CABEZA,CODCABEZA,APLICADO,CODAPLICAD");
    const QString condicion = QStringLiteral(" AND ") + fecha + QStringLiteral("<=?");
    // A row of the period, with its head and its amounts as presented.
    struct Tomada
    {
        // Points into the vector returned by filas(), which must not change while the rows of the
        // period are in use.
        const MovimientoCuenta *m;
        Par importes;
    };
    for (const Parte &parte : partes()) {
        m_listado = true;
        const std::vector<MovimientoCuenta> filas_ =
            filas(parte, condicion + sinAnulados(), {m_p.hasta}, orden);
        std::vector<Tomada> periodo;
        Par anterior;
        Par suma;
        bool enLocal = false;
        bool enExtranjera = false;
        // The rows are taken once, so that the balance printed is the one tested: every filter
        // leaves a row out of both.
        for (const MovimientoCuenta &m : filas_) {
            if (m_cancelo())
                return false;
            // paso() repeats this test, but doing it first spares the query cabezaDe() makes for
            // each application of another branch.
            if (!m_p.sucursal.isEmpty() && m.cabeza.left(4) != m_p.sucursal)
                continue;
            std::optional<Cabeza> cabeza;
            if (m.EsCabeza()) {
                cabeza = Cabeza{m.moneda, m.clase};
            } else {
                // In date order the head may be far from its applications, or after them, so it is
                // read for each one. filas() has already finished reading, which leaves the
                // connection free for it.
                cabeza = cabezaDe(m);
                if (m_cancelado)
                    return false;
                if (cabeza->clase.isEmpty())
                    continue;
            }
            if (m.signo == 0 || !paso(m, *cabeza) || !pasoTica(*cabeza))
                continue;
            Par importes{m.totalML, m.totalME};
            moneda(importes, cabeza->moneda);
            const int peso = m.Peso();
            // m.fecha is the same date the statement selects on: emission for customers, booking
            // for suppliers. Rows of the first day belong to the period.
            if (m.fecha < m_p.desde) {
                anterior.Sumo(importes.ml * peso, importes.me * peso);
                continue;
            }
            suma.Sumo(importes.ml * peso, importes.me * peso);
            (cabeza->moneda == QLatin1String("E") ? enExtranjera : enLocal) = true;
            periodo.push_back({&m, importes});
        }
        // A party with an earlier balance but no movement in the period is not listed, and its
        // balance does not enter the totals.
        if (periodo.empty())
            continue;
        // The condition is tested on the balance at the end of the period, earlier balance
        // included, which is the figure the last row will show.
        Par final = anterior;
        final.Sumo(suma.ml, suma.me);
        // In the currency of origin only the currencies the party's rows are in are tested: a
        // party of local vouchers alone has no foreign balance to be zero.
        const bool ambas = m_p.moneda != QLatin1String("1") || (enLocal && enExtranjera);
        if (LadoListado::FallaCondicion(m_p.condicion, final.ml, final.me, ambas, enExtranjera))
            continue;
        abroParte(parte);
        m_anterior = anterior;
        m_anteriorPendiente = true;
        Par corriente;
        bool primera = true;
        for (const Tomada &t : periodo) {
            const int peso = t.m->Peso();
            Par aporte{t.importes.ml * peso, t.importes.me * peso};
            // The earlier balance enters with the first row, so both the running balance and the
            // totals start from it. With 100 before and rows of 50 and -20, the contributions are
            // 150 and -20, the balances 150 and 130, and the total 130. The first row still prints
            // 50, since detalle() receives its own amount.
            if (std::exchange(primera, false))
                aporte.Sumo(anterior.ml, anterior.me);
            sumo(aporte.ml, aporte.me);
            corriente.Sumo(aporte.ml, aporte.me);
            if (!detalle(*t.m, t.importes, corriente, t.m->condicion.trimmed().rightJustified(3),
                         false))
                return false;
        }
    }
    return true;
}

} // namespace

// Finds where each column stands in a result, so that the loop over the rows does not search by
// name. Not all statements bring every column named here; Leo() tests for those that may be left
// out.
MovimientoCuenta::Columnas MovimientoCuenta::Columnas::De(const Recordset &rst,
                                                          PedidoCuentas::Lado lado)
{
    const LineasListado::ColumnasLeidas de(rst);
    Columnas c;
    // The leading :: is needed: inside this function a plain De would be the member itself and not
    // the function that gives the side's table.
    c.parte = de(::De(lado).columna);
    c.cabeza = de("CABEZA");
    c.codCabeza = de("CODCABEZA");
    c.aplicado = de("APLICADO");
    c.codAplicado = de("CODAPLICAD");
    c.condicion = de("CONDCOMPRA");
    c.nroReal = de("NROREAL");
    c.moneda = de("MONEDAORIG");
    c.letra = de("LETRA");
    c.usuario = de("USUARIO");
    c.xfiller = de("XFILLER");
    c.referencia = de("REFERENCIA");
    c.kurvelcomen = de("KURVELCOMEN");
    c.emision = de("FECEMISION");
    c.vencimiento = de("FECVENC");
    if (lado == PedidoCuentas::Lado::Cliente)
        c.vendedor = de("VENDEDOR");
    else
        c.contable = de("FECCONTAB");
    c.anulacion = de("FECANULACION");
    c.totalML = de("TOTALML");
    c.totalME = de("TOTALME");
    c.saldoML = de("SALDOML");
    c.saldoME = de("SALDOME");
    c.cotizacion = de("COTIZACION");
    c.codigo = de("FUNSI12");
    c.condicionVenta = de("FUNSI08");
    return c;
}

// Looks the columns up again on each call. It suits a single row; a loop should look them up once
// and use the other form.
MovimientoCuenta MovimientoCuenta::Leo(const Recordset &rst, PedidoCuentas::Lado lado)
{
    return Leo(rst, lado, Columnas::De(rst, lado));
}

// Decodes the current row without moving the recordset. The amounts come out rounded and ready to
// add, and `fecha` holds the date the side's period is selected on.
MovimientoCuenta MovimientoCuenta::Leo(const Recordset &rst, PedidoCuentas::Lado lado,
                                       const Columnas &c)
{
    const auto texto = [&rst](int columna) { return rst.Fields(columna).toString(); };
    MovimientoCuenta m;
    m.parte = CompletoEspacios(texto(c.parte).trimmed(), 7);
    m.cabeza = texto(c.cabeza);
    m.codCabeza = texto(c.codCabeza);
    m.aplicado = texto(c.aplicado);
    m.codAplicado = texto(c.codAplicado);
    m.condicion = texto(c.condicion);
    m.nroReal = texto(c.nroReal);
    m.moneda = texto(c.moneda).trimmed();
    m.letra = texto(c.letra);
    m.usuario = texto(c.usuario);
    m.xfiller = texto(c.xfiller);
    if (c.referencia >= 0)
        m.referencia = texto(c.referencia);
    if (c.kurvelcomen >= 0)
        m.kurvelcomen = texto(c.kurvelcomen).trimmed();
    m.emision = rst.Fields(c.emision).toDate();
    m.vencimiento = rst.Fields(c.vencimiento).toDate();
    if (lado == PedidoCuentas::Lado::Cliente) {
        m.vendedor = texto(c.vendedor);
        m.fecha = m.emision;
    } else {
        m.fecha = rst.Fields(c.contable).toDate();
    }
    const bool anulado = !texto(c.anulacion).trimmed().isEmpty();
    // An annulled voucher skips the reading of its amounts and its rate, so it stays in the
    // listing, where it is not filtered out, without the figures stored for it.
    if (!anulado) {
        const auto importe = [&rst](int columna) { return rst.Fields(columna).toDouble(); };
        m.totalML = RutinasGenerales::RedondeoImportes(importe(c.totalML));
        m.totalME = RutinasGenerales::RedondeoDosDecimales(importe(c.totalME));
        m.saldoML = RutinasGenerales::RedondeoImportes(importe(c.saldoML));
        m.saldoME = RutinasGenerales::RedondeoDosDecimales(importe(c.saldoME));
        m.cotizacion = importe(c.cotizacion);
        // Without a rate only the amount in the voucher's own currency means anything, so the
        // other is cleared. A foreign voucher of 100 with rate 0 keeps its 100 and has a local
        // amount of 0.
        if (m.cotizacion == 0) {
            if (m.moneda == QLatin1String("E"))
                m.totalML = m.saldoML = 0;
            else
                m.totalME = m.saldoME = 0;
        }
    }
    m.Codifico(texto(c.codigo), texto(c.condicionVenta));
    return m;
}

// Cuts the two table rows by position: 15 characters of name, 2 of class and, at index 59, the
// sign; in the condition, 30 of description and then the cash mark. It overwrites each field it
// sets, so it may be called again with better data. An empty code gives no class and a sign of 0,
// by which the runs drop the voucher.
void MovimientoCuenta::Codifico(const QString &filaCodigo, const QString &filaCondicion)
{
    const QString codigo = filaCodigo.trimmed();
    tieneCodigo = !codigo.isEmpty();
    nombreCorto = codigo.left(15);
    clase = tieneCodigo ? CompletoEspacios(codigo.mid(15, 2), 2) : QString();
    const QString marca = codigo.mid(59, 1);
    signo = marca == QLatin1String("+") ? 1 : (marca == QLatin1String("-") ? -1 : 0);
    const QString condicion = filaCondicion.trimmed();
    descripcionCondicion = condicion.left(30).trimmed();
    contado = condicion.mid(30, 1) == QLatin1String("S");
}

namespace LadoListado {

QString Subtitulo(const char *rotulo, const QString &desde, const QString &hasta)
{
    return QLatin1String(rotulo) + desde + QStringLiteral(" - ") + hasta;
}

// Builds the WHERE text shared by the selections of parties and adds its values in the same order.
// Each range receives the text built so far. The number's ends are used as they come, so the
// caller fills the upper one; the others are filled here.
QString CondicionRangos(const QString &tabla, const QString &desdeNumero,
                        const QString &hastaNumero, const RangosPartes &r, const QString &vendedor,
                        QVariantList &valores)
{
    // Fills with "z" up to the width of the field, so the end takes in whatever begins with it:
    // "PER" over 7 characters becomes "PERzzzz". Left blank it is all "z".
    const auto hasta = [](const QString &h, int n) {
        return QString(h.trimmed() + QString(n, QLatin1Char('z'))).left(n);
    };
    QString where = RutinasBaseDatos::ArmoRangoWhere(tabla + QStringLiteral("NUMERO"), desdeNumero,
                                                     hastaNumero, {}, valores);
    where += RutinasBaseDatos::ArmoRangoWhere(tabla + QStringLiteral("RAZONSOC"),
                                              r.desdeNombre.trimmed(), hasta(r.hastaNombre, 20),
                                              where, valores);
    where +=
        RutinasBaseDatos::ArmoRangoWhere(tabla + QStringLiteral("AGRUPA"), r.desdeAgrupa.trimmed(),
                                         hasta(r.hastaAgrupa, 7), where, valores);
    // An empty column name means that the side has no sellers, and the range is left out.
    if (!vendedor.isEmpty())
        where += RutinasBaseDatos::ArmoRangoWhere(tabla + vendedor, r.desdeVendedor.trimmed(),
                                                  hasta(r.hastaVendedor, 3), where, valores);
    return where;
}

// True means that the party or voucher is left out, which happens only when every balance tested
// misses the condition. With "3", which asks for a negative one, -5 and 10 stay because the first
// fits. Any value other than "2" to "5" leaves nothing out.
bool FallaCondicion(const QString &condicion, double ml, double me, bool ambas, bool extranjera)
{
    std::vector<double> valores;
    if (ambas)
        valores = {ml, me};
    else
        valores = {extranjera ? me : ml};
    const auto todos = [&valores](auto falla) {
        return std::all_of(valores.begin(), valores.end(), falla);
    };
    if (condicion == QLatin1String("2"))
        return todos([](double v) { return v != 0; });
    if (condicion == QLatin1String("3"))
        return todos([](double v) { return v >= 0; });
    if (condicion == QLatin1String("4"))
        return todos([](double v) { return v <= 0; });
    if (condicion == QLatin1String("5"))
        return todos([](double v) { return v == 0; });
    return false;
}

bool ListoMovimientos(RegistroListado &r, const PedidoCuentas &p,
                      const std::function<bool()> &cancelo)
{
    Listado l(r, p, cancelo);
    // The run comes first, as the argument of termino(), which then closes the totals and decides
    // whether the listing is kept.
    return l.termino(l.movimientos());
}

bool ListoCuentaCorriente(RegistroListado &r, const PedidoCuentas &p,
                          const std::function<bool()> &cancelo)
{
    Listado l(r, p, cancelo);
    // The form alone chooses the run here. It can be read from p because the adjusted copy inside
    // the listing changes only the currency.
    return l.termino(p.forma == QLatin1String("F") ? l.porFecha() : l.cuentaCorriente());
}

bool GuardoLineasCarta(int lineas)
{
    // The limits keep the stored number at two characters: 5 is stored as 19 and 120 as 99.
    return RutinasPemrin::GraboPosicionTablas(QStringLiteral("SI00102"), 36,
                                              QString::number(std::clamp(lineas, 19, 99)));
}

// Returns a message for a code that does not exist, so totals and cells show it in place of the
// name and the listing goes on.
QString LeoVendedor(const QString &codigo)
{
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT APEYNOM FROM VENDEDOR WHERE NUMERO=?"),
                                    {codigo}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof())
        return QStringLiteral("Vendedor/Cobrador Inexistente");
    return rst.Texto(QStringLiteral("APEYNOM")).trimmed();
}

// The number arrives formatted for print, so it is reduced to its digits before the search. Only
// the second line of the comment is returned, and an empty text when the voucher has none.
QString Certificacion(const QString &cliente, const QString &numero, const QString &codigo)
{
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT COMENTARIO FROM CTACLICOMP WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
        {cliente.trimmed(),
         RutinasGenerales::DejoSoloDigitos(numero, DatosGenerales.PAIS.trimmed()),
         codigo.trimmed()},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    return rst.Eof() ? QString()
                     : RutinasGenerales::SegundaLinea(rst.Texto(QStringLiteral("COMENTARIO")));
}

// Returns exactly one character in both cases, as detalle() puts it straight into a fixed column:
// an asterisk when the voucher is among the items of OPITEMS, a space otherwise.
QString MarcoOrdenPago(const QString &proveedor, const QString &numero, const QString &codigo)
{
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT PROVEEDOR FROM OPITEMS WHERE PROVEEDOR=? AND NROCOMP=? AND "
                       "CODCOMP=?"),
        {proveedor.trimmed(), numero.trimmed(), codigo.trimmed()}, cn.TipoDeCursor,
        cn.UbicacionCursor, cn);
    return rst.Eof() ? QStringLiteral(" ") : QStringLiteral("*");
}

} // namespace LadoListado
